// What the app asks of Facebook: login, the Graph API, sharing and app events.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/signal.h"

namespace brisko {

// Callbacks come on the main thread.
class FacebookSdk {
public:
    struct Token {
        std::string text;
        std::string userId;
        std::vector<std::string> permissions;
        int64_t expiresUnixMs = 0;
    };
    struct Result {
        bool cancelled = false;
        std::string error;
        std::string body;  // JSON
    };
    using Callback = std::function<void(const std::optional<Result>&)>;

    static FacebookSdk& Current();
    virtual ~FacebookSdk() = default;

    // `onShown` hears false when a dialog of the SDK hides the app, and true when the app is back.
    virtual void Initialize(Action onDone, std::function<void(bool)> onShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string AppId() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInToRead(const std::vector<std::string>& permissions, Callback onDone) = 0;
    virtual void LogInToPublish(const std::vector<std::string>& permissions, Callback onDone) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<Token> CurrentToken() const = 0;
    virtual void RefreshAccessToken(Callback onDone) = 0;

    virtual void GraphGet(const std::string& path, Callback onDone) = 0;
    virtual void GraphPost(const std::string& path, const std::map<std::string, std::string>& form,
                           Callback onDone) = 0;
    virtual void SendAppRequest(const std::string& message, const std::string& title, Callback onDone) = 0;
    virtual void ShareLink(const std::string& url, Callback onDone) = 0;

    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const Json& parameters) = 0;
};

}  // namespace brisko
