/*
 * Plays Facebook's login from a script. ScriptLogin and ScriptRefusal set the account and the
 * result that later logins use, and both kinds of login share LogIn.
 */
#include "platform/services/facebook_stand_in.h"

#include "platform/engine/time.h"

namespace brisko {
namespace {

// 5,184,000,000 ms, or 60 days. The LL keeps the product out of 32-bit int, which it would
// overflow.
constexpr int64_t kTokenLifeMs = 60LL * 24 * 3600 * 1000;

}  // namespace

void FacebookStandIn::ScriptLogin(std::string userId, std::string tokenText) {
    account_ = Token{.text = std::move(tokenText), .userId = std::move(userId)};
    loginResult_ = Result{};
}

void FacebookStandIn::ScriptRefusal(std::optional<Result> result) {
    account_.reset();
    loginResult_ = std::move(result);
}

void FacebookStandIn::Initialize(Action onDone, std::function<void(bool)> onShown) {
    Record("Initialize");
    onShown_ = std::move(onShown);
    // Handed over before the answer, so that onDone can find IsInitialized up to date.
    // startSucceeds is read when this runs, not at the call.
    Later([this] { initialized_ = startSucceeds; });
    Answer(std::move(onDone));
}

void FacebookStandIn::LogInToRead(const std::vector<std::string>& permissions, Callback onDone) {
    Record("LogInToRead", permissions);
    LogIn(permissions, std::move(onDone));
}

void FacebookStandIn::LogInToPublish(const std::vector<std::string>& permissions, Callback onDone) {
    Record("LogInToPublish", permissions);
    LogIn(permissions, std::move(onDone));
}

void FacebookStandIn::LogIn(std::vector<std::string> permissions, Callback onDone) {
    if (account_) {
        const Token granted{account_->text, account_->userId, std::move(permissions),
                            Time::UnixMs() + kTokenLifeMs};
        // The token goes ahead of the answer for the same reason: onDone may ask for it at once.
        Later([this, granted] { token = granted; });
    }
    Answer(std::move(onDone), loginResult_);
}

void FacebookStandIn::LogOut() {
    Record("LogOut");
    token.reset();
}

void FacebookStandIn::RefreshAccessToken(Callback onDone) {
    Record("RefreshAccessToken");
    // Only reports whether a token is held; its expiry stays unchanged.
    Answer(std::move(onDone), Result{.error = token ? "" : kUnavailable});
}

}  // namespace brisko
