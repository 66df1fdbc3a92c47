// Sign in with Apple where there is none: unsupported, unless a test says otherwise.
#pragma once

#include <variant>

#include "platform/services/apple_sign_in.h"
#include "platform/services/stand_in.h"

namespace brisko {

// Plays back outcomes set in its public fields instead of contacting Apple. A request is recorded,
// its answer is bound to the outcome of that moment, and Later puts it into a queue that Deliver
// empties, so a callback runs only from Deliver.
class AppleStandIn final : public AppleSignIn, public StandIn {
public:
    using Outcome = std::variant<Error, Credential>;

    bool supported = false;
    Outcome login, quickLogin;
    std::optional<CredentialState> credentialState;

    bool IsSupported() const override { return supported; }
    void Open(Action) override { Record("Open"); }
    void Deliver() override {
        // The queue is emptied before the callbacks run. One that causes a further answer to be
        // queued can't upset this loop; that answer waits for the next Deliver.
        for (const Action& answer : std::exchange(arrived_, {})) answer();
    }

    void LogIn(Scopes scopes, OnCredential onSuccess, OnError onError) override {
        Record("LogIn", scopes.fullName, scopes.email);
        Finish(login, std::move(onSuccess), std::move(onError));
    }
    void QuickLogIn(OnCredential onSuccess, OnError onError) override {
        Record("QuickLogIn");
        Finish(quickLogin, std::move(onSuccess), std::move(onError));
    }
    void AskCredentialState(const std::string& user,
                            std::function<void(std::optional<CredentialState>)> onDone) override {
        Record("AskCredentialState", user);
        // The state is copied now, so changing the field afterwards affects only later questions.
        Arrive([onDone, state = credentialState] { onDone(state); });
    }

private:
    // Error is the first alternative of Outcome, so an outcome nobody has set is a failure with
    // code Unknown.
    void Finish(Outcome outcome, OnCredential onSuccess, OnError onError) {
        Arrive([=] {
            if (const auto* error = std::get_if<Error>(&outcome)) return onError(*error);
            onSuccess(std::get<Credential>(outcome));
        });
    }
    void Arrive(Action answer) {
        Later([=, this] { arrived_.push_back(answer); });
    }

    std::vector<Action> arrived_;
};

}  // namespace brisko
