// The app's settings: which servers to use, with which secrets, and a few build switches.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace brisko {

// The packaged asset with the engine's settings file laid over it. Read-only, so safe on any thread.
struct ConfigurationController {
    static constexpr const char* ConfigurationControllerPath = "Settings/ConfigurationController";

    // Loads on first use; throws StartupError when either file is missing or malformed.
    static const ConfigurationController& Instance();

    bool IsRelease() const { return version == 0; }
    const std::string& APIServerURL() const {
        return IsRelease() ? API_Server_URL_Release : API_Server_URL_Beta;
    }
    const std::string& APIServerSecret() const {
        return IsRelease() ? API_Server_Secret_Release : API_Server_Secret_Beta;
    }
    int APIServerTimeout() const {
        return IsRelease() ? API_Server_Timeout_Release : API_Server_Timeout_Beta;
    }
    const std::string& ResServerURL() const {
        return IsRelease() ? Res_Server_URL_Release : Res_Server_URL_Beta;
    }
    const std::string& APIConfigClassName() const { return API_Config_Class_Name; }
    bool SocketIOEnabled() const { return Socket_IO_Enabled; }
    bool BuildAppBundle() const { return IsRelease() ? ReleaseBuildAppBundle : DebugBuildAppBundle; }

    // 0 selects the release values, anything else the beta ones.
    int version = 1;
    std::string API_Config_Class_Name;
    // Backend addresses end without a slash; time-outs are seconds.
    std::string API_Server_URL_Release;
    std::string API_Server_Secret_Release;
    int API_Server_Timeout_Release = 15;
    std::string API_Server_URL_Beta;
    std::string API_Server_Secret_Beta;
    int API_Server_Timeout_Beta = 15;
    bool Socket_IO_Enabled = false;
    // Resource server addresses end with a slash.
    std::string Res_Server_URL_Release;
    std::string Res_Server_URL_Beta;
    bool AndroidKeyStoreUseConfiguration = false;
    std::string AndroidKeyStorePath;
    std::string AndroidKeyStorePass;
    std::string AndroidKeyStoreAlias;
    std::string AndroidKeyStoreAliasPass;
    std::string AesKey;
    std::string RC4Key;
    bool kUserPermissionLoginToken = true;
    bool kUserPermissionBasicInfo = true;
    bool kUserPermissionPublish = false;
    bool kUserPermissionFriendList = true;
    bool iOSAddPushNotification = false;
    bool iOSAddSignInWithApple = false;
    std::string AESToolPath;
    std::string UPDATE_URL;
    std::string PrivacyPolicyURL;
    // The app's id in the store.
    std::string StorePackageId;
    bool DebugBuildAppBundle = false;
    bool ReleaseBuildAppBundle = false;
    // Texts of 32 and 16 bytes. What was stored under other values can't be read back.
    std::string StorageCipherKey;
    std::string StorageCipherIV;
    uint8_t ScrambleKey = 0;
    uint16_t FileServerPort = 13579;
    // 16 letters. The build enciphers the plug-in configuration with the packaged value.
    std::string PluginsConfigKey;
    std::string ATTStateURL;
    // By event name, as the attribution service has issued them.
    std::map<std::string, std::string> AdjustEventTokens;

    void Members(auto&& member) {
        member("version", version);
        member("API_Config_Class_Name", API_Config_Class_Name);
        member("API_Server_URL_Release", API_Server_URL_Release);
        member("API_Server_Secret_Release", API_Server_Secret_Release);
        member("API_Server_Timeout_Release", API_Server_Timeout_Release);
        member("API_Server_URL_Beta", API_Server_URL_Beta);
        member("API_Server_Secret_Beta", API_Server_Secret_Beta);
        member("API_Server_Timeout_Beta", API_Server_Timeout_Beta);
        member("Socket_IO_Enabled", Socket_IO_Enabled);
        member("Res_Server_URL_Release", Res_Server_URL_Release);
        member("Res_Server_URL_Beta", Res_Server_URL_Beta);
        member("AndroidKeyStoreUseConfiguration", AndroidKeyStoreUseConfiguration);
        member("AndroidKeyStorePath", AndroidKeyStorePath);
        member("AndroidKeyStorePass", AndroidKeyStorePass);
        member("AndroidKeyStoreAlias", AndroidKeyStoreAlias);
        member("AndroidKeyStoreAliasPass", AndroidKeyStoreAliasPass);
        member("_AesKey", AesKey);
        member("_RC4Key", RC4Key);
        member("kUserPermissionLoginToken", kUserPermissionLoginToken);
        member("kUserPermissionBasicInfo", kUserPermissionBasicInfo);
        member("kUserPermissionPublish", kUserPermissionPublish);
        member("kUserPermissionFriendList", kUserPermissionFriendList);
        member("iOSAddPushNotification", iOSAddPushNotification);
        member("iOSAddSignInWithApple", iOSAddSignInWithApple);
        member("AESToolPath", AESToolPath);
        member("UPDATE_URL", UPDATE_URL);
        member("PrivacyPolicyURL", PrivacyPolicyURL);
        member("StorePackageId", StorePackageId);
        member("DebugBuildAppBundle", DebugBuildAppBundle);
        member("ReleaseBuildAppBundle", ReleaseBuildAppBundle);
        member("StorageCipherKey", StorageCipherKey);
        member("StorageCipherIV", StorageCipherIV);
        member("ScrambleKey", ScrambleKey);
        member("FileServerPort", FileServerPort);
        member("PluginsConfigKey", PluginsConfigKey);
        member("ATTStateURL", ATTStateURL);
        member("AdjustEventTokens", AdjustEventTokens);
    }
};

}  // namespace brisko
