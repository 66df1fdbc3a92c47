// The push channel's server sends any text.
#include <cstdint>
#include <cstdlib>

#include "platform/net/socket_io_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto packet = brisko::ParseSocketIoPacket(text);
    if (!packet) return 0;
    // What was read writes out to a packet that reads the same.
    const auto again = brisko::ParseSocketIoPacket(brisko::EncodeSocketIoPacket(*packet));
    if (!again || again->type != packet->type || again->space != packet->space ||
        again->ackId != packet->ackId || again->data != packet->data ||
        again->attachmentCount != packet->attachmentCount)
        std::abort();
    return 0;
}
