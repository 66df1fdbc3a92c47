#include "session/api/api_config.h"

#include <stdexcept>
#include <string>

namespace brisko {
namespace {

constexpr APIRoute kBaseRoutes[] = {
    {"CHeartBeat", {.uri = "/api/heart_beat", .method = "GET"}},
    {"CGetConfig", {.uri = "/client_config", .method = "GET", .scheme = "http", .ignoreAuth = true}},
    {"CSendEvents", {.uri = "/bi", .gzip = true, .ignoreAuth = true}},
    {"CLogin", {.uri = "/api/account/login", .timeout = 20, .ignoreAuth = true}},
    {"CBindFacebook", {.uri = "/api/account/facebook", .timeout = 20}},
    {"CUnbindFacebook", {.uri = "/api/account/facebook/logout"}},
    {"CBindEmail", {.uri = "/api/account/email"}},
    {"CUnbindEmail", {.uri = "/api/account/email/logout"}},
    {"CBindApple", {.uri = "/api/account/apple"}},
    {"CUnbindApple", {.uri = "/api/account/apple/logout"}},
    {"CInviteFinished", {.uri = "/api/account/invite_finished"}},
    {"CListInvited", {.uri = "/api/account/list_invited", .method = "GET"}},
    {"CBindFirebase", {.uri = "/api/account/bind_firebase"}},
    {"CGetPlayerProperties", {.uri = "/api/account/player_properties", .method = "GET"}},
    {"CCheckDeleteAccount", {.uri = "/api/account/check_delete", .method = "GET"}},
    {"CDeleteAccount", {.uri = "/api/account/confirm_delete"}},
    {"CGetProfile", {.uri = "/api/profile", .method = "GET"}},
    {"CCreateProfile", {.uri = "/api/profile", .timeout = 20, .gzip = true}},
    {"CUpdateProfile", {.uri = "/api/profile", .method = "PUT", .gzip = true}},
    {"CSendUserComplainMessage", {.uri = "/api/user_complain"}},
    {"CListUserComplainMessage", {.uri = "/api/user_complain", .method = "GET"}},
    {"CCheckUserComplainMessage", {.uri = "/api/user_complain/check", .method = "GET"}},
    {"CAutoSendUserComplainMessage", {.uri = "/api/user_complain/auto"}},
    {"CListMail", {.uri = "/api/mail", .method = "GET"}},
    {"CClaimMail", {.uri = "/api/mail/claim"}},
    {"CCheckClaimMail", {.uri = "/api/mail/check_claim"}},
    {"CCheckClaimMails", {.uri = "/api/mail/mul_check_claim"}},
    {"CListGifts", {.uri = "/api/gift", .method = "GET"}},
    {"CSendGifts", {.uri = "/api/gift/send"}},
    {"CClaimGifts", {.uri = "/api/gift/claim"}},
    {"CAskGifts", {.uri = "/api/gift/ask"}},
    {"CReplyGifts", {.uri = "/api/gift/reply"}},
    {"CClaimCoupon", {.uri = "/api/coupon/claim"}},
    {"CGetAdMediationConfigs", {.uri = "/api/ad_mediation", .method = "GET"}},
    {"CGetActivities", {.uri = "/api/activity", .method = "GET"}},
    {"CGetResActivities", {.uri = "/api/activity/res_activity", .method = "GET"}},
    {"CGetActivityTimes", {.uri = "/api/activity/time_activity", .method = "GET"}},
    {"CListAnnouncements", {.uri = "/announcement", .method = "GET", .ignoreAuth = true}},
    {"CUploadFile", {.uri = "/api/helpers/upload_file", .timeout = 30, .gzip = true}},
    {"CGetBundles", {.uri = "/api/bundle_activity", .method = "GET"}},
    {"CGetResBundles", {.uri = "/api/bundle_activity/res_bundles", .method = "GET"}},
    {"CGetNewResBundles", {.uri = "/api/bundle_activity/new_res_bundles", .method = "GET"}},
    {"CGetTestGroups", {.uri = "/api/account/test_groups", .method = "GET", .timeout = 60}},
    {"CGetSegmentationConfig", {.uri = "/api/segmentation_config", .method = "GET"}},
};

constexpr APIRoute kBriskoRoutes[] = {
    {"CGetGameList", {.uri = "/sub_game/list", .method = "GET", .ignoreAuth = true}},
    {"CGetBag", {.uri = "/api/brisko/bag/get_bag", .method = "GET"}},
    {"CUseBriskoCoin", {.uri = "/api/brisko/bag/use_brisko_coin"}},
    {"CSignIn", {.uri = "/api/brisko/sign_in/sign_in"}},
    {"CSignInMakeUp", {.uri = "/api/brisko/sign_in/make_up"}},
    {"CGetSignInDays", {.uri = "/api/brisko/sign_in/get_sign_in_days", .method = "GET"}},
    {"CGetSignInGiftList", {.uri = "/api/brisko/sign_in/get_sign_in_gift_list", .method = "GET"}},
    {"COpenSignInGift", {.uri = "/api/brisko/sign_in/open_sign_in_gift"}},
    {"CGetMissionList", {.uri = "/api/brisko/mission/get_mission_list", .method = "GET"}},
    {"CMissionComplete", {.uri = "/api/brisko/mission/complete"}},
    {"COpenMissionGift", {.uri = "/api/brisko/mission/open_mission_gift"}},
    {"CGetVipStatus", {.uri = "/api/brisko/vip/get_vip_status", .method = "GET"}},
    {"CGetPerDayBriskoCoin", {.uri = "/api/brisko/vip/get_per_day_brisko_coin"}},
    {"CSubGameGiveReward", {.uri = "/api/brisko/sub_game_reward/give_reward"}},
    {"CGetDisplayName", {.uri = "/api/brisko/spin/get_display_name", .method = "GET"}},
    {"CReportShowAds", {.uri = "/api/brisko/spin/report_show_ads"}},
    {"CSpin", {.uri = "/api/brisko/spin/spin"}},
    {"CGetSpinRecord", {.uri = "/api/brisko/spin/get_spin_record", .method = "GET"}},
    {"CGetRecommend", {.uri = "/api/brisko/recommend/get_recommend", .method = "GET"}},
};

constexpr APIRoute kLeaderboardRoutes[] = {
    {"CListLeaderboard", {.uri = "/api/leaderboard", .method = "GET"}},
    {"CGetLeaderboardMeInfo", {.uri = "/api/leaderboard/me", .method = "GET"}},
    {"CListLeaderboardFriends", {.uri = "/api/leaderboard/friends", .method = "GET"}},
    {"CUpdateLeaderboard", {.uri = "/api/leaderboard"}},
};

constexpr APIRoute kPersonasRoutes[] = {
    {"CGetPersonas", {.uri = "/api/personas", .method = "GET"}},
    {"CUpdatePersonas", {.uri = "/api/personas"}},
};

struct RouteSet {
    std::string_view name;
    std::span<const APIRoute> routes;
};

constexpr RouteSet kRouteSets[] = {
    {"BriskoAPIConfig", kBriskoRoutes},
    {"LeaderboardAPIConfig", kLeaderboardRoutes},
    {"PersonasAPIConfig", kPersonasRoutes},
};

}  // namespace

APIConfig::APIConfig(std::string_view setName) {
    Load(kBaseRoutes);
    for (const RouteSet& set : kRouteSets) {
        if (setName.empty() || setName == set.name) Load(set.routes);
    }
}

void APIConfig::Load(std::span<const APIRoute> routes) {
    for (const auto& [request, entry] : routes) {
        if (!entries_.emplace(request, entry).second) {
            throw std::invalid_argument("a second route for " + std::string(request));
        }
    }
}

const APIEntry* APIConfig::Find(std::string_view request) const {
    const auto found = entries_.find(request);
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace brisko
