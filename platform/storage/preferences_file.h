// The SQLite database under the preferences store.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/base/files.h"

struct sqlite3;

namespace brisko {

class PreferencesFile {
public:
    // In a change, the empty alternative deletes the key.
    using Value = std::variant<std::monostate, std::string, int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Opens or creates the file and gives all that it holds.
    Values Open(const fs::path& path);
    // One transaction, on disk when this returns true.
    bool Write(const Values& changes);

private:
    int Load(const fs::path& path, Values& values);
    int Execute(const char* sql);

    struct Close {
        void operator()(sqlite3* database) const;
    };
    std::unique_ptr<sqlite3, Close> database_;
};

}  // namespace brisko
