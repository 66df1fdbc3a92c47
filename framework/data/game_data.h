// The two small records that stay on the device, outside the cloud save: one for all, one per player.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/ui/context_pattern.h"

namespace brisko {

class GeneralLocalDataItem {
public:
    struct AccountData {
        std::optional<std::string> email, ext, mobile, name, token, uid;
        bool isEmailVerify = false;
        bool isRealNameVerify = false;

        // The first of name, e-mail address and mobile number that is not empty.
        std::string GetAccountName() const;

        void Members(auto&& member) {
            member("email", email);
            member("ext", ext);
            member("isEmailVerify", isEmailVerify);
            member("isRealNameVerify", isRealNameVerify);
            member("mobile", mobile);
            member("name", name);
            member("token", token);
            member("uid", uid);
        }
    };

    // Counts one showing of a page or dialog, for this run only, and saves the general record.
    void AddContextShowCount(std::type_index contextClass, UIType layer);
    int ContextShowCount(std::type_index contextClass) const;
    // Keeps only the account's name. Does not save.
    void ClearLastLoginUser();

    void Members(auto&& member) {
        member("Account", account);
        member("LastLoginAccountName", lastLoginAccountName);
        member("LastLoginUserId", lastLoginUserId);
    }

    AccountData account;
    std::optional<std::string> lastLoginAccountName;
    int lastLoginUserId = 0;

private:
    std::map<std::type_index, int> uiStatistics_;
};

class UserLocalDataItem {
public:
    int GetEnterGameTimes(uint64_t gameId) const;
    // Does not save.
    void OnEnterGame(uint64_t gameId);

    void Members(auto&& member) {
        member("_enterGameTimes", enterGameTimes_);
        member("MyGameList", myGameList);
    }

    // In the order of first launch, each game once.
    std::vector<uint64_t> myGameList;

private:
    std::optional<std::map<uint64_t, int>> enterGameTimes_;
};

// Records load on first use; one that is missing or does not parse starts afresh.
class GameData : public Singleton<GameData> {
public:
    static constexpr const char* kGeneralDataKey = "GENERAL_DATA";

    // True the first time that it is asked in a run.
    bool FirstLoginTotay() { return std::exchange(firstLoginTotay_, false); }

    GeneralLocalDataItem& GeneralLocalData();
    void InitGeneralData();
    void SaveGeneralData();

    // The record of the player who is logged in now, so do not keep the reference.
    UserLocalDataItem& LocalData();
    void InitUserLocalData();
    void Save();
    std::string GetPrefsKey() const;

    // Empties the whole preferences store.
    static void DeleteAllData();

private:
    std::optional<GeneralLocalDataItem> generalData_;
    UserLocalDataItem userLocalData_;
    // Whose record that is; empty before the first is loaded.
    std::string userKey_;
    bool firstLoginTotay_ = true;
};

}  // namespace brisko
