// Keeps the player's properties record in step with the backend, and predicts whether they will pay.
// The app does not start it at present.
#pragma once

#include <functional>

#include "framework/core/manager.h"
#include "proto/personas_common.pb.h"
#include "protocol/messages.h"

namespace brisko {

// Stored as the ad user group, which every request carries.
enum class PlayerPurchaseType {
    UNKNOWN = 0,
    PAID = 1,
    HIGH_POSSIBILITY_TO_PAY = 2,
    LOW_POSSIBILITY_TO_PAY = 3,
    NO_POSSIBILITY_TO_PAY = 4,
};

class PlayerPropertiesManager : public Manager<PlayerPropertiesManager> {
public:
    // May be empty.
    using Callback = std::function<void(bool)>;

    void Init(Callback callback = {});
    void Load();
    // Downloads the record; fails at once while another download is under way.
    void Sync(Callback callback = {});
    // Sends a record made of what this device knows. The kept one stays as it is.
    void Upload();
    void ManualUpload();

    void FetchPlayerPurchaseType();
    // The type that the backend gives to the campaign which brought the install. Always calls back.
    void FetchMarketingOverrides(std::function<void(PlayerPurchaseType)> callback);

    // Whether a record has been received.
    bool IsInitialized() const { return initialized_; }
    const pb::Personas& PlayerProperties() const { return personas_; }
    PlayerPurchaseType GetPlayerPurchaseType() const { return type_; }
    bool PlayerPurchaseTypeMarketingOverride() const;

private:
    void OnFrame() override;
    void ApplyMarketingOverride(PlayerPurchaseType type);

    double syncTimer_ = 0;
    double uploadTimer_ = 0;
    bool syncing_ = false;
    bool initialized_ = false;
    PlayerPurchaseType type_ = PlayerPurchaseType::UNKNOWN;
    pb::Personas personas_;
};

}  // namespace brisko
