/*
 * Answers reads from `values_` and lets a thread of its own carry changes to the file. A change
 * goes into `thisFrame_`, Commit or Save moves it to `unwritten_`, and the writer takes that as
 * one batch. The three counters number the requests, so that Save can tell when its own has been
 * tried and whether it succeeded. After the constructor has opened the file, only the writer uses
 * it.
 */
#include "platform/storage/preferences.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/storage/preferences_file.h"

namespace brisko {

class Preferences::Store {
public:
    using Value = PreferencesFile::Value;
    using Values = PreferencesFile::Values;

    explicit Store(const fs::path& path)
        : values_(file_.Open(path)), writer_([this](std::stop_token stop) { Serve(stop); }) {}

    template <class T>
    T Get(std::string_view key, T fallback) {
        std::scoped_lock lock(mutex_);
        const auto found = values_.find(key);
        // The type must match exactly: a key set with SetInt gives GetFloat its fallback.
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    bool Has(std::string_view key) {
        std::scoped_lock lock(mutex_);
        return values_.contains(key);
    }

    void Set(std::string_view key, Value value) {
        // Copied and released outside the lock: a large value from a worker must not hold up the frame.
        Value copy = value;
        std::scoped_lock lock(mutex_);
        Value& held = values_[std::string(key)];
        if (held == value) return;
        // The old value leaves in `copy`, which was declared before the lock and so is freed after
        // the unlock.
        held.swap(copy);
        thisFrame_[std::string(key)] = std::move(value);
    }

    void Delete(std::string_view key) {
        std::scoped_lock lock(mutex_);
        // An empty value marks the key for removal from the file. A key that isn't held leaves no
        // mark.
        if (values_.erase(std::string(key))) thisFrame_[std::string(key)] = {};
    }

    void DeleteAll() {
        std::scoped_lock lock(mutex_);
        for (const auto& [key, value] : std::exchange(values_, {})) thisFrame_[key] = {};
    }

    void Commit() {
        std::scoped_lock lock(mutex_);
        if (!thisFrame_.empty()) RequestWrite();
    }

    bool Save() {
        std::unique_lock lock(mutex_);
        // Asked for even without new changes, since earlier ones may still be waiting or have
        // failed. If this is request 5, the wait ends once `attempted_` reaches 5; a `written_`
        // still at 3 then means failure.
        const uint64_t request = RequestWrite();
        changed_.wait(lock, [&] { return attempted_ >= request; });
        return written_ >= request;
    }

private:
    static constexpr auto kRetryPause = std::chrono::seconds(2);

    uint64_t RequestWrite() {
        // merge() leaves out the keys that are already there, so the newer values win.
        thisFrame_.merge(unwritten_);
        unwritten_ = std::exchange(thisFrame_, {});
        changed_.notify_all();
        return ++requested_;
    }

    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            // Wakes for a new request or a stop, and otherwise after the pause, which is what
            // retries a failed batch.
            changed_.wait_for(lock, stop, kRetryPause, [&] { return requested_ > attempted_; });
            // Taken under the same lock as the batch, so the batch holds the changes of every
            // request up to this number.
            const uint64_t request = requested_;
            Values batch = std::exchange(unwritten_, {});
            // Reads and changes go on while the disk is busy.
            lock.unlock();
            const bool done = batch.empty() || file_.Write(batch);
            lock.lock();
            if (done) {
                written_ = request;
            } else {
                // Changes handed over during the write are newer, and merge() keeps them over the
                // failed ones.
                unwritten_.merge(batch);
            }
            // Advances on failure too, or Save would wait until a write succeeded.
            attempted_ = request;
            changed_.notify_all();
        }
    }

    PreferencesFile file_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    Values values_, thisFrame_, unwritten_;
    uint64_t requested_ = 0, attempted_ = 0, written_ = 0;
    // Declared last: it starts once the other members exist, and is stopped and joined before they
    // are destroyed.
    std::jthread writer_;
};

Preferences::Preferences(const fs::path& file) : store_(std::make_unique<Store>(file)) {}
// Saves first, because a stopped writer may leave its loop without taking the last changes.
Preferences::~Preferences() { Save(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return store_->Get(key, std::string(fallback));
}

int64_t Preferences::GetInt(std::string_view key, int64_t fallback) const {
    return store_->Get(key, fallback);
}
double Preferences::GetFloat(std::string_view key, double fallback) const {
    return store_->Get(key, fallback);
}
bool Preferences::HasKey(std::string_view key) const { return store_->Has(key); }
void Preferences::SetString(std::string_view key, std::string value) { store_->Set(key, std::move(value)); }
void Preferences::SetInt(std::string_view key, int64_t value) { store_->Set(key, value); }
void Preferences::SetFloat(std::string_view key, double value) { store_->Set(key, value); }
void Preferences::DeleteKey(std::string_view key) { store_->Delete(key); }
void Preferences::DeleteAll() { store_->DeleteAll(); }
void Preferences::Commit() { store_->Commit(); }
bool Preferences::Save() { return store_->Save(); }

Preferences& Prefs() { return Engine::Current().Prefs(); }

}  // namespace brisko
