// The bridge's commands for the save and the account.
#include "framework/core/debug_util.h"
#include "gamehost/bridge/corvane_bridge.h"
#include "gamehost/ports.h"
#include "platform/storage/preferences.h"
#include "session/account/account_manager.h"
#include "session/storage/storage_games.h"
#include "session/storage/storage_manager.h"

namespace brisko::CorvaneBridge {
namespace {

// One text that is no object would stop every later upload of the cloud save.
std::optional<Json> ParseSection(const std::string& text) {
    auto section = ParseJson(text);
    // Text that parses but is no object, such as "[1]", is turned down just like text that does
    // not parse.
    return section && section->is_object() ? section : std::nullopt;
}

// A page has no say in who the player is.
Json WithoutIdentity(const Json& common) {
    constexpr std::string_view kIdentity[] = {"playerId", "deviceId", "facebookId", "appleAccountId"};
    Json allowed = Json::object();
    for (const auto& member : common.items()) {
        // Case is ignored, so "PLAYERID" is dropped as well as "playerId".
        const auto names = [&](std::string_view key) { return EqualsIgnoreCase(key, member.key()); };
        if (std::ranges::none_of(kIdentity, names)) allowed[member.key()] = member.value();
    }
    return allowed;
}

// The try covers the whole body: a StorageError while storing gives false, the same answer as text
// that is no object, and StoreSections can treat both alike.
bool StoreCommon(const std::string& text) try {
    const auto common = ParseSection(text);
    if (common) StorageManager::Instance().StorageCommonFromJson(JsonText(WithoutIdentity(*common)));
    return common.has_value();
} catch (const StorageError&) {
    return false;
}

// Stores all of the message's sections or none.
bool StoreSections(const BridgeMessage& message) {
    auto& storage = StorageManager::Instance();
    // Holds references to the stored fields, so the check and the store below run over one list. A
    // section that the message leaves out stays nullopt.
    const std::pair<StorageField<std::string>&, std::optional<std::string>> games[] = {
        {storage.GetStorage<StorageHome>().Home, message.Arg("home")},
        {storage.GetStorage<StorageVelmora>().Velmora, message.Arg("velmora")},
        {storage.GetStorage<StorageTandri>().Tandri, message.Arg("tandri")},
    };
    // Checks the games before anything is stored: with a good "home" and a broken "velmora",
    // storing as it goes would leave a save mixed from two states. Empty text passes the check.
    for (const auto& [field, text] : games) {
        if (text && !text->empty() && !ParseSection(*text)) return false;
    }
    // The last step that can fail, and it changes nothing when it does.
    if (const auto common = message.Arg("common"); common && !StoreCommon(*common)) return false;
    // Nothing is turned down from here on. A section sent as empty text replaces the saved one
    // with empty text, while a section left out keeps what was saved.
    for (const auto& [field, text] : games) {
        if (text) field.Set(*text);
    }
    return true;
}

}  // namespace

void requestGetStorage(const BridgeMessage& message) {
    const auto& storage = StorageManager::Instance();
    if (storage.Inited())
        Reply(message, {{"result", true}, {"storage", storage.ToJson()}});
    else
        ReplyResult(message, false);
}

void requesUploadStorage(const BridgeMessage& message) {
    auto& storage = StorageManager::Instance();
    if (!storage.Inited()) return ReplyResult(message, false);
    if (!StoreSections(message)) {
        DebugUtil::LogError("[CorvaneBridge] {} sent a save that does not fit", message.Scheme);
        return ReplyResult(message, false);
    }
    // The sections are in memory by now. They are saved locally first and the preferences after
    // that, and the page is told the outcome of this last save, not merely that its sections were
    // accepted.
    storage.SaveToLocal();
    ReplyResult(message, Engine::Current().Prefs().Save());
}

void requestSelectStorage(const BridgeMessage& message) {
    const auto server = message.Arg("server");
    const auto* conflict = Port<IProfileConflict>::Get();
    // Acts only while there is a server profile to choose. Just the text "true" passes true; any
    // other, such as "1", passes false. The page gets no reply in either case.
    if (server && conflict && conflict->ServerProfile())
        StorageManager::Instance().ResolveProfileConfict(*conflict->ServerProfile(), server == "true");
}

void requestLogin(const BridgeMessage& message) {
    // bind_front copies the message into the callback, so it is still there if the login ends
    // after this function has returned; the login supplies the missing bool.
    AccountManager::Instance().Login(std::bind_front(ReplyResult, message));
}

void requestBindFacebook(const BridgeMessage& message) {
    AccountManager::Instance().BindFacebook(std::bind_front(ReplyResult, message));
}

void requestBindApple(const BridgeMessage& message) {
    AccountManager::Instance().BindApple(std::bind_front(ReplyResult, message));
}

}  // namespace brisko::CorvaneBridge
