/*
 * Puts the session's singletons behind the interfaces through which other layers ask for storage,
 * network state and the device type. PlugSessionPorts fills the ports with small adapters. The
 * three defined here keep no state and look up their source again on each call, so they can be
 * plugged before storage is initialized.
 */
#include "session/wiring.h"

#include "framework/ports.h"
#include "platform/engine/port.h"
#include "platform/services/android_class.h"
#include "session/api/api_manager.h"
#include "session/native/corvane_native_bridge.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

class CommonStorage final : public ICommonStorage {
public:
    // Goes through FindStorage, where null means that the common storage is not there yet. The
    // other members go through Common(), which hands out a reference and so needs it to exist.
    bool IsReady() const override {
        return StorageManager::Instance().FindStorage<StorageCommon>() != nullptr;
    }
    uint64_t PlayerId() const override { return Common().PlayerId(); }
    std::string DeviceId() const override { return Common().DeviceId(); }
    void SetDeviceId(const std::string& id) override { Common().DeviceId.Set(id); }
    std::string Locale() const override { return Common().Locale(); }
    void SetLocale(const std::string& locale) override { Common().Locale.Set(locale); }
    void SetOrigLocale(const std::string& locale) override { Common().OrigLocale.Set(locale); }

    // Copies the value out, so the caller holds no pointer into the storage. A key without an
    // entry gives nullopt, while an entry with an empty text gives an empty string.
    std::optional<std::string> Extension(const std::string& key) const override {
        const std::string* value = Common().Extensions.TryGetValue(key);
        return value ? std::optional(*value) : std::nullopt;
    }
    void SetExtension(const std::string& key, const std::string& value) override {
        Common().Extensions.Set(key, value);
    }

private:
    static StorageCommon& Common() { return StorageManager::Instance().GetStorage<StorageCommon>(); }
};

class NetworkState final : public INetworkState {
public:
    int Reachability() const override { return APIManager::Instance().GetNetworkStatus(); }
};

class NativeDevice final : public INativeDevice {
public:
    std::string DeviceType() const override { return CorvaneNativeBridge::AndroidDeviceType(); }
};

}  // namespace

void PlugSessionPorts() {
    // Plugged only while the port is empty, so an implementation put there earlier stays.
    if (!Port<IAndroidClass>::Get()) Port<IAndroidClass>::Plug<DesktopAndroidClass>();
    Port<ICommonStorage>::Plug<CommonStorage>();
    Port<INetworkState>::Plug<NetworkState>();
    Port<INativeDevice>::Plug<NativeDevice>();
}

}  // namespace brisko
