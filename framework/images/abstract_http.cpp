/*
 * Sends GET and POST requests through the platform's shared HTTP client and reports each outcome
 * as a body, a status and a success flag. Each request gets its own copy of the headers, so one
 * added later affects later requests only. The connection settings go to the client's shared
 * options instead of the object.
 */
#include "framework/images/abstract_http.h"

#include <stdexcept>

#include "platform/net/http_client.h"

namespace brisko {
namespace {

constexpr int kNotModified = 304;

HttpClient::Options& ClientOptions() { return HttpClient::Instance().options; }

void Send(HttpRequest request, AbstractHttp::OnResponseDelegate callback) {
    // A 304 passes as a success although it normally has no body, so a success may come with empty
    // text.
    HttpClient::Instance().Send(
        std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
            if (!callback) return;
            if (!response.IsFinished()) return callback({}, -1, false);
            callback(response.body, response.status, response.IsSuccess() || response.status == kNotModified);
        });
}

}  // namespace

void AbstractHttp::AddHead(std::string name, std::string value) {
    // The check also has to come first because the next line moves the name away.
    if (headers_.Has(name)) throw std::invalid_argument("the header " + name + " was added before");
    headers_.Add(std::move(name), std::move(value));
}

void DefaultHttpImpl::SetMaxConnection(uint8_t count) { ClientOptions().maxConnectionsPerServer = count; }

void DefaultHttpImpl::SetKeepAlive(bool keepAlive) { ClientOptions().keepAlive = keepAlive; }

void DefaultHttpImpl::SetDisableCache(bool disable) { ClientOptions().disableCache = disable; }

void DefaultHttpImpl::SetMaxConnectionIdleTime(int seconds) {
    ClientOptions().maxConnectionIdleSeconds = seconds;
}

void DefaultHttpImpl::Get(const std::string& url, OnResponseDelegate callback) {
    HttpRequest request{.url = url, .headers = headers_};
    // Zero passes this test too and is handed to the client as the timeout.
    if (connectTimeout_ >= 0) request.connectTimeout = connectTimeout_;
    if (requestTimeout_ >= 0) request.timeout = requestTimeout_;
    Send(std::move(request), std::move(callback));
}

void DefaultHttpImpl::Post(const std::string& url, const QueryItems& form, OnResponseDelegate callback) {
    HttpRequest request{.method = "POST", .url = url, .headers = headers_, .body = BuildQuery(form)};
    // The type goes into the request's copy and not into headers_, so a later Get does not carry
    // it.
    if (!headers_.Has("Content-Type"))
        request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
    Send(std::move(request), std::move(callback));
}

}  // namespace brisko
