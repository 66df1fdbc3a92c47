#include "protocol/utf8.h"

#include <google/protobuf/stubs/common.h>

namespace brisko {
namespace {

// Protobuf's own judgement, so that what passes here also passes its parser.
std::size_t ValidPrefixLength(std::string_view text) {
    return static_cast<std::size_t>(
        google::protobuf::internal::UTF8SpnStructurallyValid({text.data(), text.size()}));
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return ValidPrefixLength(text) == text.size(); }

std::string CleanUtf8(std::string_view text) {
    std::string clean;
    for (;;) {
        const std::size_t length = ValidPrefixLength(text);
        clean += text.substr(0, length);
        if (length == text.size()) return clean;
        clean += "\xEF\xBF\xBD";
        text.remove_prefix(length + 1);
    }
}

}  // namespace brisko
