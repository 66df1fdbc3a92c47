// The mechanism of the feature tables: a JSON object of named sheets, each an array of rows.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/base/json.h"

namespace brisko::Config {

class IBaseConfigManger {
public:
    virtual ~IBaseConfigManger() = default;

    // The packaged copy's text.
    std::string LoadLocalJsonConfig() const;
    // Replaces the whole table, or nothing of it when the text is empty or does not parse.
    bool TryParse(std::string_view text);
    bool UsePackagedCopy() { return TryParse(LoadLocalJsonConfig()); }
    bool IsParsed() const { return parsed_; }

protected:
    explicit IBaseConfigManger(std::string_view resourcePath) : resourcePath_(resourcePath) {}

    // Throws JsonMismatch, and has then changed nothing.
    virtual void Replace(const Json& table) = 0;

private:
    std::string resourcePath_;
    bool parsed_ = false;
};

// A missing sheet is an empty one.
template <class Row>
std::vector<Row> ParseList(const Json& table, const std::string& sheet) {
    std::vector<Row> rows;
    if (table.contains(sheet)) ReadJson(table[sheet], rows);
    return rows;
}

// Of rows with the same key the later one wins.
template <class Row, class Key>
std::map<Key, Row> IndexBy(const std::vector<Row>& rows, Key Row::*key) {
    std::map<Key, Row> index;
    for (const Row& row : rows) index[row.*key] = row;
    return index;
}

// The manager of one table. `Sheets` holds its collections, with a `kPath` and a constructor from JSON.
template <class Sheets>
class ConfigTable : public Sheets, public IBaseConfigManger, public Singleton<ConfigTable<Sheets>> {
public:
    ConfigTable() : Sheets(Json::object()), IBaseConfigManger(Sheets::kPath) {}

private:
    void Replace(const Json& table) override { static_cast<Sheets&>(*this) = Sheets(table); }
};

}  // namespace brisko::Config
