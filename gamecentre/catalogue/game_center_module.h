// The game catalogue as the backend reports it, and the recommendations that the games show.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/notify_manager.h"
#include "gamecentre/tables/recommend_config.h"
#include "gamehost/catalogue/game_version_info.h"
#include "proto/brisko_api.pb.h"
#include "proto/recommend.pb.h"
#include "protocol/messages.h"

namespace brisko {

struct RecommendInfo {
    std::string scheme;
    std::string name;
    std::string icon;

    void Members(auto&& member) {
        member("scheme", scheme);
        member("name", name);
        member("icon", icon);
    }
};

// What a hosted game is given, as JSON.
struct RecommendList {
    bool result = true;
    int64_t totalsecond = 0;
    std::optional<std::vector<RecommendInfo>> hotlist;
    std::optional<std::vector<RecommendInfo>> exitlist;
    std::optional<std::vector<Config::Recommend::RecommendTips>> tipsinterval;
    std::optional<std::vector<int>> bubbleinterval;

    void Members(auto&& member) {
        member("result", result);
        member("totalsecond", totalsecond);
        member("hotlist", hotlist);
        member("exitlist", exitlist);
        member("tipsinterval", tipsinterval);
        member("bubbleinterval", bubbleinterval);
    }
};

// Pointers into the catalogue last until the next one arrives.
class GameCenterModule : public BaseModule, public Singleton<GameCenterModule> {
public:
    static constexpr const char* GAME_LIST_SERVER_DATA_KEY = "GAME_LIST_SERVER_DATA_KEY";

    GameCenterModule() { NotifyManager::Instance().RegisterModule(*this); }

    // Falls back on the last good reply. With neither, the callback does not run.
    void RequestGameList(Action callback = {});
    bool LoadGameListFromLocal();
    void ParseGameListData(const pb::SGetGameList& reply);

    const GameVersionList& GameInfoList() const { return catalogue_; }
    bool FetchedRemoteData() const { return fetched_; }

    // Null for what the catalogue lacks, and while there is none.
    const GameVersionInfo* GetGameVersionInfo(std::string_view scheme) const;
    const DLCInfo* GetDLCInfo(std::string_view scheme, const std::string& dlcId) const;
    bool HasNewDLC(const std::string& scheme, const std::string& dlcId) const;

    // Of the player's unpacked games, in KiB.
    uint64_t GetTotalCacheSize() const;

    void RequestH5GameRecommendList(const std::string& scheme);
    void RequestRecommendList(pb::CGetRecommend::RecommendChannel channel, const std::string& scheme);
    // Its result is false until both of the game's lists have arrived.
    RecommendList GetRecommendList(const std::string& scheme) const;

private:
    using RecommendationsByGame = std::map<std::string, std::vector<RecommendInfo>>;

    GameVersionList catalogue_;
    bool fetched_ = false;
    RecommendationsByGame hot_, exit_;
};

}  // namespace brisko
