// The JSON form in which web pages and local caches see messages. It is not protobuf's canonical
// mapping: keys are PascalCase in field order, defaults are written, enums and 64-bit values are
// numbers, bytes are arrays of numbers, and an absent sub-message is null.
#pragma once

#include <optional>
#include <string>

#include "platform/base/json.h"
#include "protocol/messages.h"

namespace brisko {

Json ToJsonView(const pb::Message& message);

// An array of the views of a repeated message field.
template <class Messages>
Json ToJsonViews(const Messages& messages) {
    Json views = Json::array();
    for (const auto& message : messages) views.push_back(ToJsonView(message));
    return views;
}

// Replaces `message`, or leaves it empty, says why in `error` and returns false. Keys match exactly
// or else without case; unknown keys are ignored.
[[nodiscard]] bool FromJsonView(const Json& view, pb::Message& message, std::string* error = nullptr);

template <class T>
std::optional<T> FromJsonView(const Json& view, std::string* error = nullptr) {
    std::optional<T> message(std::in_place);
    if (!FromJsonView(view, *message, error)) message.reset();
    return message;
}

}  // namespace brisko
