// Everything that the server keeps of one player.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace brisko {

// Each Members function pairs a field with its JSON key, so a new field needs an entry there to be
// stored, and renaming a key cuts off the values in existing files.
struct Player {
    // One login. Like every credential, its tokens are kept only as digests.
    struct Session {
        std::string token;
        std::string refreshToken;
        int64_t expiresAtMs = 0;

        // Player's own defaulted comparison needs one in each nested type; without it, that
        // operator would be deleted.
        bool operator==(const Session&) const = default;
        void Members(auto&& member) {
            member("token", token);
            member("refreshToken", refreshToken);
            member("expiresAtMs", expiresAtMs);
        }
    };

    struct Save {
        std::string json;
        uint64_t version = 0;
        bool force = false;

        bool operator==(const Save&) const = default;
        void Members(auto&& member) {
            member("json", json);
            member("version", version);
            member("force", force);
        }
    };

    struct SignIn {
        uint32_t month = 0;  // yyyymm
        std::vector<uint32_t> dates;
        std::vector<uint32_t> madeUpDates;
        std::vector<std::string> openedGifts;

        bool operator==(const SignIn&) const = default;
        void Members(auto&& member) {
            member("month", month);
            member("dates", dates);
            member("madeUpDates", madeUpDates);
            member("openedGifts", openedGifts);
        }
    };

    struct Missions {
        uint32_t cycle = 0;
        std::map<std::string, uint32_t> statuses;

        bool operator==(const Missions&) const = default;
        void Members(auto&& member) {
            member("cycle", cycle);
            member("statuses", statuses);
        }
    };

    // Never 0 in a stored player: PlayerStore rejects a file with that id as damaged.
    uint64_t id = 0;
    // Its UTC day decides which prize table the wheel uses.
    int64_t createdAtMs = 0;
    std::vector<std::string> devices;
    std::map<std::string, std::string> accounts;  // "facebook", "apple" or "email" to the account's id
    std::vector<Session> sessions;
    // Having no save differs from having one with empty text and version 0.
    std::optional<Save> save;
    uint32_t coins = 0;
    // Unsigned, so code that takes one must first check for 0, as Spin does.
    uint32_t spinCoins = 0;
    SignIn signIn;
    Missions daily;
    Missions weekly;
    // The last day is included. If today is 20000, a new membership of 3 days gives max(0, 19999)
    // + 3 = 20002, which is today and two more days; one that already runs to 20005 moves to
    // 20008.
    int vipLastDay = 0;  // Days since 1970; 0 for one who never was a member.
    // The UTC day of the latest daily grant; ClaimGrant refuses a second one while this equals
    // today.
    int vipGrantDay = 0;
    bool hasUnreadReply = false;
    // The JSON views of messages.
    std::vector<Json> spins;
    std::vector<Json> mails;
    std::vector<Json> supportChat;
    Json personas;

    // Today counts as the first day of a new membership.
    void ExtendVip(int days, int today) { vipLastDay = std::max(vipLastDay, today - 1) + days; }

    // PlayerStore::Put relies on this to skip writing an unchanged player.
    bool operator==(const Player&) const = default;
    void Members(auto&& member) {
        member("id", id);
        member("createdAtMs", createdAtMs);
        member("devices", devices);
        member("accounts", accounts);
        member("sessions", sessions);
        member("save", save);
        member("coins", coins);
        member("spinCoins", spinCoins);
        member("signIn", signIn);
        member("daily", daily);
        member("weekly", weekly);
        member("vipLastDay", vipLastDay);
        member("vipGrantDay", vipGrantDay);
        member("hasUnreadReply", hasUnreadReply);
        member("spins", spins);
        member("mails", mails);
        member("supportChat", supportChat);
        member("personas", personas);
    }
};

}  // namespace brisko
