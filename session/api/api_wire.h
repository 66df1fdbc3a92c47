// What travels to and from the backend: who is asking, and bodies that are protobuf, then perhaps gzip,
// then RC4.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http_client.h"
#include "platform/net/socket_io_client.h"
#include "proto/error_code.pb.h"
#include "protocol/messages.h"
#include "session/api/api_config.h"

namespace brisko {

// How a request ended.
struct APIResult {
    pb::ErrorCode code = pb::SUCCESS;
    std::string message;
    std::shared_ptr<const pb::Message> response;  // Null unless the server answered.
    std::optional<uint64_t> serverTime;
};

namespace APIWire {

struct Body {
    std::string bytes;
    bool gzipped = false;
};

// "SLogin" for "CLogin".
std::string ResponseName(std::string_view requestName);

// `encoded` is a message's bytes. Throws for an empty secret.
Body Seal(std::string encoded, bool mayGzip, std::string_view secret);
// Throws for a body that is no message of that type.
std::shared_ptr<const pb::Message> Open(const Body& body, std::string_view typeName, std::string_view secret);

HttpHeaders RequestHeaders(const APIEntry& route, const std::string& token);
SocketIoClient::Query SocketQuery(const std::string& token);

// These two throw as Open does.
APIResult ReadReply(const HttpResponse& reply, std::string_view requestName, std::string_view secret);
APIResult ReadAcknowledgement(const SocketIoArguments& reply, std::string_view requestName,
                              std::string_view secret);

}  // namespace APIWire
}  // namespace brisko
