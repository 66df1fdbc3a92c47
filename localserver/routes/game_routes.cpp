// The catalogue, its recommendations, and the wallet that games spend from.
#include "localserver/api/route.h"
#include "proto/recommend.pb.h"

namespace brisko {
namespace {

pb::ErrorCode GetGameList(Call& call, const pb::CGetGameList&, pb::SGetGameList& answer) {
    answer = call.backend.catalogue.List(call.backend.resourceUrl);
    return pb::SUCCESS;
}

// Both channels offer every other game of the "for you" row.
pb::ErrorCode GetRecommend(Call& call, const pb::CGetRecommend& request, pb::SGetRecommend& answer) {
    // The outer loop runs over the recommended ids, so the answer keeps the row's order and not
    // the catalogue's. With a row of 3, 1 and game 3 as the current one, only the scheme of game 1
    // is given. An id without a listed game adds nothing.
    const pb::SGetGameList list = call.backend.catalogue.List(call.backend.resourceUrl);
    for (const uint64_t id : list.recommend_list()) {
        for (const pb::GameInfo& game : list.game_list()) {
            if (game.id() == id && game.scheme() != request.current_sub_game_scheme())
                answer.add_sub_game_schemes(game.scheme());
        }
    }
    return pb::SUCCESS;
}

pb::ErrorCode GetBag(Call& call, const pb::CGetBag&, pb::SGetBag& answer) {
    // A payment of nothing, made for the bag that it fills in.
    call.Pay(0, 0, *answer.mutable_bag());
    return pb::SUCCESS;
}

pb::ErrorCode UseCoins(Call& call, const pb::CUseBriskoCoin& request, pb::SUseBriskoCoin& answer) {
    // With 100 coins, spending 30 leaves 70, while 101 is refused and leaves 100. The bag is
    // filled in either way, so a refusal also tells the app its real balance.
    const bool affordable = request.count() <= call.player.coins;
    if (affordable) call.player.coins -= request.count();
    call.Pay(0, 0, *answer.mutable_bag());
    return affordable ? pb::SUCCESS : pb::HOME_MASTER_NOT_ENOUGH_ERROR;
}

}  // namespace

Routes GameRoutes() {
    return {
        {"GET", "/sub_game/list", GetGameList},
        {"GET", "/api/brisko/recommend/get_recommend", GetRecommend},
        {"GET", "/api/brisko/bag/get_bag", GetBag},
        {"POST", "/api/brisko/bag/use_brisko_coin", UseCoins},
    };
}

}  // namespace brisko
