// Talks to the local server as a client would, byte for byte, without the app's request engine.
#pragma once

#include <string>

#include "localserver/api/route.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/crypto/gzip.h"
#include "platform/crypto/rc4.h"
#include "platform/net/http_client.h"
#include "proto/account.pb.h"
#include "protocol/json_view.h"
#include "tests/support/server_test.h"

namespace brisko {

// Gives tests a small client: ToHttp() turns a message into an encrypted request, Fetch() sends
// it, Code() keeps the response and returns its result code, and Answer() decodes what was kept.
// Ask() joins these for requests that must succeed. A further Code() or Ask() replaces the kept
// response, so read an answer before sending the next request.
class ApiTest : public ServerTest {
protected:
    static constexpr const char* kSecret = "development-api-secret";
    static constexpr double kDay = 86'400;

    HttpResponse Fetch(HttpRequest request) {
        const HttpCall call = HttpClient::Instance().Send(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return call.IsDone(); }));
        return call.Response();
    }

    HttpRequest ToHttp(const pb::Message& request) const {
        const Routes routes = AllRoutes();
        // The message's type name must be the name of a route, as the search result is used
        // directly. The route's method travels in x-method, while the HTTP method stays POST.
        const Route& route = *std::ranges::find(routes, request.GetDescriptor()->name(), &Route::name);
        return {
            .method = "POST",
            .url = url + std::string(route.path),
            .headers = {{"x-method", std::string(route.method)}, {"x-accept-gzip", "1"}, {"x-token", token}},
            .body = crypto::Rc4(kSecret, Encode(request))};
    }

    // The result code; the answer is then at hand through Answer<S>().
    int Code(HttpRequest request) {
        last = Fetch(std::move(request));
        // API errors also arrive with status 200. Requests expected to fail at the HTTP level go
        // through Fetch() instead. A missing x-errno reads as -1.
        EXPECT_EQ(last.status, 200) << last.error;
        return std::stoi(last.headers.Find("x-errno").value_or("-1"));
    }
    int Code(const pb::Message& request) { return Code(ToHttp(request)); }

    template <class S>
    S Answer() const {
        const std::string body = crypto::Rc4(kSecret, last.body);
        // Decrypt first, then decompress if the reply is marked as compressed.
        return Decode<S>(last.headers.Has("x-gzip") ? crypto::Gunzip(body).value() : body).value();
    }

    template <class S>
    S Ask(const pb::Message& request) {
        EXPECT_EQ(Code(request), 0) << request.GetTypeName();
        return Answer<S>();
    }

    // A message from the text of its JSON view.
    template <class C>
    static C Make(std::string_view view) {
        return FromJsonView<C>(ParseJson(view).value()).value();
    }

    static pb::CLogin DeviceLogin(const std::string& device) {
        pb::CLogin login;
        login.set_device_id(device);
        login.set_checksum(crypto::HexEncode(crypto::Sha1(device + kSecret)));
        return login;
    }

    pb::SLogin LogIn(const pb::CLogin& request = DeviceLogin("phone")) {
        const auto answer = Ask<pb::SLogin>(request);
        // From here on ToHttp() sends this token; before the first login it is empty.
        token = answer.token();
        return answer;
    }

    std::string url = server.Url();
    std::string token;
    HttpResponse last;
};

}  // namespace brisko
