/*
 * Subscribes to the service layer's events when the component is created and gives the
 * subscriptions up when it is destroyed. A conflict is settled in the storage, a replaced profile
 * is reported to the running game, and a login asks for the wallet's bag. Other events are logged
 * or get an empty handler.
 */
#include "app/sdk_events_handler.h"

#include "framework/core/debug_util.h"
#include "framework/events/event_manager.h"
#include "gamecentre/wallet/wallet_module.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/ports.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

// Looks the profile up in the handler at each call and returns null while none is held. It keeps
// only a reference, so it must not be used after the handler is gone.
class HeldConflict final : public IProfileConflict {
public:
    explicit HeldConflict(const SDKEventsHandler& handler) : handler_(handler) {}
    const pb::Profile* ServerProfile() const override { return handler_.ServerProfile.get(); }

private:
    const SDKEventsHandler& handler_;
};

}  // namespace

// Wraps each subscription in a closure that knows its event type, so that subscriptions to
// different types fit into one list of plain actions.
template <class Event>
void SDKEventsHandler::On(std::function<void(const Event&)> handler) {
    unsubscribers_.push_back([subscription = EventManager::Instance().Subscribe<Event>(std::move(handler))] {
        EventManager::Instance().Unsubscribe(*subscription);
    });
}

// The fold calls On once for each type listed, with an empty function as the handler.
template <class... Events>
void SDKEventsHandler::Ignore() {
    (On<Events>({}), ...);
}

void SDKEventsHandler::OnCreate() {
    Port<IProfileConflict>::Plug<HeldConflict>(*this);

    On<ProfileConflictEvent>([](const auto& event) {
        StorageManager::Instance().ResolveProfileConfict(*event.ServerProfile, true);
    });
    On<ProfileReplacedEvent>([this](const auto&) {
        CorvaneBridge::callbackCurrGameJS(CorvaneBridge::kReplacedConflict);
        ServerProfile.reset();
    });
    On<LoginEvent>([](const auto&) { WalletModule::Instance().RequestSynchBag(); });
    On<AdjustIdUpdatedEvent>([](const auto&) { DebugUtil::Log("adjust id updated"); });
    Ignore<AccountLoginOtherDeviceEvent, ProfileFetchedEvent, ProfileCreatedEvent, ProfileResolvedEvent,
           CheckUpdateEvent, DownloadFileEvent, DeepLinkEvent, FirebaseInstanceIdReceived,
           ReauthFacebookDataAccessPopEvent, ReauthFacebookDataAccessSuccessEvent,
           ReauthFacebookDataAccessFailureEvent, ReauthFacebookAccessTokenComfirmEvent,
           ReauthFacebookAccessTokenPopEvent, ReauthFacebookAccessTokenSuccessEvent,
           ReauthFacebookAccessTokenFailureEvent, DiskFullEvent, AssetCheckClearEvent, ConfirmWindowEvent>();
}

// A stored handler captures this, and the object in the port refers to it, so both have to go
// before the component does.
void SDKEventsHandler::OnDestroy() {
    for (const Action& unsubscribe : unsubscribers_) unsubscribe();
    Port<IProfileConflict>::Unplug();
}

}  // namespace brisko
