// A packet of Socket.IO (protocol 5) and its text form, apart from any connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

namespace brisko {

struct SocketIoPacket {
    // The values are the digits on the wire.
    enum class Type { Connect, Disconnect, Event, Ack, ConnectError, BinaryEvent, BinaryAck };

    Type type = Type::Event;
    std::string space = "/";
    std::optional<uint64_t> ackId;
    // Of an event: its name, then its arguments. Of an acknowledgement: its arguments.
    Json data;
    // How many binary frames follow the text. `data` holds a placeholder for each.
    size_t attachmentCount = 0;

    bool IsEvent() const { return type == Type::Event || type == Type::BinaryEvent; }
    bool IsAck() const { return type == Type::Ack || type == Type::BinaryAck; }
};

// `text` is the payload of an Engine.IO message. Nothing comes of a malformed packet.
std::optional<SocketIoPacket> ParseSocketIoPacket(std::string_view text);
std::string EncodeSocketIoPacket(const SocketIoPacket& packet);

}  // namespace brisko
