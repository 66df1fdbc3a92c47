// What travels on the notification bus.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/lifetime.h"

namespace brisko {

// The comment gives the body's type. A scheme is the std::string that names a game.
enum class NotifyTypes : int32_t {
    None,
    NetwrokPacket,  // std::shared_ptr<NetPacket>; the modules get it first
    FadeOutGameEntrySplash,
    SetBackButtonActive,  // bool
    OnQuitGameDialogShow,
    PlayerDiskFullError,  // int: the unpack error
    ScreenOrientationed,  // int: the new orientation
    ShowLoadAssetText,
    SetLoadAssetText,  // LoadAssetText
    StartEnterH5Game,
    PreStartH5Game,    // bool
    UpdatingStarting,  // whether it is the first launch, and the game
    UpdatingProgress,  // float
    UnzipStarting,
    UnzipFinished,
    LaunchH5Game,           // GameVersionInfo
    LoadIndexPageProgress,  // float
    LoadIndexPageSuccess,
    LoadIndexPageError,
    H5GameStartLoadAsset,  // float
    LandLobby,             // scheme
    ExitLobby,             // scheme
    BagUpdated,
    SignInDataRefreshed,
    MissionDataRefreshed,
    MissionProgressUpdated,  // std::string: the mission's id
    VipStatusRefreshed,
    AvatarChanged,
    SpinDataRefreshed,
    SpinCoinChanged,
    GamePassLevel,  // scheme
    GamePlayStart,
    GamePlayEnd,
    GameUseBoost,  // scheme
    WatchedRV,
    GameCostCurrency,    // scheme
    GameCostBriskocoin,  // scheme
    SignSuccess,
    SignMakeupSuccess,
};

class NetPacket {
public:
    virtual ~NetPacket() = default;
};

struct LoadAssetText {
    bool showLoading = false;
    std::string text;
    bool showProgress = false;
    float progress = 0;
};

struct Notify {
    Notify(NotifyTypes type, std::any body = {}) : type(type), body(std::move(body)) {}
    // A literal would otherwise be stored as a pointer.
    Notify(NotifyTypes type, const char* text) : Notify(type, std::any(std::string(text))) {}

    // The body when it is exactly a T, else null.
    template <class T>
    const T* Body() const {
        return std::any_cast<T>(&body);
    }

    template <class T>
    T BodyOr(T fallback = {}) const {
        return Body<T>() ? *Body<T>() : fallback;
    }

    NetPacket* Packet() const { return BodyOr<std::shared_ptr<NetPacket>>().get(); }

    NotifyTypes type;
    std::any body;
};

class INotifiable : public virtual Lifetime {
public:
    // True when the listener has handled it.
    virtual bool HandleNotify(const Notify& notify) = 0;
};

}  // namespace brisko
