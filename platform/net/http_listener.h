// An HTTP/1.1 listener on the loopback interface, with a thread of its own. Its connections are
// asynchronous, so a browser's idle sockets starve nobody.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_file.h"
#include "platform/net/http_headers.h"

namespace brisko {

// A request as it arrived: nothing is percent-decoded.
struct HttpIncoming {
    std::string method;
    std::string path;
    std::string query;  // Without the "?".
    HttpHeaders headers;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string reason;   // Empty for the usual text. Control characters become blanks.
    HttpHeaders headers;  // The listener adds "Content-Length".
    std::string body;
    std::optional<HttpFile> file;  // Sent in place of `body`.

    // A break in the sending, to play a bad network.
    struct Interruption {
        std::optional<std::uint64_t> afterBodyBytes;  // Absent: before even the head.
        std::function<bool()> resumeWhen;             // Polled. Absent: the connection is closed.
    };
    std::optional<Interruption> interruption;

    // The whole file (200), or what a "Range" header's one byte range asks for (206 or 416).
    static HttpReply FromFile(HttpFile file, const std::optional<std::string>& range = {});
};

class HttpListener {
public:
    // Runs on the listener's thread, for one request at a time. An exception is answered with 500.
    using Handler = std::function<HttpReply(const HttpIncoming&)>;

    // Listens on 127.0.0.1 and, where the machine has it, ::1; port 0 picks a free port. Files are
    // copied through a buffer of `bufferSize` bytes. Throws std::runtime_error if the port is taken
    // on either address.
    HttpListener(int port, Handler handler, std::size_t bufferSize = 256 << 10);

    // Closes every connection and ends the thread.
    ~HttpListener();

    int Port() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brisko
