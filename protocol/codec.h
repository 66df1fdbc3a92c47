// Messages to bytes and back, and their equality. Use these rather than protobuf's own calls.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/messages.h"

namespace brisko {

// Invalid UTF-8 in a text becomes U+FFFD, since a reader would refuse the whole message over it.
std::string Encode(const pb::Message& message);

// Replaces `message`, or leaves it empty and returns false. Of a map key that arrives twice, the
// first place and the later value stay.
[[nodiscard]] bool Decode(std::string_view bytes, pb::Message& message);

template <class T>
std::optional<T> Decode(std::string_view bytes) {
    std::optional<T> message(std::in_place);
    if (!Decode(bytes, *message)) message.reset();
    return message;
}

// Same type and same content: floats by their bits, maps in any order, unknown fields included.
bool Equals(const pb::Message& left, const pb::Message& right);
std::size_t GetHashCode(const pb::Message& message);

// What a log line shows of a message. Never its content, which may hold tokens.
constexpr std::string_view ToString(const pb::Message&) {
    return "pb::JsonFormatter.ToDiagnosticString not supported on Native Platform";
}

}  // namespace brisko
