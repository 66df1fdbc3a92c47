#include "platform/crypto/encoding.h"

#include <QByteArray>
#include <charconv>

namespace brisko::crypto {
namespace {

QByteArray View(std::string_view bytes) { return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)); }

}  // namespace

std::string Base64Encode(std::string_view bytes) { return View(bytes).toBase64().toStdString(); }

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (compact.size() % 4 != 0) return std::nullopt;
    const auto result =
        QByteArray::fromBase64Encoding(View(compact), QByteArray::AbortOnBase64DecodingErrors);
    if (!result) return std::nullopt;
    return result.decoded.toStdString();
}

std::string HexEncode(std::string_view bytes) { return View(bytes).toHex().toStdString(); }

std::optional<std::string> HexDecode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned char byte = 0;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace brisko::crypto
