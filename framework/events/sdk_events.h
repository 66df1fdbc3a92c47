// The events that the service layer raises on EventManager.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/subject.h"
#include "platform/base/signal.h"

namespace CorvaneSDK::Network::API::Protocol {
// A forward declaration is enough for the shared_ptr and the reference below, and spares includers
// the generated protobuf header.
class Profile;
}

namespace brisko {

// Account and push channel

struct LoginEvent : Subject<LoginEvent> {};
// Data takes nothing here but still returns the event's own type, so raising it chains as for
// events with data: Data().Trigger().
struct AccountLoginOtherDeviceEvent : Subject<AccountLoginOtherDeviceEvent> {
    AccountLoginOtherDeviceEvent& Data() { return *this; }
};
struct ReauthFacebookAccessTokenComfirmEvent : Subject<ReauthFacebookAccessTokenComfirmEvent> {};
struct ReauthFacebookAccessTokenFailureEvent : Subject<ReauthFacebookAccessTokenFailureEvent> {};
struct ReauthFacebookAccessTokenPopEvent : Subject<ReauthFacebookAccessTokenPopEvent> {};
struct ReauthFacebookAccessTokenSuccessEvent : Subject<ReauthFacebookAccessTokenSuccessEvent> {};
struct ReauthFacebookDataAccessFailureEvent : Subject<ReauthFacebookDataAccessFailureEvent> {};
struct ReauthFacebookDataAccessPopEvent : Subject<ReauthFacebookDataAccessPopEvent> {};
struct ReauthFacebookDataAccessSuccessEvent : Subject<ReauthFacebookDataAccessSuccessEvent> {};
struct SocketIOConnected : Subject<SocketIOConnected> {};
struct SocketIODisconnected : Subject<SocketIODisconnected> {};
struct SocketIOError : Subject<SocketIOError> {};

// Cloud save

struct ProfileCreatedEvent : Subject<ProfileCreatedEvent> {};
struct ProfileFetchedEvent : Subject<ProfileFetchedEvent> {};

struct ProfileConflictEvent : Subject<ProfileConflictEvent> {
    using Profile = ::CorvaneSDK::Network::API::Protocol::Profile;

    // Null until Data is called, and null in a Clone, which copies the handlers but not the data.
    // The copy made by TriggerInMainThread points at the same Profile.
    std::shared_ptr<const Profile> ServerProfile;

    ProfileConflictEvent& Data(const Profile& profile);
};

struct ProfileReplacedEvent : Subject<ProfileReplacedEvent> {
    // The new save belongs to no player yet.
    bool clear = false;

    // The value stays on the event until the next Data call, so a Trigger without one repeats it.
    // TriggerInMainThread copies the event at the call, so later changes don't reach that
    // delivery.
    ProfileReplacedEvent& Data(bool isClear) {
        clear = isClear;
        return *this;
    }
};

struct ProfileResolvedEvent : Subject<ProfileResolvedEvent> {
    bool server = false;

    ProfileResolvedEvent& Data(bool serverWon) {
        server = serverWon;
        return *this;
    }
};

// Versions, downloads and configuration

struct AssetCheckClearEvent : Subject<AssetCheckClearEvent> {};
struct ConfigHubUpdatedEvent : Subject<ConfigHubUpdatedEvent> {};
struct ConnectResServerSuccessEvent : Subject<ConnectResServerSuccessEvent> {};
struct DiskFullEvent : Subject<DiskFullEvent> {};

struct ConnectResServerFailEvent : Subject<ConnectResServerFailEvent> {
    std::string Error;

    ConnectResServerFailEvent& Data(std::string error) {
        Error = std::move(error);
        return *this;
    }
};

struct NativeVersionChanged : Subject<NativeVersionChanged> {
    std::string OldVersion;
    std::string NewVersion;

    // Both arguments are strings, so the compiler won't notice a swap: the old version comes
    // first.
    NativeVersionChanged& Data(std::string oldVersion, std::string newVersion) {
        OldVersion = std::move(oldVersion);
        NewVersion = std::move(newVersion);
        return *this;
    }
};

struct CheckUpdateEvent : Subject<CheckUpdateEvent> {
    enum class CheckUpdateEventType {
        CHECK_UPDATE_EVENT_TYPE_START,
        CHECK_UPDATE_EVENT_TYPE_FINISH,
        CHECK_UPDATE_EVENT_TYPE_FAILURE,
    };

    // Value-initialised to the first enumerator, so an event without data reads as a start.
    CheckUpdateEventType checkUpdateEventType{};
    std::string errno_;

    // The default empty error overwrites the text of an earlier failure, so a start or finish sent
    // on the same event carries no stale message.
    CheckUpdateEvent& Data(CheckUpdateEventType type, std::string error = {}) {
        checkUpdateEventType = type;
        errno_ = std::move(error);
        return *this;
    }
};

struct DownloadFileEvent : Subject<DownloadFileEvent> {
    std::string name;
    std::string stage;
    std::string data;
    int bytesDownloaded = 0;

    // The byte count comes before the detail, though the fields are declared the other way round.
    // Leaving detail out clears the data of the previous call.
    DownloadFileEvent& Data(std::string fileName, std::string fileStage, int bytes, std::string detail = {}) {
        name = std::move(fileName);
        stage = std::move(fileStage);
        bytesDownloaded = bytes;
        data = std::move(detail);
        return *this;
    }
};

// Plug-ins

struct AdjustIdUpdatedEvent : Subject<AdjustIdUpdatedEvent> {};
struct AdsCloseEvent : Subject<AdsCloseEvent> {
    AdsCloseEvent& Data() { return *this; }
};
struct AdsLoadFailEvent : Subject<AdsLoadFailEvent> {
    AdsLoadFailEvent& Data() { return *this; }
};

struct AdsOnCurrencySpend : Subject<AdsOnCurrencySpend> {
    std::string name;
    // Data raises a negative amount to 0: -5 is stored as 0, 5 as 5.
    int cut = 0;

    AdsOnCurrencySpend& Data(std::string currency, int amount);
};

struct DeepLinkEvent : Subject<DeepLinkEvent> {
    // In the link's order; a key may come more than once.
    using Query = std::vector<std::pair<std::string, std::string>>;

    // route, title and content are filled from the keys of the same names; other keys are found
    // only in rawData.
    std::string route;
    std::string title;
    std::string content;
    Query rawData;

    DeepLinkEvent& Data(Query query);
};

struct FirebaseInstanceIdReceived : Subject<FirebaseInstanceIdReceived> {
    std::string FirebaseInstanceId;

    FirebaseInstanceIdReceived& Data(std::string id) {
        FirebaseInstanceId = std::move(id);
        return *this;
    }
};

struct ConfirmWindowEvent : Subject<ConfirmWindowEvent> {
    // By default the window offers OK and close but no cancel. A CancelCallback or
    // CancelButtonText alone doesn't change HasCancelButton, so set the flag as well.
    struct UIData {
        std::string DescString;
        Action OKCallback;
        std::string OKButtonText;
        bool HasCancelButton = false;
        Action CancelCallback;
        std::string CancelButtonText;
        bool HasCloseButton = true;
        bool HasOkButton = true;
    };

    UIData UiData;

    // Replaces the whole struct, so a field that the caller leaves out goes back to its default
    // instead of keeping the previous window's value.
    ConfirmWindowEvent& Data(UIData data) {
        UiData = std::move(data);
        return *this;
    }
};

}  // namespace brisko
