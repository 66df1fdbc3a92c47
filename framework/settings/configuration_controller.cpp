/*
 * Settings are built in layers on first use: the packaged JSON is applied to the defaults, then
 * the optional overlay file to the same object. The checks run on the merged result, and any
 * failure throws StartupError from the constructor. Callers get a const reference to the object
 * kept in the engine's slot.
 */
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
        // The mismatch is rethrown with the file's name, since either layer may have caused it.
        ReadJson(*values, settings);
    } catch (const JsonMismatch& error) {
        throw StartupError(fmt::format("{}: {}", name, error.what()));
    }
}

// The package carries development keys, which anyone can read; a release enciphering tokens and saves
// with them, or talking to no server, would fail its players without a word.
void CheckRelease(const ConfigurationController& settings, const ConfigurationController& packaged) {
    // The server settings only have to be filled in, but the cipher values must differ from the
    // packaged ones. A release without an overlay therefore fails here, as its values are the
    // packaged ones.
    const std::pair<const char*, bool> faults[] = {
        {"API_Server_URL_Release", settings.API_Server_URL_Release.empty()},
        {"API_Server_Secret_Release", settings.API_Server_Secret_Release.empty()},
        {"Res_Server_URL_Release", settings.Res_Server_URL_Release.empty()},
        {"StorageCipherKey", settings.StorageCipherKey == packaged.StorageCipherKey},
        {"StorageCipherIV", settings.StorageCipherIV == packaged.StorageCipherIV},
    };
    // Only the first fault is reported, by the setting's name and without its value.
    for (const auto& [name, fault] : faults) {
        if (fault) {
            throw StartupError(fmt::format(
                "the release settings (version 0) need a value of their own for the setting {}", name));
        }
    }
}

struct LoadedSettings : ConfigurationController {
    LoadedSettings() {
        const std::string packaged = std::string(ConfigurationControllerPath) + ".json";
        Apply(packaged, Resources::Read(packaged), *this);
        // This copy must be taken before the overlay is applied, or CheckRelease would compare the
        // final values with themselves.
        const ConfigurationController asPackaged = *this;
        const fs::path& overlay = Engine::Current().Options().settingsFile;
        // No overlay path is fine, but a path that can't be read is an error.
        if (!overlay.empty()) Apply(overlay.string(), ReadFile(overlay), *this);
        // The lengths are checked for beta settings too, and in bytes, so a non-ASCII letter in
        // UTF-8 counts more than once.
        if (StorageCipherKey.size() != 32 || StorageCipherIV.size() != 16) {
            throw StartupError(
                "the settings StorageCipherKey and StorageCipherIV must be 32 and 16 bytes long");
        }
        // The overlay may change version, so the release test has to wait until both layers are
        // in.
        if (IsRelease()) CheckRelease(*this, asPackaged);
    }
};

}  // namespace

const ConfigurationController& ConfigurationController::Instance() {
    return Engine::Current().Slot<LoadedSettings>();
}

}  // namespace brisko
