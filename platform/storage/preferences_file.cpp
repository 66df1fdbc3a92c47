/*
 * Keeps the preferences in one SQLite table. Open reads the whole table into a map, and if the
 * file is damaged it moves it away and starts again with a new one. Write applies a batch of
 * changes in one transaction, where an empty value means that the key is removed. SQLite's result
 * codes are passed along inside, and Open turns the final one into a StartupError.
 */
#include "platform/storage/preferences_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/engine/engine.h"

namespace brisko {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure the statement stays null and the reason stays with the connection, where
    // sqlite3_errcode finds it.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // The length comes from SQLite, so text with a zero byte inside survives. SQLite gives a null
    // pointer for an empty value.
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferencesFile::Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        default:
            return ColumnBytes(row, column);
    }
}

struct Bind {
    sqlite3_stmt* statement;
    int index;
    // Removal has only the key to bind, so there is nothing to do for the second parameter.
    void operator()(std::monostate) const {}
    void operator()(int64_t value) const { sqlite3_bind_int64(statement, index, value); }
    void operator()(double value) const { sqlite3_bind_double(statement, index, value); }
    void operator()(const std::string& value) const {
        // SQLITE_STATIC makes no copy: the string must stay unchanged until the statement has run.
        sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

// A plain error here means a database that is not ours.
bool IsDamage(int result) {
    // Other failures, such as a locked file or a full disk, do not count, so Open throws and
    // leaves the file in place.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

void SetAside(const fs::path& path) {
    std::error_code error;
    std::string aside;
    // Finds the first free name: with `.damaged-1` taken, it is `.damaged-2`.
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.damaged-{}", path.string(), n);
    // The journal has to go along, or the new database would find the old one's beside it. Often
    // there is none, and that error is ignored.
    for (const char* suffix : {"-wal", ""}) fs::rename(path.string() + suffix, aside + suffix, error);
    Logging::Write(LogLevel::Error, "The preferences were damaged and are now in " + aside);
}

}  // namespace

void PreferencesFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

int PreferencesFile::Execute(const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

PreferencesFile::Values PreferencesFile::Open(const fs::path& path) {
    Values values;
    int result = Load(path, values);
    if (IsDamage(result)) {
        // Closed before the files are renamed. Load may have read some rows before it met the
        // damage, so those are dropped as well.
        database_.reset();
        values.clear();
        SetAside(path);
        result = Load(path, values);
    }
    if (result != SQLITE_OK)
        throw StartupError(fmt::format("can't open {}: {}", path.string(), sqlite3_errstr(result)));
    return values;
}

int PreferencesFile::Load(const fs::path& path, Values& values) {
    // It holds tokens, so it is private from the start; SQLite gives its journal the same mode.
    if (const int file = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600); file >= 0) ::close(file);

    sqlite3* database = nullptr;
    // Without SQLITE_OPEN_CREATE, SQLite can't make the file itself with wider permissions. An
    // empty file opens as an empty database.
    int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is checked, since SQLite usually gives a handle to close even when
    // opening fails.
    database_.reset(database);
    if (result != SQLITE_OK) return result;
    // Exclusive locking is set before WAL, so SQLite needs no shared-memory file next to the
    // journal. FULL syncs the journal at each commit. The value column has no type, so an integer,
    // a float and a text each come back as they were stored.
    result = Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    if (result != SQLITE_OK) return result;

    // Gives the single row "ok" for a sound file, and otherwise stops at the first problem.
    const Statement check = Prepare(database, "PRAGMA quick_check(1)");
    if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    if (ColumnBytes(check.get(), 0) != "ok") return SQLITE_CORRUPT;

    const Statement rows = Prepare(database, "SELECT key, value FROM preferences");
    if (!rows) return sqlite3_errcode(database);
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values[ColumnBytes(rows.get(), 0)] = ColumnValue(rows.get(), 1);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool PreferencesFile::Write(const Values& changes) {
    const Statement put = Prepare(database_.get(), "REPLACE INTO preferences VALUES (?, ?)");
    const Statement remove = Prepare(database_.get(), "DELETE FROM preferences WHERE key = ?");
    const auto apply = [&](const Values::value_type& change) {
        sqlite3_stmt* statement =
            std::holds_alternative<std::monostate>(change.second) ? remove.get() : put.get();
        Bind{statement, 1}(change.first);
        std::visit(Bind{statement, 2}, change.second);
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        // Makes the statement ready for the next change, whose values replace these.
        sqlite3_reset(statement);
        return done;
    };
    // Stops at the first change that fails, so COMMIT is reached only when each one was applied.
    if (Execute("BEGIN") == SQLITE_OK && std::ranges::all_of(changes, apply) &&
        Execute("COMMIT") == SQLITE_OK) {
        return true;
    }
    // The message is read before ROLLBACK, which would replace it.
    Logging::Write(LogLevel::Error,
                   fmt::format("Saving the preferences failed: {}", sqlite3_errmsg(database_.get())));
    Execute("ROLLBACK");
    return false;
}

}  // namespace brisko
