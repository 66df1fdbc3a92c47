// The API's wire: finds the route, deciphers the request, checks the token, and wraps the answer.
#pragma once

#include "localserver/api/fault.h"
#include "localserver/api/route.h"

namespace brisko {

class ApiServer {
public:
    explicit ApiServer(Backend& backend) : backend_(backend) {}

    // The request with its name and plain body; without a name if no route takes it.
    LoggedRequest Open(const HttpIncoming& incoming) const;
    HttpReply Answer(const LoggedRequest& request, int64_t nowMs);
    HttpReply Wrap(const LoggedRequest& request, int64_t nowMs, int code, std::string body = {},
                   std::string message = {}) const;

private:
    pb::ErrorCode Run(const LoggedRequest& request, int64_t nowMs, std::string& answer);

    Backend& backend_;
    const Routes routes_ = AllRoutes();
};

}  // namespace brisko
