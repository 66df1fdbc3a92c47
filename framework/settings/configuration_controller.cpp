#include "framework/settings/configuration_controller.h"

#include <fmt/format.h>

#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"

namespace brisko {
namespace {

void Apply(const std::string& name, const std::optional<std::string>& text,
           ConfigurationController& settings) {
    if (!text) throw StartupError(fmt::format("can't read the settings file {}", name));
    const auto values = ParseJson(*text);
    if (!values || !values->is_object()) throw StartupError(fmt::format("{} is not a JSON object", name));

    // A misspelt name would silently leave the app talking to the wrong server.
    const Json known = WriteJson(settings);
    for (const auto& entry : values->items()) {
        if (!FindMember(known, entry.key())) {
            throw StartupError(fmt::format("{}: there is no setting {}", name, JsonText(entry.key())));
        }
    }
    try {
        ReadJson(*values, settings);
    } catch (const JsonMismatch& error) {
        throw StartupError(fmt::format("{}: {}", name, error.what()));
    }
}

struct LoadedSettings : ConfigurationController {
    LoadedSettings() {
        const std::string packaged = std::string(ConfigurationControllerPath) + ".json";
        Apply(packaged, Resources::Read(packaged), *this);
        const fs::path& overlay = Engine::Current().Options().settingsFile;
        if (!overlay.empty()) Apply(overlay.string(), ReadFile(overlay), *this);
        if (StorageCipherKey.size() != 32 || StorageCipherIV.size() != 16) {
            throw StartupError(
                "the settings StorageCipherKey and StorageCipherIV must be 32 and 16 bytes long");
        }
    }
};

}  // namespace

const ConfigurationController& ConfigurationController::Instance() {
    return Engine::Current().Slot<LoadedSettings>();
}

}  // namespace brisko
