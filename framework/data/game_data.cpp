/*
 * Keeps two records as JSON text in the preferences store: a general one under a fixed key and one
 * whose key is built from the player id. The getters load a record into memory on first use and
 * then hand out references to that copy. Changes made through those references reach the store
 * only when a save follows.
 */
#include "framework/data/game_data.h"

#include "framework/collections/collection_extensions.h"
#include "framework/ports.h"
#include "framework/ui/context_pattern.h"
#include "platform/base/json.h"
#include "platform/storage/preferences.h"

namespace brisko {
namespace {

using Adaptix::DictionaryExtensions::GetValue;

// Hands the record back, so that a caller can write a new record and keep it in one expression.
template <class Record>
Record Stored(std::string_view key, Record record) {
    Prefs().SetString(key, JsonText(WriteJson(record)));
    return record;
}

template <class Record>
Record LoadOrCreate(std::string_view key) {
    auto loaded = ParseJsonAs<Record>(Prefs().GetString(key));
    return loaded ? std::move(*loaded) : Stored(key, Record());
}

}  // namespace

std::string GeneralLocalDataItem::AccountData::GetAccountName() const {
    for (const auto& candidate : {name, email, mobile}) {
        if (candidate && !candidate->empty()) return *candidate;
    }
    return {};
}

void GeneralLocalDataItem::AddContextShowCount(std::type_index contextClass, UIType layer) {
    if (layer != UIType::Page && layer != UIType::SpecialDialog && layer != UIType::Dialog) return;
    ++uiStatistics_[contextClass];
    GameData::Instance().SaveGeneralData();
}

int GeneralLocalDataItem::ContextShowCount(std::type_index contextClass) const {
    return GetValue(uiStatistics_, contextClass);
}

void GeneralLocalDataItem::ClearLastLoginUser() {
    // std::exchange empties the account, token included, and the name is read from the old value.
    // An account without a usable name leaves an empty string here, not nullopt.
    lastLoginAccountName = std::exchange(account, {}).GetAccountName();
    lastLoginUserId = 0;
}

int UserLocalDataItem::GetEnterGameTimes(uint64_t gameId) const {
    return enterGameTimes_ ? GetValue(*enterGameTimes_, gameId) : 0;
}

void UserLocalDataItem::OnEnterGame(uint64_t gameId) {
    if (!enterGameTimes_) enterGameTimes_.emplace();
    // A game not yet in the map starts at 0, so its first launch counts as 1.
    ++(*enterGameTimes_)[gameId];
}

GeneralLocalDataItem& GameData::GeneralLocalData() {
    if (!generalData_) generalData_ = LoadOrCreate<GeneralLocalDataItem>(kGeneralDataKey);
    return *generalData_;
}

void GameData::InitGeneralData() { generalData_ = Stored(kGeneralDataKey, GeneralLocalDataItem()); }

void GameData::SaveGeneralData() { Stored(kGeneralDataKey, GeneralLocalData()); }

UserLocalDataItem& GameData::LocalData() {
    // userKey_ starts empty and a key never is, so the first call loads. A change of player
    // overwrites the same object, so Save must come before the change or unsaved edits are lost.
    if (const std::string key = GetPrefsKey(); key != userKey_) {
        userKey_ = key;
        userLocalData_ = LoadOrCreate<UserLocalDataItem>(key);
    }
    return userLocalData_;
}

void GameData::InitUserLocalData() {
    userKey_ = GetPrefsKey();
    userLocalData_ = Stored(userKey_, UserLocalDataItem());
}

void GameData::Save() {
    // Under the key that it came from, even if another player has logged in since.
    if (!userKey_.empty()) Stored(userKey_, userLocalData_);
}

std::string GameData::GetPrefsKey() const {
    const ICommonStorage* storage = ICommonStorage::IfReady();
    // Until the storage is ready the id is 0, giving "brisko_pid_0"; once a player 7 is known, the
    // key becomes "brisko_pid_7" and LocalData switches records.
    return fmt::format("brisko_pid_{0}", storage ? storage->PlayerId() : 0);
}

void GameData::DeleteAllData() { Prefs().DeleteAll(); }

}  // namespace brisko
