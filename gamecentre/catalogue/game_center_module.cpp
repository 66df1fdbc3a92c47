/*
 * Fetches the game catalogue, keeps a copy of the last reply in the preferences and answers
 * lookups from memory. RequestGameList feeds ParseGameListData from the backend or, if that fails,
 * from the saved copy. Recommendations are requested per game and channel and are matched against
 * the catalogue as they arrive, so the catalogue should be there first. GetRecommendList then
 * joins both channels with the play time and the configured intervals.
 */
#include "gamecentre/catalogue/game_center_module.h"

#include <algorithm>

#include "framework/core/debug_util.h"
#include "framework/data/game_data.h"
#include "framework/device/device_helper.h"
#include "gamehost/catalogue/game_helper.h"
#include "gamehost/launch/zip_wrapper.h"
#include "platform/storage/preferences.h"
#include "protocol/codec.h"
#include "protocol/json_view.h"
#include "protocol/names.h"
#include "session/api/api_manager.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

int64_t PlaySeconds(const std::string& scheme) {
    // A game without an entry counts as 0 seconds.
    return StorageManager::Instance().GetStorage<StorageBrisko>().PlayTimeTotalSecondsDict.GetOr(scheme, 0);
}

void WarnOfFailure(std::string_view list, pb::ErrorCode code, const std::string& message,
                   const pb::Message* reply) {
    DebugUtil::LogWarning("请求{}错误 error code : {}, string : {}, message : {}", list, MemberName(code),
                          message, reply ? ToString(*reply) : "");
}

}  // namespace

void GameCenterModule::RequestGameList(Action callback) {
    const auto succeed = [this, callback] {
        // Set before the callback runs, because GetGameVersionInfo returns null until then. A
        // catalogue from the saved copy sets it too.
        fetched_ = true;
        if (callback) callback();
    };
    pb::CGetGameList request;
    request.set_device_id(DeviceHelper::GetDeviceId());
    APIManager::Instance().Send<pb::SGetGameList>(
        request, Guard([this, succeed](const pb::SGetGameList& reply) {
            ParseGameListData(reply);
            // The whole reply is saved as JSON, for LoadGameListFromLocal to read when a later
            // request fails.
            Prefs().SetString(GAME_LIST_SERVER_DATA_KEY, JsonText(ToJsonView(reply)));
            succeed();
        }),
        Guard([this, succeed](pb::ErrorCode code, const std::string& message, const pb::Message* reply) {
            // The error is logged only if there is no usable saved copy either.
            LoadGameListFromLocal() ? succeed() : WarnOfFailure("GameList", code, message, reply);
        }));
}

// Replaces the catalogue only once the saved text has been read in full. It leaves fetched_ alone,
// so lookups by scheme work only after RequestGameList has succeeded.
bool GameCenterModule::LoadGameListFromLocal() {
    if (!Prefs().HasKey(GAME_LIST_SERVER_DATA_KEY)) return false;
    // Stands for the case where ParseJson fails and FromJsonView never runs to give its own
    // reason.
    std::string error = "not JSON";
    const auto view = ParseJson(Prefs().GetString(GAME_LIST_SERVER_DATA_KEY));
    const auto reply = view ? FromJsonView<pb::SGetGameList>(*view, &error) : std::nullopt;
    if (!reply) {
        DebugUtil::LogError("本地已缓存GameList格式错误 : {}", error);
        return false;
    }
    ParseGameListData(*reply);
    return true;
}

void GameCenterModule::ParseGameListData(const pb::SGetGameList& reply) {
    GameVersionList fresh;
    for (const pb::GameInfo& game : reply.game_list())
        fresh.gameList.push_back(GameHelper::ParseGameVersionInfo(game));
    // Highest sort value first, and equal ones stay in the order of the reply: 5, 9, 5 becomes 9,
    // 5, 5 with the two fives not swapped.
    std::ranges::stable_sort(fresh.gameList, std::greater(), &GameVersionInfo::sort);
    fresh.foryou.assign(reply.recommend_list().begin(), reply.recommend_list().end());
    // The new list is built aside and moved in whole, which ends the life of pointers handed out
    // before.
    catalogue_ = std::move(fresh);
}

const GameVersionInfo* GameCenterModule::GetGameVersionInfo(std::string_view scheme) const {
    return fetched_ ? catalogue_.FindByScheme(scheme) : nullptr;
}

const DLCInfo* GameCenterModule::GetDLCInfo(std::string_view scheme, const std::string& dlcId) const {
    const GameVersionInfo* game = GetGameVersionInfo(scheme);
    return game && game->dlcList.contains(dlcId) ? &game->dlcList.at(dlcId) : nullptr;
}

bool GameCenterModule::HasNewDLC(const std::string& scheme, const std::string& dlcId) const {
    const DLCInfo* content = GetDLCInfo(scheme, dlcId);
    // Content that the catalogue lacks is never new; otherwise a checksum that differs from the
    // unpacked one makes it so.
    return content &&
           content->md5 != VersionManager::Instance().GetUnzipedDLCMD5(DLCFileName(scheme, content->id));
}

uint64_t GameCenterModule::GetTotalCacheSize() const {
    uint64_t total = 0;
    for (const uint64_t id : GameData::Instance().LocalData().myGameList) {
        // Looks in the version manager's list, not in catalogue_, so this does not depend on a
        // fetched catalogue. Games that are unknown there or not unpacked add nothing.
        const GameVersionInfo* game = VersionManager::Instance().GameVersions().FindById(id);
        if (game && ZipWrapper::GetGameState(*game) == ZipState::Unzipped) total += game->size;
    }
    return total;
}

void GameCenterModule::RequestH5GameRecommendList(const std::string& scheme) {
    // Both channels are needed, as GetRecommendList reports no result until each has been
    // answered.
    RequestRecommendList(pb::CGetRecommend::HOT_BALL, scheme);
    RequestRecommendList(pb::CGetRecommend::CLOSE_WINDOW, scheme);
}

void GameCenterModule::RequestRecommendList(pb::CGetRecommend::RecommendChannel channel,
                                            const std::string& scheme) {
    pb::CGetRecommend request;
    request.set_recommend_channel(channel);
    request.set_current_sub_game_scheme(scheme);
    request.set_sub_game_play_time_total_seconds(PlaySeconds(scheme));
    APIManager::Instance().Send<pb::SGetRecommend>(
        request, Guard([this, channel, scheme](const pb::SGetRecommend& reply) {
            std::vector<RecommendInfo> games;
            for (const std::string& recommended : reply.sub_game_schemes()) {
                // Games missing from the catalogue are dropped. If none is left, the empty list is
                // still stored and counts as arrived. A failed request stores nothing, so an
                // earlier list stays in use.
                if (const auto* game = GetGameVersionInfo(recommended))
                    games.push_back({recommended, game->name, game->icon});
            }
            (channel == pb::CGetRecommend::HOT_BALL ? hot_ : exit_)[scheme] = std::move(games);
        }),
        std::bind_front(WarnOfFailure, "RecommendList"));
}

RecommendList GameCenterModule::GetRecommendList(const std::string& scheme) const {
    // Tests for an entry, not for its content, so two empty lists still give a result.
    if (!hot_.contains(scheme) || !exit_.contains(scheme)) return {.result = false};
    const auto& table = Config::Recommend::RecommendConfigManager::Instance();
    // The play time is read now, not when the lists were requested. The tips are left unset unless
    // their table was parsed.
    return {.totalsecond = PlaySeconds(scheme),
            .hotlist = hot_.at(scheme),
            .exitlist = exit_.at(scheme),
            .tipsinterval = table.IsParsed() ? std::optional(table.RecommendTipsList) : std::nullopt,
            .bubbleinterval = table.BubbleTimeList};
}

}  // namespace brisko
