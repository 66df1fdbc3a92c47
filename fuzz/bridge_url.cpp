// A game's page may navigate to any URL of its own scheme.
#include <cstdint>
#include <cstdlib>

#include "gamehost/bridge/bridge_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    const auto message = brisko::BridgeMessage::Parse(url);
    if (!message) return 0;
    // A command and a scheme are never empty, and both lie inside the text.
    if (message->Scheme.empty() || message->Path.empty() || message->RawMessage != url) std::abort();
    if (url.find(message->Scheme) != 0 || url.find(message->Path) == url.npos) std::abort();
    return 0;
}
