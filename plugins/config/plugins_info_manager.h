// The packaged plug-in configuration: which plug-ins this build uses, with their ids and keys.
#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "plugins/config/plugin_records.h"

namespace brisko::Adaptix {

// Instance() throws while the resource can't be deciphered or read. A missing one counts as empty.
class PluginsInfoManager : public Singleton<PluginsInfoManager> {
public:
    static constexpr const char* kResource = "PluginsConfig.txt";

    bool UsePlugin(const std::string& key) const { return config_.m_Map.contains(key); }

    // Null unless the key holds a T.
    template <class T>
    const T* GetPluginConfig(const std::string& key) const {
        return dynamic_cast<const T*>(Record(key));
    }

    // Nothing when the resource is missing.
    static std::optional<PluginConfigInfo> LoadPluginConfig(bool autoDecrypt);
    // Writes it, enciphered, below the data folder. Throws std::system_error.
    static void SaveToResourceJson(const PluginConfigInfo& info);

private:
    friend Singleton;
    PluginsInfoManager();

    const PluginsInfoBase* Record(const std::string& key) const;

    PluginConfigInfo config_;
};

}  // namespace brisko::Adaptix
