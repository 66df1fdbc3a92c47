// The one door to the outside SDKs. It starts their wrappers in a fixed order and holds them.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/singleton.h"

namespace brisko::Adaptix {

class AdjustPlugin;
class AdsManager;
class APTPlugin;
class FirebasePlugin;
class GroupLogProvider;
class IDataStatProvider;
class IUserLogin;
class UserLoginDispatcher;
struct AdsEventDispatcher;

enum class LogType { Error, Assert, Warning, Log, Exception };

class SDK : public Singleton<SDK> {
public:
    static SDK& GetInstance() { return Instance(); }

    // Only the first call counts. It never throws: what fails is logged and left out.
    void Initialize(bool isLowPowerDevice);
    void DisposePlugin(std::string_view pluginId);

    // Hands an exception's log entry to analytics; other types are ignored.
    static void LogMessageReceived(const std::string& message, std::string_view stackTrace, LogType type);
    static void LoadConfig();
    static void Clear() {}
    static int GetiOSAddSignInWithAppleState() { return 0; }

    // Log lines that are hard to overlook.
    static void FormatDebug(std::string_view text);
    static void FormatWarning(std::string_view text);
    static void FormatError(std::string_view text);

    // Any of these may be null. Where a wrapper has two fields, the first holds it even if its start failed.
    std::shared_ptr<UserLoginDispatcher> loginDispatcher;
    std::shared_ptr<IUserLogin> loginService;
    std::shared_ptr<UserLoginDispatcher> AppleLoginDispatcher;
    std::shared_ptr<IUserLogin> AppleLoginService;
    std::shared_ptr<AdsEventDispatcher> m_AdsDispather;
    AdsManager* m_AdsManager = nullptr;
    std::shared_ptr<GroupLogProvider> logService;
    std::shared_ptr<AdjustPlugin> adjustPlugin;
    std::shared_ptr<IDataStatProvider> dataProvider;
    std::shared_ptr<FirebasePlugin> firebasePlugin;
    std::shared_ptr<IDataStatProvider> firebase;
    std::shared_ptr<APTPlugin> AptPlugin;

    // At the end of Initialize, however it went.
    Signal<> started;

private:
    void InitializeAllServices(bool isLowPowerDevice);

    bool initialized_ = false;
};

}  // namespace brisko::Adaptix
