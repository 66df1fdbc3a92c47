// A route of the API: where a request type arrives, and the function that answers it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/state/backend.h"
#include "localserver/state/calendar.h"
#include "proto/error_code.pb.h"
#include "protocol/codec.h"

namespace brisko {

struct Call {
    Backend& backend;
    // A copy that is stored only on success, so a refusal changes nothing. Its id is 0 without a login.
    Player player;
    const int64_t nowMs;
    const int today = DayOf(nowMs);

    // Pays the player, and puts the new totals into `answer`.
    void Pay(uint32_t coins, uint32_t spinCoins, auto& answer) {
        answer.set_brisko_coin(player.coins += coins);
        answer.set_spin_coin(player.spinCoins += spinCoins);
    }
};

struct Route {
    template <class Request, class Answer>
    Route(std::string_view method, std::string_view path,
          pb::ErrorCode (*handler)(Call&, const Request&, Answer&))
        : name(Request::descriptor()->name()),
          method(method),
          path(path),
          handle([handler](Call& call, std::string_view requestBytes, std::string& answerBytes) {
              const auto request = Decode<Request>(requestBytes);
              if (!request) return pb::PARAMETER_ERROR;
              Answer answer;
              const pb::ErrorCode code = handler(call, *request, answer);
              answerBytes = Encode(answer);
              return code;
          }) {}

    bool NeedsLogin() const { return path.starts_with("/api/") && name != "CLogin"; }

    std::string name;
    std::string_view method;
    std::string_view path;
    std::function<pb::ErrorCode(Call&, std::string_view request, std::string& answer)> handle;
};

using Routes = std::vector<Route>;

Routes AllRoutes();

// One for each file in routes/.
Routes AccountRoutes();
Routes AnalyticsRoutes();
Routes ConfigurationRoutes();
Routes GameRoutes();
Routes InboxRoutes();
Routes MissionRoutes();
Routes ProfileRoutes();
Routes SignInRoutes();
Routes WheelAndVipRoutes();

}  // namespace brisko
