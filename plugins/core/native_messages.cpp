#include "plugins/core/native_messages.h"

#include <algorithm>
#include <cmath>

#include "framework/core/debug_util.h"
#include "platform/base/text.h"
#include "plugins/core/constants.h"

namespace brisko::Adaptix::Util {
namespace {

std::vector<std::string> Parts(std::string_view text, char delimiter) {
    return text.empty() ? std::vector<std::string>() : Split(text, delimiter);
}

}  // namespace

std::vector<std::string> DecodeNativeMessage(std::string_view message) {
    return Parts(message, Constants::kNativeMessageDelimiter);
}

std::vector<std::string> DecodeStructString(std::string_view text) {
    return Parts(text, Constants::kStructDelimiter);
}

std::string EncodeStructString(const std::vector<std::string>& parts) {
    // A part may be a user's token, so the log gets only their number.
    DebugUtil::Log("EncodeStructString:{0} parts", parts.size());
    std::string text = fmt::to_string(fmt::join(parts, std::string_view(&Constants::kStructDelimiter, 1)));
    DebugUtil::Log("After EncodeStructString:{0} parts", DecodeStructString(text).size());
    return text;
}

int Float01MapToInteger(float value01, int aInclusive, int bInclusive) {
    const auto [low, high] = std::minmax(aInclusive, bInclusive);
    const float span = static_cast<float>(int64_t{high} - low);
    return static_cast<int>(std::min<double>(high, low + double{std::ceil(span * value01)}));
}

std::string RemoveEmojiFromString(std::string_view text) {
    // In UTF-8 those are the sequences of four bytes.
    std::string kept;
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0xF0) {
            i += 3;
        } else {
            kept += text[i];
        }
    }
    return kept;
}

}  // namespace brisko::Adaptix::Util
