#include "platform/net/socket_io_packet.h"

#include <algorithm>

#include "platform/base/text.h"

namespace brisko {
namespace {

using Type = SocketIoPacket::Type;

// Attachments are held in memory until the last one has come.
constexpr size_t kMaxAttachments = 64;

bool IsBinary(Type type) { return type == Type::BinaryEvent || type == Type::BinaryAck; }

// Cuts the first `length` characters, or as many as there are, off `text`.
std::string_view Take(std::string_view& text, size_t length) {
    const std::string_view head = text.substr(0, length);
    text.remove_prefix(head.size());
    return head;
}

std::string_view TakeDigits(std::string_view& text) {
    return Take(text, text.find_first_not_of("0123456789"));
}

// A payload is an object, an array or, for a refusal, a text: a bare number after an acknowledgement id
// could not be told from the id's own digits.
bool HasFittingData(const SocketIoPacket& packet) {
    const Json& data = packet.data;
    if (packet.IsEvent()) return data.is_array() && !data.empty() && data[0].is_string();
    if (packet.IsAck()) return data.is_array() && packet.ackId.has_value();
    if (packet.type == Type::Disconnect) return data.is_null();
    if (packet.type == Type::ConnectError && data.is_string()) return true;
    return data.is_null() || data.is_object();
}

}  // namespace

// <type>[<attachments>-][<namespace>,][<acknowledgement id>][<JSON>]
std::optional<SocketIoPacket> ParseSocketIoPacket(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
    SocketIoPacket packet{.type = static_cast<Type>(Take(text, 1)[0] - '0')};

    if (IsBinary(packet.type)) {
        const auto count = ParseNumber<size_t>(TakeDigits(text));
        if (!count || *count > kMaxAttachments || Take(text, 1) != "-") return std::nullopt;
        packet.attachmentCount = *count;
    }
    if (text.starts_with('/')) {
        packet.space = Take(text, text.find(','));
        Take(text, 1);
    }
    if (const std::string_view digits = TakeDigits(text); !digits.empty()) {
        packet.ackId = ParseNumber<uint64_t>(digits);
        if (!packet.ackId) return std::nullopt;
    }
    if (!text.empty()) {
        auto data = ParseJson(text);
        if (!data) return std::nullopt;
        packet.data = std::move(*data);
    }
    if (!HasFittingData(packet)) return std::nullopt;
    return packet;
}

std::string EncodeSocketIoPacket(const SocketIoPacket& packet) {
    std::string text = std::to_string(static_cast<int>(packet.type));
    if (IsBinary(packet.type)) text += std::to_string(packet.attachmentCount) + '-';
    if (packet.space != "/") text += packet.space + ',';
    if (packet.ackId) text += std::to_string(*packet.ackId);
    if (!packet.data.is_null()) text += JsonText(packet.data);
    return text;
}

}  // namespace brisko
