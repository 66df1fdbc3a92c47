/*
 * Hands out the plugged common storage only while it reports ready, so one null check covers both
 * cases.
 */
#include "framework/ports.h"

#include "platform/engine/port.h"

namespace brisko {

ICommonStorage* ICommonStorage::IfReady() {
    ICommonStorage* storage = Port<ICommonStorage>::Get();
    return storage && storage->IsReady() ? storage : nullptr;
}

}  // namespace brisko
