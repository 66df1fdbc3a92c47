// A sample controller, which shows what the file server can answer. The shipped scene sets none.
#pragma once

#include <string>
#include <vector>

#include "framework/core/debug_util.h"
#include "gamehost/fileserver/http_controller.h"

namespace brisko {

class TestController : public HttpController {
public:
    struct ReturnResult {
        std::string msg;
        int code = 0;

        void Members(auto&& member) {
            member("msg", msg);
            member("code", code);
        }
    };

    TestController() {
        Offer("SimpleMethod", [] { DebugUtil::Log("Cool, fire via http connect"); });
        Offer("SimpleStringMethod", [] { return std::vector<std::string>{"result", "result2"}; });
        Offer("SimpleIntMethod", [] { return std::vector{1, 2}; });
        Offer("CustomObjectReturnMethod", [] { return ReturnResult{"testing", 1}; });
        Offer(
            "CustomObjectReturnMethodWithQuery",
            [](int code, const std::string& msg) {
                return ReturnResult{msg, code};
            },
            "code", "msg");
    }
};

}  // namespace brisko
