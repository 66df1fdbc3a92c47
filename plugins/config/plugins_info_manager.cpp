#include "plugins/config/plugins_info_manager.h"

#include "framework/core/debug_util.h"
#include "platform/base/json.h"
#include "platform/engine/resources.h"
#include "plugins/config/encrypt_decrypt.h"
#include "plugins/core/constants.h"

namespace brisko::Adaptix {
namespace {

constexpr const char* kMap = "m_Map";

struct RecordKind {
    const char* key;
    std::shared_ptr<PluginsInfoBase> (*read)(const char* key, const Json& value);
    Json (*write)(const PluginsInfoBase& record);
};

template <class Record>
constexpr RecordKind Kind(const char* key) {
    return {key,
            [](const char* name, const Json& value) -> std::shared_ptr<PluginsInfoBase> {
                auto record = std::make_shared<Record>();
                record->pluginName = name;
                ReadJson(value, *record);
                return record;
            },
            [](const PluginsInfoBase& record) { return WriteJson(dynamic_cast<const Record&>(record)); }};
}

constexpr RecordKind kRecordKinds[] = {
    Kind<AdmobConfigInfo>(Constants::Admob),           Kind<AdjustConfigInfo>(Constants::Adjust),
    Kind<AdColonyConfigInfo>(Constants::AdColony),     Kind<AudienceConfigInfo>(Constants::Audience),
    Kind<FirebaseConfigInfo>(Constants::FireBase),     Kind<FacebookConfigInfo>(Constants::FaceBook),
    Kind<ChartboostConfigInfo>(Constants::Chartboost), Kind<IronSourceConfigInfo>(Constants::IronSource),
    Kind<EngineAdsConfigInfo>(Constants::EngineAds),   Kind<OneSignalConfigInfo>(Constants::OneSignal),
    Kind<AppLovinConfigInfo>(Constants::AppLovin),     Kind<MAXConfigInfo>(Constants::MAX),
    Kind<TapjoyConfigInfo>(Constants::Tapjoy),         Kind<APTPluginInfo>(Constants::APT),
};

}  // namespace

PluginsInfoManager::PluginsInfoManager() {
    if (auto loaded = LoadPluginConfig(true)) {
        config_ = std::move(*loaded);
    } else {
        DebugUtil::LogWarning("Load Plugin Config Failed!!");
    }
}

const PluginsInfoBase* PluginsInfoManager::Record(const std::string& key) const {
    if (UsePlugin(key)) return config_.m_Map.at(key).get();
    DebugUtil::LogError("Don't contain the plugin config : {}", key);
    return nullptr;
}

std::optional<PluginConfigInfo> PluginsInfoManager::LoadPluginConfig(bool autoDecrypt) {
    auto text = Resources::Read(kResource);
    if (!text) {
        DebugUtil::LogError("the PluginConfig.txt file is not exist!!");
        return std::nullopt;
    }
    if (autoDecrypt) text = EncryptDecrypt::Decrypt(*text);
    const auto document = ParseJson(text.value_or(""));
    if (!document || !document->is_object())
        throw JsonMismatch("the plug-in configuration is not a JSON object");

    PluginConfigInfo info;
    const Json records = document->value(kMap, Json());
    if (!records.is_object()) return info;
    for (const RecordKind& kind : kRecordKinds) {
        const auto value = records.find(kind.key);
        if (value != records.end())
            info.m_Map[kind.key] = value->is_null() ? nullptr : kind.read(kind.key, *value);
    }
    DebugUtil::Log("Load PluginConfig.txt from Resources Complete!");
    return info;
}

void PluginsInfoManager::SaveToResourceJson(const PluginConfigInfo& info) {
    Json records = Json::object();
    for (const RecordKind& kind : kRecordKinds) {
        const auto found = info.m_Map.find(kind.key);
        if (found != info.m_Map.end())
            records[kind.key] = found->second ? kind.write(*found->second) : Json();
    }
    const fs::path file = Engine::Current().DataFolder() / "Resources" / kResource;
    const auto text = EncryptDecrypt::Encrypt(JsonText({{kMap, records}}));
    if (const auto error = WriteFileAtomically(file, *text)) throw std::system_error(error, file.string());
}

}  // namespace brisko::Adaptix
