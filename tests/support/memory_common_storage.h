// The common storage block for tests of the framework, which lies below the session that owns the real one.
#pragma once

#include <map>

#include "framework/ports.h"
#include "platform/engine/port.h"

namespace brisko {

// Keeps the player's id, device id, locales and extensions in public members, which a test can set
// and look at directly. Plug() puts an instance behind the storage port and returns it, so call it
// before the code under test asks that port. IsReady() is true from the start, so there is no load
// to wait for.
struct MemoryCommonStorage : ICommonStorage {
    static MemoryCommonStorage& Plug() { return Port<ICommonStorage>::Plug<MemoryCommonStorage>(); }

    bool IsReady() const override { return true; }
    uint64_t PlayerId() const override { return playerId; }
    std::string DeviceId() const override { return deviceId; }
    void SetDeviceId(const std::string& id) override { deviceId = id; }
    std::string Locale() const override { return locale; }
    void SetLocale(const std::string& value) override { locale = value; }
    void SetOrigLocale(const std::string& value) override { origLocale = value; }
    // A key that was never set gives nullopt; one set to an empty text gives that text.
    std::optional<std::string> Extension(const std::string& key) const override {
        return extensions.contains(key) ? std::optional(extensions.at(key)) : std::nullopt;
    }
    void SetExtension(const std::string& key, const std::string& value) override { extensions[key] = value; }

    uint64_t playerId = 0;
    std::string deviceId, locale, origLocale;
    std::map<std::string, std::string> extensions;
};

}  // namespace brisko
