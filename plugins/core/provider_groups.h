// Several providers of one kind, used as one. What a provider throws stops the walk and reaches the caller.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "plugins/core/providers.h"

namespace brisko::Adaptix {

template <class Provider>
class GroupServiceProvider : public IServiceProvider {
public:
    // Ignores null, and a provider that it has.
    void AddService(std::shared_ptr<Provider> provider) {
        if (provider && !std::ranges::count(services_, provider)) services_.push_back(std::move(provider));
    }

    // Last first. The group ends up empty.
    void DisposePlugin(std::string_view pluginId) override {
        for (; !services_.empty(); services_.pop_back()) services_.back()->DisposePlugin(pluginId);
    }

    std::string ToString() const {
        std::string text = "{\n";
        for (const auto& service : services_) text += service->m_PluginDefine.ToString() + "\n";
        return text + "}\n";
    }

protected:
    std::vector<std::shared_ptr<Provider>> services_;
};

class GroupAdsProvider : public GroupServiceProvider<IAdsProvider> {
public:
    // Both stop at the first provider that says yes.
    bool PlayAds(const AdsUnit& unit);
    bool IsAdsReady(const AdsUnit& unit);
    void PreloadAds(const PreloadAdsParam&);
};

class GroupLogProvider : public GroupServiceProvider<ILogProvider> {
public:
    void SendLog(const std::string& logFilePath);
    void SendErrorReport(const PARAMErrorReport& report);
};

class GroupDataStatProvider : public GroupServiceProvider<IDataStatProvider> {
public:
    void TrackLogin(const DataStatLogin& login, int64_t secondsInUTC);
    void TrackLaunch(int64_t secondsInUTC);
    void TrackEvent(const std::string& eventId, int64_t secondsInUTC, const std::string& info);
    // The first that is not empty.
    std::string GetTrackeeID();
};

}  // namespace brisko::Adaptix
