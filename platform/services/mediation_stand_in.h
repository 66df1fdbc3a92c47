// Ad mediation where there is none: no ads at all, ads that a test ends, or placeholders on screen.
#pragma once

#include <optional>
#include <set>

#include "platform/services/mediation_sdk.h"
#include "platform/services/stand_in.h"

namespace brisko {

class MediationStandIn final : public MediationSdk, public StandIn {
public:
    enum class Fill {
        None,         // every load fails
        Scripted,     // an ad stays open until FinishAd or CloseAd
        Placeholder,  // the same, and the user does that on screen
    };

    Fill fill = Fill::None;
    bool displayFails = false;
    // What each ad pays as it appears.
    double revenuePerAd = 0.02;

    bool IsShowing() const { return showing_.has_value(); }
    void ClickAd();
    // Watched to its end, which earns the reward of a rewarded ad.
    void FinishAd();
    void CloseAd();
    void PayRevenue(AdFormat format, Revenue revenue);

    void SetKey(const std::string& key) override { Record("SetKey", key); }
    void Start() override;
    void SetVerboseLogging(bool verbose) override { Record("SetVerboseLogging", verbose); }
    void SetUserId(const std::string& id) override { Record("SetUserId", id); }
    void SetMuted(bool muted) override { muted_ = muted; }
    bool IsMuted() const override { return muted_; }
    void SetTestDevices(const std::vector<std::string>& advertisingIds) override {
        Record("SetTestDevices", advertisingIds);
    }

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override {
        return loaded_.contains({format, unit});
    }
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    void CreateView(AdFormat format, const std::string& unit, Position position) override {
        Record("CreateView", format, unit, position);
    }
    void SetViewVisible(AdFormat format, const std::string& unit, bool visible) override {
        Record("SetViewVisible", format, unit, visible);
    }
    void MoveView(AdFormat format, const std::string& unit, float x, float y) override {
        Record("MoveView", format, unit, x, y);
    }
    void SetBannerBackground(const std::string& unit, uint32_t argb) override {
        Record("SetBannerBackground", unit, argb);
    }
    void SetBannerWidth(const std::string& unit, float width) override {
        Record("SetBannerWidth", unit, width);
    }

private:
    struct Ad {
        AdFormat format;
        std::string unit;
        auto operator<=>(const Ad&) const = default;
    };
    void Report(const Ad& ad, Signal<const std::string&> Events::*event);

    bool muted_ = false;
    std::set<Ad> loaded_;
    std::optional<Ad> showing_;
    Node placeholder_;
};

}  // namespace brisko
