// Facebook where there is none: every login fails unless a test scripts one.
#pragma once

#include "platform/services/facebook_sdk.h"
#include "platform/services/stand_in.h"

namespace brisko {

class FacebookStandIn final : public FacebookSdk, public StandIn {
public:
    static constexpr const char* kUnavailable = "Facebook is not available on this device";

    // From now on a login grants what it asks for, to this user, with this token.
    void ScriptLogin(std::string userId, std::string tokenText);
    // From now on a login ends like this and leaves the token as it is.
    void ScriptRefusal(std::optional<Result> result);
    // As the SDK's dialog does when it comes and goes.
    void ReportShown(bool shown) { Answer(onShown_, shown); }

    bool startSucceeds = true;
    std::optional<Token> token;
    // How Graph requests, app requests and shares end.
    Result requestResult{.error = kUnavailable};

    void Initialize(Action onDone, std::function<void(bool)> onShown) override;
    bool IsInitialized() const override { return initialized_; }
    std::string AppId() const override { return "0"; }
    void ActivateApp() override { Record("ActivateApp"); }

    void LogInToRead(const std::vector<std::string>& permissions, Callback onDone) override;
    void LogInToPublish(const std::vector<std::string>& permissions, Callback onDone) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return token.has_value(); }
    std::optional<Token> CurrentToken() const override { return token; }
    void RefreshAccessToken(Callback onDone) override;

    void GraphGet(const std::string& path, Callback onDone) override { Request("GraphGet", onDone, path); }
    void GraphPost(const std::string& path, const std::map<std::string, std::string>& form,
                   Callback onDone) override {
        Request("GraphPost", onDone, path, form);
    }
    void SendAppRequest(const std::string& message, const std::string& title, Callback onDone) override {
        Request("SendAppRequest", onDone, message, title);
    }
    void ShareLink(const std::string& url, Callback onDone) override { Request("ShareLink", onDone, url); }

    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const Json& parameters) override {
        Record("LogAppEvent", name, valueToSum, parameters);
    }

private:
    void Request(std::string operation, const Callback& onDone, const auto&... arguments) {
        Record(std::move(operation), arguments...);
        Answer(onDone, requestResult);
    }
    void LogIn(std::vector<std::string> permissions, Callback onDone);

    bool initialized_ = false;
    std::function<void(bool)> onShown_;
    std::optional<Token> account_;
    std::optional<Result> loginResult_ = Result{.error = kUnavailable};
};

}  // namespace brisko
