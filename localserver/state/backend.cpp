#include "localserver/state/backend.h"

#include "platform/engine/resources.h"

namespace brisko {
namespace {

std::string PackagedSecret() {
    const auto settings = ParseJson(Resources::Read("Settings/ConfigurationController.json").value_or(""));
    std::string secret;
    if (const Json* member = settings ? FindMember(*settings, "API_Server_Secret_Beta") : nullptr)
        ReadJson(*member, secret);
    if (secret.empty()) throw std::runtime_error("the packaged settings name no API_Server_Secret_Beta");
    return secret;
}

}  // namespace

Backend::Backend(const fs::path& dataFolder)
    : secret(PackagedSecret()),
      eventFile(dataFolder / "events.jsonl"),
      players(dataFolder / "players"),
      resources(dataFolder) {
    std::error_code noSuchFolder;
    for (const fs::path& file : fs::directory_iterator(dataFolder / "config", noSuchFolder)) {
        if (file.extension() == ".json") SetConfig(file.stem(), ReadFile(file).value_or(""));
    }
}

void Backend::SetConfig(const std::string& route, std::string json) {
    // A text that is no table is still handed out: what to make of it is the app's business.
    tables.Overlay(json);
    configs[route] = std::move(json);
}

}  // namespace brisko
