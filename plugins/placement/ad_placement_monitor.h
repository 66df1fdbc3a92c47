// Components on ad buttons, which report each time their button comes into view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace brisko {

class AdLogicManager;

class AdPlacementMonitor : public Component {
public:
    static constexpr double kInterval = 0.1;
    // One more condition for counting as visible; may be empty.
    using CustomCheck = std::function<bool()>;

    // Does nothing within kInterval of the last check.
    void Check();

protected:
    template <class Monitor>
    static void BindNew(const Node& node, std::string placementId, CustomCheck customCheck) {
        if (node.GetComponent<Monitor>()) return LogAlreadyBound();
        node.AddComponent<Monitor>().Follow(std::move(placementId), std::move(customCheck));
    }

    virtual bool CanCheck() const { return true; }
    virtual bool IsOnOffer() const { return true; }
    virtual void ReportVisible() const = 0;

    std::string placementId_;

private:
    static void LogAlreadyBound();
    void Follow(std::string placementId, CustomCheck customCheck);
    void OnCreate() override;
    void OnDestroy() override;

    std::weak_ptr<AdLogicManager> manager_;
    CustomCheck customCheck_;
    bool validShould_ = false;
    double lastCheckTime_ = 0;
};

class AdOfferWallPlacementMonitor final : public AdPlacementMonitor {
public:
    static void Bind(const Node& node, std::string placementId, CustomCheck customCheck = {}) {
        BindNew<AdOfferWallPlacementMonitor>(node, std::move(placementId), std::move(customCheck));
    }

private:
    void ReportVisible() const override;
};

// Its button must also be on screen, and its placement allowed to show an ad.
class AdRewardedVideoPlacementMonitor final : public AdPlacementMonitor {
public:
    static void Bind(const Node& node, std::string placementId, CustomCheck customCheck = {}) {
        BindNew<AdRewardedVideoPlacementMonitor>(node, std::move(placementId), std::move(customCheck));
    }
    // The node whose rectangle is what the user sees. Without one, these monitors rest.
    static void BindUICamera(const Node& camera);

private:
    bool CanCheck() const override;
    bool IsOnOffer() const override;
    void ReportVisible() const override;
};

}  // namespace brisko
