// The remote-configuration service, and its stand-in.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace brisko {

// Safe on any thread.
class IRemoteConfig {
public:
    enum class FetchEnd { Completed, Faulted, Canceled };
    enum class FetchStatus { None, Pending, Success, Failure };
    enum class FailureReason { Invalid, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::None;
        FailureReason failureReason = FailureReason::Invalid;
        // Milliseconds since 1970.
        int64_t fetchTime = 0;
        int64_t throttledEndTime = 0;
    };

    virtual ~IRemoteConfig() = default;

    // Values younger than `cacheExpiry` are not fetched again. `done` runs on a worker thread.
    virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchEnd)> done) = 0;
    virtual FetchInfo Info() const = 0;
    // Makes the fetched values the ones that are read.
    virtual void Activate() = 0;

    // Empty and false for a key without a value.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

// Fetches from a packaged JSON object. A member that is not a text reads as its JSON.
class PackagedRemoteConfig final : public IRemoteConfig {
public:
    static constexpr const char* kPath = "Services/remote_config.json";

    void Fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchEnd)> done) override;
    FetchInfo Info() const override;
    void Activate() override;
    std::string GetString(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;

private:
    bool Refresh(std::chrono::seconds cacheExpiry);

    mutable std::mutex mutex_;
    FetchInfo info_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
};

}  // namespace brisko
