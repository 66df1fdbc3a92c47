// What the app asks of Sign in with Apple.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/signal.h"

namespace brisko {

class AppleSignIn {
public:
    enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };
    enum class ErrorCode {
        Unknown = 1000,
        Canceled = 1001,
        InvalidResponse = 1002,
        NotHandled = 1003,
        Failed = 1004
    };

    // Apple sends the name and the address only with the first sign-in.
    struct AppleId {
        std::string identityToken;
        std::string authorizationCode;
        std::string fullName;
        std::string email;
    };
    struct Credential {
        std::string user;
        std::optional<AppleId> appleId;
    };
    struct Error {
        ErrorCode code = ErrorCode::Unknown;
        std::string text;
    };
    struct Scopes {
        bool fullName = false;
        bool email = false;
    };
    using OnCredential = std::function<void(const std::optional<Credential>&)>;
    using OnError = std::function<void(const Error&)>;

    static AppleSignIn& Current();
    virtual ~AppleSignIn() = default;

    // Where this is false, nothing else may be called.
    virtual bool IsSupported() const = 0;
    virtual void Open(Action onCredentialsRevoked) = 0;
    // Runs the callbacks whose answers have come. Call it every frame.
    virtual void Deliver() = 0;

    virtual void LogIn(Scopes scopes, OnCredential onSuccess, OnError onError) = 0;
    virtual void QuickLogIn(OnCredential onSuccess, OnError onError) = 0;
    // Tells nothing when the state could not be found out.
    virtual void AskCredentialState(const std::string& user,
                                    std::function<void(std::optional<CredentialState>)> onDone) = 0;
};

}  // namespace brisko
