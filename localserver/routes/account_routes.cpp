// Login, and the binding of outside accounts. Nobody vouches for those here: a Facebook or Apple token
// is good if it starts with "test", and each such text is an account of its own.
#include <algorithm>

#include "localserver/api/route.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/crypto/random.h"
#include "proto/account.pb.h"
#include "proto/mail.pb.h"
#include "protocol/json_view.h"

namespace brisko {
namespace {

// Sessions one player can hold; Login drops the oldest to make room for another.
constexpr size_t kSessionsKept = 8;
constexpr size_t kTokenBytes = 16;

// What sets the kinds of outside account apart. The name is the key in Player::accounts, and the
// two codes answer bad credentials and an account that belongs to another player. EnterByAccount
// tells providers apart by address, so pass the constants below and never a copy.
struct Provider {
    const char* name;
    pb::ErrorCode refused;
    pb::ErrorCode boundElsewhere;
};
constexpr Provider kFacebook{"facebook", pb::FACEBOOK_AUTH_EXPIRE_ERROR, pb::FACEBOOK_ALREADY_BINDED_ERROR};
constexpr Provider kApple{"apple", pb::APPLE_ID_AUTH_EXPIRE_ERROR, pb::APPLE_ID_ALREADY_BINDED_ERROR};
constexpr Provider kEmail{"email", pb::PARAMETER_ERROR, pb::DATABASE_DUPLICATE_KEY_ERROR};

// Credentials reduced to an id that can be compared. It refers to its provider, which therefore
// has to outlive it; the constants above do.
struct Account {
    const Provider& provider;
    std::string id;  // Empty if the credentials are no good.
};

// The same token gives the same id each time: "test1" becomes the first 16 characters of its
// digest, while "abc" gives an empty id, which the callers turn into the provider's refusal.
Account Social(const Provider& provider, const std::string& token) {
    return {provider, token.starts_with("test") ? Digest(token).substr(0, 16) : ""};
}

// Address and password are digested together, so a wrong password shows up as an id that nobody
// owns. The line break keeps the pair "ab", "c" apart from "a", "bc".
Account Email(const std::string& address, const std::string& password) {
    return {kEmail, address.empty() || password.empty() ? "" : Digest(address + '\n' + password)};
}

// Empty if the player has no account with this provider.
std::string AccountId(const Player& player, const Provider& provider) {
    const auto account = player.accounts.find(provider.name);
    return account == player.accounts.end() ? "" : account->second;
}

// The account's id must not be empty: it would equal the empty AccountId of a player without such
// an account. EnterByAccount and Bind both check that first.
const Player* OwnerOf(const Call& call, const Account& account) {
    return call.backend.players.Find(
        [&](auto& player) { return AccountId(player, account.provider) == account.id; });
}

// Players hold digests of their device ids, so the id is digested before it is compared. Null if
// no player has the device.
const Player* PlayerOfDevice(const Call& call, const std::string& deviceId) {
    const std::string device = Digest(deviceId);
    return call.backend.players.Find(
        [&](auto& player) { return std::ranges::count(player.devices, device) > 0; });
}

// A player with the starting balances from the knobs and one welcome mail, stored as a JSON view
// because the inbox routes read mails in that form. No device or account is attached yet; the
// callers do that.
Player NewPlayer(const Call& call) {
    Player player{.id = call.backend.players.NextId(),
                  .createdAtMs = call.nowMs,
                  .coins = call.backend.knobs.newPlayerCoins,
                  .spinCoins = call.backend.knobs.newPlayerSpinCoins};
    pb::Mail welcome;
    welcome.set_mail_id("welcome");
    welcome.set_player_id(player.id);
    welcome.set_mail_type(pb::Mail::NORMAL);
    welcome.mutable_mail_info()->set_title("Welcome to Brisko");
    welcome.mutable_mail_info()->set_message("Sign in every day for coins and spins. Have fun!");
    player.mails.push_back(ToJsonView(welcome));
    return player;
}

// Guest login. The client proves itself with the hex SHA-1 of its device id followed by the
// backend's secret. A device seen for the first time gets a new player and is recorded with it, so
// the next login finds the same one.
pb::ErrorCode EnterByDevice(Call& call, const pb::CLogin& request) {
    const std::string checksum = crypto::HexEncode(crypto::Sha1(request.device_id() + call.backend.secret));
    // An empty device id is refused even if its checksum fits, since all clients without an id
    // would share one player.
    if (request.device_id().empty() || !crypto::SecretsEqual(request.checksum(), checksum))
        return pb::CHECKSUM_ERROR;
    const Player* known = PlayerOfDevice(call, request.device_id());
    call.player = known ? *known : NewPlayer(call);
    if (!known) call.player.devices.push_back(Digest(request.device_id()));
    return pb::SUCCESS;
}

// An account that is new to the server joins the device's guest, who would otherwise lose the save.
pb::ErrorCode EnterByAccount(Call& call, const pb::CLogin& request, const Account& account) {
    if (account.id.empty()) return account.provider.refused;
    const Player* known = OwnerOf(call, account);
    // An unknown email account is refused rather than created, because a mistyped password looks
    // just the same. It has to be bound to a player first, whereas an unknown Facebook or Apple
    // account may start a new one.
    if (!known && &account.provider == &kEmail) return kEmail.refused;
    const Player* guest = PlayerOfDevice(call, request.device_id());
    // Only a player without any account is taken over. If the device's player already has an Apple
    // account, a Facebook login that is new to the server gets a new player and leaves the other
    // alone.
    if (!known && guest && guest->accounts.empty()) known = guest;
    call.player = known ? *known : NewPlayer(call);
    call.player.accounts[account.provider.name] = account.id;
    return pb::SUCCESS;
}

// Finds the session by the digest of its refresh token, whether or not its access token has run
// out. The session is removed because Login adds its successor with the same refresh token, so
// renewing doesn't take up another of the kept places.
pb::ErrorCode EnterByRefreshToken(Call& call, const std::string& refreshToken) {
    const auto matches = [digest = Digest(refreshToken)](auto& session) {
        return session.refreshToken == digest;
    };
    const Player* known =
        call.backend.players.Find([&](auto& p) { return std::ranges::any_of(p.sessions, matches); });
    if (!known) return pb::REFRESH_TOKEN_EXPIRE_ERROR;
    call.player = *known;
    std::erase_if(call.player.sessions, matches);
    return pb::SUCCESS;
}

// The first credential present decides, in this order, and its result is final: a refresh token
// that is no longer known gives an error even if the request also carries a valid device id.
pb::ErrorCode Enter(Call& call, const pb::CLogin& request) {
    if (!request.refresh_token().empty()) return EnterByRefreshToken(call, request.refresh_token());
    if (!request.facebook_token().empty())
        return EnterByAccount(call, request, Social(kFacebook, request.facebook_token()));
    if (!request.apple_identity_token().empty())
        return EnterByAccount(call, request, Social(kApple, request.apple_identity_token()));
    if (!request.email().empty())
        return EnterByAccount(call, request, Email(request.email(), request.password()));
    return EnterByDevice(call, request);
}

// Serves both the login and the binding answer, whose fields have the same names. Without a
// Facebook account just the empty id is set.
void DescribeFacebook(const Player& player, auto& answer) {
    answer.set_facebook_id(AccountId(player, kFacebook));
    if (answer.facebook_id().empty()) return;
    answer.set_facebook_name("Test Player");
    answer.set_facebook_email("player@brisko.example");
}

// SUCCESS is zero, so the test on the first line leaves only on errors, before any token is made.
// After that the new session is added to the player whom Enter chose, and the answer describes
// that player.
pb::ErrorCode Login(Call& call, const pb::CLogin& request, pb::SLogin& answer) {
    if (const pb::ErrorCode code = Enter(call, request)) return code;
    const Knobs& knobs = call.backend.knobs;
    answer.set_token(crypto::RandomHex(kTokenBytes));
    // A refresh token stays good, or a lost answer would log the player out.
    answer.set_refresh_token(request.refresh_token().empty() ? crypto::RandomHex(kTokenBytes)
                                                             : request.refresh_token());
    auto& sessions = call.player.sessions;
    // The front is the oldest, as new sessions go to the back. With eight held, a ninth login
    // pushes out the first; a renewal has already removed its own, leaves seven and pushes out
    // none.
    if (sessions.size() >= kSessionsKept) sessions.erase(sessions.begin());
    // Only digests are kept, so the tokens themselves can't be read back later. The session holds
    // the moment of expiry, while the answer below gives the lifetime as a duration in
    // milliseconds.
    sessions.push_back(
        {Digest(answer.token()), Digest(answer.refresh_token()), call.nowMs + knobs.tokenLifetimeMs});

    answer.set_player_id(call.player.id);
    answer.set_expire(knobs.tokenLifetimeMs);
    answer.set_timestamp(call.nowMs);
    answer.set_has_unread_messages(call.player.hasUnreadReply);
    // A test group set in the knobs overrides the client's; otherwise the client gets its own
    // back.
    answer.set_group_id(knobs.testGroup.value_or(request.group_id()));
    answer.mutable_region()->set_country_code("US");
    answer.mutable_region()->set_region_code("CA");
    answer.mutable_region()->set_time_zone("UTC");
    answer.set_apple_account_id(AccountId(call.player, kApple));
    DescribeFacebook(call.player, answer);
    return pb::SUCCESS;
}

// Binding the player's own account again succeeds. A different account of the same provider
// replaces the earlier one, since there is one entry per provider name.
pb::ErrorCode Bind(Call& call, const Account& account) {
    if (account.id.empty()) return account.provider.refused;
    const Player* owner = OwnerOf(call, account);
    if (owner && owner->id != call.player.id) return account.provider.boundElsewhere;
    call.player.accounts[account.provider.name] = account.id;
    return pb::SUCCESS;
}

pb::ErrorCode BindFacebook(Call& call, const pb::CBindFacebook& request, pb::SBindFacebook& answer) {
    if (const pb::ErrorCode code = Bind(call, Social(kFacebook, request.facebook_token()))) return code;
    DescribeFacebook(call.player, answer);
    return pb::SUCCESS;
}

pb::ErrorCode BindApple(Call& call, const pb::CBindApple& request, pb::SBindApple& answer) {
    if (const pb::ErrorCode code = Bind(call, Social(kApple, request.apple_identity_token()))) return code;
    answer.set_apple_account_id(AccountId(call.player, kApple));
    return pb::SUCCESS;
}

pb::ErrorCode BindEmail(Call& call, const pb::CBindEmail& request, pb::SBindEmail&) {
    return Bind(call, Email(request.email(), request.password()));
}

// The provider is a template argument so that each instance has the plain handler signature the
// route table takes. Unbinding an account that isn't there succeeds too. A device that already
// leads to some player, this one or another, stays where it is.
template <const Provider& provider, class Request, class Answer>
pb::ErrorCode Unbind(Call& call, const Request& request, Answer&) {
    call.player.accounts.erase(provider.name);
    // The device may be the only way left to reach this player.
    if (!request.device_id().empty() && !PlayerOfDevice(call, request.device_id()))
        call.player.devices.push_back(Digest(request.device_id()));
    return pb::SUCCESS;
}

// The list stays empty if neither the knobs nor the request name a group.
pb::ErrorCode GetTestGroups(Call& call, const pb::CGetTestGroups& request, pb::SGetTestGroups& answer) {
    const std::string group = call.backend.knobs.testGroup.value_or(request.group_id());
    if (!group.empty()) answer.add_group_ids(group);
    return pb::SUCCESS;
}

}  // namespace

Routes AccountRoutes() {
    return {
        {"POST", "/api/account/login", Login},
        {"POST", "/api/account/facebook", BindFacebook},
        {"POST", "/api/account/facebook/logout", Unbind<kFacebook, pb::CUnbindFacebook, pb::SUnbindFacebook>},
        {"POST", "/api/account/apple", BindApple},
        {"POST", "/api/account/apple/logout", Unbind<kApple, pb::CUnbindApple, pb::SUnbindApple>},
        {"POST", "/api/account/email", BindEmail},
        {"POST", "/api/account/email/logout", Unbind<kEmail, pb::CUnbindEmail, pb::SUnbindEmail>},
        {"GET", "/api/account/test_groups", GetTestGroups},
    };
}

}  // namespace brisko
