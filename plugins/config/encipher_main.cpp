// The build step that turns the readable plug-in configuration into the packaged one.
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/encoding.h"

using namespace brisko;

namespace {

Json ReadObject(const char* file) {
    const auto value = ParseJson(ReadFile(file).value_or(""));
    if (!value || !value->is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file));
    return *value;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: brisko-encipher SETTINGS INPUT OUTPUT");
    const std::string key = ReadObject(argv[1]).value("PluginsConfigKey", "");
    const std::string text = crypto::Base64Encode(crypto::AesEcbEncrypt(JsonText(ReadObject(argv[2])), key));
    if (const auto error = WriteFileAtomically(argv[3], text)) throw std::system_error(error, argv[3]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brisko-encipher: {}\n", error.what());
    return 1;
}
