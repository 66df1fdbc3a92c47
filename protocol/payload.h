// Filling an envelope whose oneof has one member per message type.
#pragma once

#include "protocol/messages.h"

namespace brisko {

// Copies `payload` into the member of its type. Throws std::invalid_argument if there is none.
void SetPayload(pb::Message& envelope, const pb::Message& payload);

}  // namespace brisko
