// The asynchronous HTTP client. Everything here happens on the main thread.
//
// It speaks http and https only, verifies certificates, never steps down from https to http, keeps
// neither cookies nor a cache, and sends a POST at most once.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/http_headers.h"

namespace brisko {

enum class HttpState {
    Processing,
    Finished,  // A whole answer has arrived, whatever its status.
    Error,
    Aborted,
    ConnectionTimedOut,
    TimedOut,
};

struct HttpResponse {
    HttpState state = HttpState::Processing;
    int status = 0;  // 0 until the head has arrived; it stays set when the body then breaks off.
    HttpHeaders headers;
    std::string body;
    std::string error;  // What went wrong, for the state `Error`.

    bool IsFinished() const { return state == HttpState::Finished; }
    bool IsSuccess() const { return IsFinished() && status >= 200 && status <= 299; }
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;

    // Seconds on the engine's clock, for the whole exchange and for making the connection.
    double timeout = 60;
    double connectTimeout = 20;

    // Only a GET or HEAD ever follows one; otherwise the 3xx is the answer.
    bool followRedirects = true;

    // A body that is collected in memory fails beyond this size.
    std::size_t maxBodySize = 64 << 20;

    // When set, the body is not collected but handed over piece by piece, whatever the status. The
    // connection is read no faster than this returns, so a download of any size stays small in memory.
    std::function<void(const HttpResponse& head, std::string_view piece)> onData;
};

// A handle to a request. Dropping it does not cancel anything.
class HttpCall {
public:
    class Transfer;

    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    // No more data is delivered, and the callback hears `Aborted` in the next frame. Safe inside
    // `onData`; does nothing once the outcome is settled.
    void Abort() const;

    // For routines, which wait on this instead of passing a callback. True for an empty handle.
    bool IsDone() const;
    const HttpResponse& Response() const;

private:
    std::shared_ptr<Transfer> transfer_;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    struct Options {
        std::string userAgent;  // For requests that name none.
        bool keepAlive = true;
        int maxConnectionsPerServer = 6;  // Qt opens no more than six.
        int maxConnectionIdleSeconds = 120;
        bool disableCache = false;  // Asks caches on the way for a fresh copy.
    };

    // The current engine's client.
    static HttpClient& Instance();

    HttpClient();
    ~HttpClient();

    // `onDone` runs exactly once, in a later frame, unless the engine ends first.
    HttpCall Send(HttpRequest request, Callback onDone = {});

    // Requests whose callback has not run yet.
    std::size_t PendingCount() const;

    Options options;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brisko
