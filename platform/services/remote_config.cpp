/*
 * Reads the packaged JSON on a pool thread into `fetched_`, which Activate copies to `active_`,
 * the map that the getters read. A fetch therefore changes nothing for readers until Activate. One
 * mutex guards both maps and the fetch info.
 */
#include "platform/services/remote_config.h"

#include "platform/base/json.h"
#include "platform/engine/resources.h"
#include "platform/engine/thread_pool.h"
#include "platform/engine/time.h"

namespace brisko {

void PackagedRemoteConfig::Fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchEnd)> done) {
    Engine::Current().Pool().Run([this, cacheExpiry, done = std::move(done)] {
        done(Refresh(cacheExpiry) ? FetchEnd::Completed : FetchEnd::Faulted);
    });
}

bool PackagedRemoteConfig::Refresh(std::chrono::seconds cacheExpiry) {
    // Read and parsed before the lock is taken, so readers do not wait for the file. A missing
    // file counts as empty text and fails below.
    const auto values = ParseJson(Resources::Read(kPath).value_or(""));
    const int64_t now = Time::UnixMs();

    std::scoped_lock lock(mutex_);
    const std::chrono::milliseconds age(now - info_.fetchTime);
    // With an expiry of one hour, values fetched ten minutes ago are kept. After a failure the age
    // does not count, so the next fetch tries again.
    if (info_.status == FetchStatus::Success && age < cacheExpiry) return true;
    if (!values || !values->is_object()) {
        // The time and values of the last good fetch stay as they were.
        info_.status = FetchStatus::Failure;
        info_.failureReason = FailureReason::Error;
        return false;
    }
    fetched_.clear();
    for (const auto& [key, value] : values->items())
        fetched_[key] = value.is_string() ? value.get<std::string>() : JsonText(value);
    info_ = {.status = FetchStatus::Success, .fetchTime = now};
    return true;
}

IRemoteConfig::FetchInfo PackagedRemoteConfig::Info() const {
    std::scoped_lock lock(mutex_);
    return info_;
}

void PackagedRemoteConfig::Activate() {
    std::scoped_lock lock(mutex_);
    active_ = fetched_;
}

std::string PackagedRemoteConfig::GetString(const std::string& key) const {
    std::scoped_lock lock(mutex_);
    const auto found = active_.find(key);
    return found == active_.end() ? std::string() : found->second;
}

bool PackagedRemoteConfig::GetBool(const std::string& key) const {
    const std::string value = GetString(key);
    return value == "1" || EqualsIgnoreCase(value, "true");
}

}  // namespace brisko
