// What the app asks of the ad mediation service, which finds ads among many networks and shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/signal.h"

namespace brisko {

enum class AdFormat { Rewarded, Interstitial, Banner, MRec };

// Signals come on the main thread. A full-screen ad that is shown ends in exactly one `hidden` or
// `displayFailed`.
class MediationSdk {
public:
    enum class Position { BottomCenter, Centered };

    struct Revenue {
        double amount = 0;
        std::string network;
        std::string adUnit;
        std::string placement;
        std::string format;
    };

    // Each but the last carries the ad unit's id.
    struct Events {
        Signal<const std::string&> loaded, loadFailed, displayed, displayFailed, clicked, rewardEarned,
            hidden;
        Signal<const Revenue&> revenuePaid;
    };

    static MediationSdk& Current();
    virtual ~MediationSdk() = default;

    virtual void SetKey(const std::string& key) = 0;
    virtual void Start() = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;

    // Rewarded and interstitial ads.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    // Banners and MRECs, which are made hidden.
    virtual void CreateView(AdFormat format, const std::string& unit, Position position) = 0;
    virtual void SetViewVisible(AdFormat format, const std::string& unit, bool visible) = 0;
    virtual void MoveView(AdFormat format, const std::string& unit, float x, float y) = 0;
    virtual void SetBannerBackground(const std::string& unit, uint32_t argb) = 0;
    virtual void SetBannerWidth(const std::string& unit, float width) = 0;

    Events& On(AdFormat format) { return events_.at(static_cast<size_t>(format)); }
    Signal<> started;

private:
    std::array<Events, 4> events_;
};

}  // namespace brisko
