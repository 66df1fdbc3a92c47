// The key-value store for small values that outlast the process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/files.h"

namespace brisko {

// Reads come from memory. The changes of one frame reach the disk together or not at all, written
// behind the frame by a thread of the store's own. Safe on any thread.
class Preferences {
public:
    // A damaged file is set aside under another name. Throws StartupError when none can be made.
    explicit Preferences(const fs::path& file);
    // Saves.
    ~Preferences();

    // A missing key, or one that holds another type, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    double GetFloat(std::string_view key, double fallback = 0) const;
    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, double value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands the changes so far to the writer, without waiting. The engine does this after every frame.
    void Commit();
    // Returns once everything is on disk; false when it could not be written, and will be tried again.
    bool Save();

private:
    class Store;
    std::unique_ptr<Store> store_;
};

// The current engine's store.
Preferences& Prefs();

}  // namespace brisko
