// The records of the plug-in configuration. Fields are named as the document names them.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brisko::Adaptix {

struct KVPair {
    std::string key, value;

    void Members(auto&& member) {
        member("key", key);
        member("value", value);
    }
};
using KVPairs = std::vector<KVPair>;

struct PluginsInfoBase {
    virtual ~PluginsInfoBase() = default;

    std::string pluginName;

    void Members(auto&& member) { member("pluginName", pluginName); }
};

// An ad network. Its lists pair an ad unit's id with its eCPM floor.
struct AdsPluginInfoBase : PluginsInfoBase {
    int adsWeight = 0;  // for rewarded ads
    int interstitialWeight = 0;
    KVPairs iOSInterstitialPlacementsWithEcpmFloor, AndroidInterstitialPlacementsWithEcpmFloor;
    KVPairs iOSRewardedPlacementsWithEcpmFloor, AndroidRewardedPlacementsWithEcpmFloor;
    KVPairs iOSOfferWallPlacements, AndroidOfferWallPlacements;
    KVPairs iOSBannerPlacementsWithEcpmFloor, AndroidBannerPlacementsWithEcpmFloor;
    KVPairs iOSMRECPlacementsWithEcpmFloor, AndroidMRECPlacementsWithEcpmFloor;

    void Members(auto&& member) {
        PluginsInfoBase::Members(member);
        member("adsWeight", adsWeight);
        member("interstitialWeight", interstitialWeight);
        member("iOSInterstitialPlacementsWithEcpmFloor", iOSInterstitialPlacementsWithEcpmFloor);
        member("AndroidInterstitialPlacementsWithEcpmFloor", AndroidInterstitialPlacementsWithEcpmFloor);
        member("iOSRewardedPlacementsWithEcpmFloor", iOSRewardedPlacementsWithEcpmFloor);
        member("AndroidRewardedPlacementsWithEcpmFloor", AndroidRewardedPlacementsWithEcpmFloor);
        member("iOSOfferWallPlacements", iOSOfferWallPlacements);
        member("AndroidOfferWallPlacements", AndroidOfferWallPlacements);
        member("iOSBannerPlacementsWithEcpmFloor", iOSBannerPlacementsWithEcpmFloor);
        member("AndroidBannerPlacementsWithEcpmFloor", AndroidBannerPlacementsWithEcpmFloor);
        member("iOSMRECPlacementsWithEcpmFloor", iOSMRECPlacementsWithEcpmFloor);
        member("AndroidMRECPlacementsWithEcpmFloor", AndroidMRECPlacementsWithEcpmFloor);
    }
};

struct AdjustConfigInfo : PluginsInfoBase {
    std::string appToken;
    KVPairs events, trackers;

    // The token of the first event, or tracker, of that name; empty when there is none.
    std::string GetValue(std::string_view key) const { return Find(events, key); }
    std::string GetTrackerToken(std::string_view name) const { return Find(trackers, name); }

    void Members(auto&& member) {
        PluginsInfoBase::Members(member);
        member("appToken", appToken);
        member("events", events);
        member("trackers", trackers);
    }

private:
    static std::string Find(const KVPairs& pairs, std::string_view key) {
        const auto found = std::ranges::find(pairs, key, &KVPair::key);
        return found == pairs.end() ? "" : found->value;
    }
};

struct AdmobConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID, AndroidAppID;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("iOSAppID", iOSAppID);
        member("AndroidAppID", AndroidAppID);
    }
};

struct EngineAdsConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID, AndroidAppID;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("iOSAppID", iOSAppID);
        member("AndroidAppID", AndroidAppID);
    }
};

struct AdColonyConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID, iOSZoneID, AndroidAppID, AndroidZoneID;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("iOSAppID", iOSAppID);
        member("iOSZoneID", iOSZoneID);
        member("AndroidAppID", AndroidAppID);
        member("AndroidZoneID", AndroidZoneID);
    }
};

struct AudienceConfigInfo : AdsPluginInfoBase {};

struct ChartboostConfigInfo : AdsPluginInfoBase {
    std::string iOSAppID, iOSAppSecret, AndroidAppID, AndroidAppSecret;
    bool supportRewardVideo = false, supportInterstitial = false;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("iOSAppID", iOSAppID);
        member("iOSAppSecret", iOSAppSecret);
        member("AndroidAppID", AndroidAppID);
        member("AndroidAppSecret", AndroidAppSecret);
        member("supportRewardVideo", supportRewardVideo);
        member("supportInterstitial", supportInterstitial);
    }
};

struct IronSourceConfigInfo : AdsPluginInfoBase {
    std::string iOSAppKey, AndroidAppKey;
    bool ExclusivehMaxiOS = false, ExclusivehMaxAndroid = false;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("iOSAppKey", iOSAppKey);
        member("AndroidAppKey", AndroidAppKey);
        member("ExclusivehMaxiOS", ExclusivehMaxiOS);
        member("ExclusivehMaxAndroid", ExclusivehMaxAndroid);
    }
};

struct AppLovinConfigInfo : AdsPluginInfoBase {
    std::string SDKKey;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("SDKKey", SDKKey);
    }
};

struct MAXConfigInfo : AdsPluginInfoBase {
    std::string SDKKey;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("SDKKey", SDKKey);
    }
};

struct TapjoyConfigInfo : AdsPluginInfoBase {
    std::string iOSSDKKey, AndroidSDKKey;

    void Members(auto&& member) {
        AdsPluginInfoBase::Members(member);
        member("iOSSDKKey", iOSSDKKey);
        member("AndroidSDKKey", AndroidSDKKey);
    }
};

struct FirebaseConfigInfo : PluginsInfoBase {};

struct FacebookConfigInfo : PluginsInfoBase {
    std::string AppID;

    void Members(auto&& member) {
        PluginsInfoBase::Members(member);
        member("AppID", AppID);
    }
};

struct OneSignalConfigInfo : PluginsInfoBase {
    std::string appID;

    void Members(auto&& member) {
        PluginsInfoBase::Members(member);
        member("appID", appID);
    }
};

struct APTPluginInfo : PluginsInfoBase {
    std::string APIKey;

    void Members(auto&& member) {
        PluginsInfoBase::Members(member);
        member("APIKey", APIKey);
    }
};

struct PluginConfigInfo {
    // By plug-in key. A key whose JSON value is null has no record.
    std::map<std::string, std::shared_ptr<PluginsInfoBase>> m_Map;
};

// The plug-in list in plain form.
struct PluginJsonConfig {
    std::string id, className;
    std::vector<int> services;
    std::string appId;
};
struct SDKJsonConfig {
    std::vector<PluginJsonConfig> managed, native;
};

}  // namespace brisko::Adaptix
