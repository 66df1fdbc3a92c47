// What every analytics event says of the player, the device and the connection.
#pragma once

#include "proto/bi.pb.h"
#include "protocol/messages.h"

namespace brisko {

class StorageCommon;

// Sets everything but the groups, the game and the sequence number.
void FillEventHeader(pb::BiEvent::Common& header, const StorageCommon& common);

}  // namespace brisko
