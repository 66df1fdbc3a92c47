/*
 * Finds the oneof member of an envelope by the payload's type, so that callers need not name it.
 */
#include "protocol/payload.h"

#include <stdexcept>

#include "protocol/reflection.h"

namespace brisko {

void SetPayload(pb::Message& envelope, const pb::Message& payload) {
    const auto& type = *envelope.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const reflection::Field* field = type.field(i);
        // A scalar member has no message type and cannot match. MutableMessage makes this member
        // the set one.
        if (field->containing_oneof() && field->message_type() == payload.GetDescriptor())
            return envelope.GetReflection()->MutableMessage(&envelope, field)->CopyFrom(payload);
    }
    throw std::invalid_argument(payload.GetDescriptor()->name() + " is no payload of " + type.name());
}

}  // namespace brisko
