// Scripted misbehaviour, and the record of a request that it is matched against.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http_listener.h"

namespace brisko {

struct LoggedRequest {
    std::string name;  // "CLogin"; empty for a resource.
    std::string method;
    std::string path;
    HttpHeaders headers;
    std::string body;  // Deciphered and unpacked, ready for Decode.
    int status = 0;    // 0 if it was dropped unhandled.
    int code = 0;      // The "x-errno" of the answer.

    // A route is a request's name, a piece of a resource's path (".zip"), or empty for everything.
    bool Matches(std::string_view route) const;
};

// server.Inject({.route = "CSpin", .kind = Fault::Error, .value = 290});
struct Fault {
    enum Kind {
        // The request is not carried out:
        DropRequest,  // the connection closes (an HTTP client may try a GET again by itself);
        Status,       // the HTTP status `value`, with `body` as it stands;
        Error,        // the result code `value`, which may be 0, with `body` as the encoded answer.
        // The request is carried out, and then:
        DropReply,    // the connection closes;
        Delay,        // the answer waits until `value` ms have passed on the server's clock;
        Hold,         // the answer waits for Release;
        Cut,          // the connection closes after `value` bytes of the body;
        Stall,        // the body waits for Release after `value` bytes;
        IgnoreRange,  // the whole file is sent with status 200.
    };
    static constexpr int kAlways = INT_MAX;

    std::string route;
    std::string method;  // "GET" or "HEAD", to tell a download's two steps apart; empty for any.
    Kind kind = DropRequest;
    int64_t value = 0;
    std::string body;
    int skip = 0;  // Matching requests that pass first.
    int times = 1;
};

// Counts `request` against every fault, and gives the one that strikes it.
std::optional<Fault> TakeFault(std::vector<Fault>& faults, const LoggedRequest& request);

}  // namespace brisko
