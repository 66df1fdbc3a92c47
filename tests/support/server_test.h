// An engine whose settings point at a local server of its own.
#pragma once

#include <string_view>

#include "localserver/local_server.h"
#include "protocol/codec.h"
#include "tests/support/engine_test.h"

namespace brisko {

// The server reads the test's clock, and lives on when the engine is restarted.
class ServerTest : public virtual EngineTest {
protected:
    ServerTest() {
        Set("API_Server_URL_Beta", server.Url());
        Set("Res_Server_URL_Beta", server.ResourceUrl());
        Set("FileServerPort", 0);
    }

    // Runs until `count` requests for `route` have reached the server, counted from the test's start.
    [[nodiscard]] bool RunUntilServerHas(std::string_view route, size_t count = 1) {
        return RunUntil([&] { return server.Count(route) >= count; });
    }

    // The requests of that type that have arrived, oldest first.
    template <class Request>
    std::vector<Request> Received() const {
        std::vector<Request> messages;
        for (const LoggedRequest& request : server.Requests(Request::descriptor()->name()))
            messages.push_back(Decode<Request>(request.body).value());
        return messages;
    }

    LocalServer server{{.dataFolder = temp / "server", .clock = clock}};
};

}  // namespace brisko
