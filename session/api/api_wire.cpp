#include "session/api/api_wire.h"

#include <stdexcept>

#include "framework/device/device_helper.h"
#include "platform/crypto/gzip.h"
#include "platform/crypto/rc4.h"
#include "protocol/codec.h"
#include "protocol/names.h"
#include "session/native/corvane_native_bridge.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko::APIWire {
namespace {

constexpr size_t kLargestPlainBody = 1024;

// Both channels introduce the client alike, except for where the user agent stands.
void AddClient(auto add) {
    add("x-accept-gzip", "1");
    add("x-platform", DeviceHelper::GetPlatformString());
    add("x-client-version-name", DeviceHelper::GetAppVersion());
    add("x-client-version-code", std::to_string(CorvaneNativeBridge::AndroidVersionCode()));
}

void AddDevice(auto add) {
    add("x-device-id", DeviceHelper::GetDeviceId());
    if (const auto* common = StorageManager::Instance().FindStorage<StorageCommon>())
        add("x-user-group", std::to_string(common->AdsPredictUserGroup()));
}

APIResult TransportFailure(const HttpResponse& reply) {
    switch (reply.state) {
        case HttpState::Finished:
            return {pb::HTTP_ERROR, reply.status == 0 ? "empty response" : std::to_string(reply.status)};
        case HttpState::Aborted:
            return {pb::HTTP_ERROR, "http request aborted"};
        case HttpState::ConnectionTimedOut:
        case HttpState::TimedOut:
            return {pb::HTTP_TIMEOUT_ERROR, "http request timeout"};
        default:
            return {pb::UNKNOWN_ERROR,
                    reply.error.empty() ? "http request error withou exception" : reply.error};
    }
}

}  // namespace

std::string ResponseName(std::string_view requestName) { return 'S' + std::string(requestName.substr(1)); }

Body Seal(std::string encoded, bool mayGzip, std::string_view secret) {
    const bool gzipped = mayGzip && encoded.size() > kLargestPlainBody;
    return {crypto::Rc4(secret, gzipped ? crypto::Gzip(encoded) : encoded), gzipped};
}

std::shared_ptr<const pb::Message> Open(const Body& body, std::string_view typeName,
                                        std::string_view secret) {
    std::optional<std::string> bytes = crypto::Rc4(secret, body.bytes);
    if (body.gzipped && !bytes->empty()) bytes = crypto::Gunzip(*bytes);
    std::shared_ptr<pb::Message> message = NewMessage(typeName);
    if (!bytes || !message || !Decode(*bytes, *message))
        throw std::runtime_error("the body is not a valid " + std::string(typeName));
    return message;
}

HttpHeaders RequestHeaders(const APIEntry& route, const std::string& token) {
    HttpHeaders headers{{"x-type", "protobuf"},
                        {"content-type", "application/octet-stream"},
                        {"x-method", std::string(route.method)}};
    const auto add = [&](std::string name, std::string value) {
        headers.Add(std::move(name), std::move(value));
    };
    AddClient(add);
    add("User-Agent", DeviceHelper::GetUserAgent());
    AddDevice(add);
    if (!token.empty()) add("x-token", token);
    return headers;
}

SocketIoClient::Query SocketQuery(const std::string& token) {
    SocketIoClient::Query query{{"x-token", token}, {"x-type", "protobuf"}, {"x-encrypted", "true"}};
    const auto add = [&](std::string name, std::string value) {
        query.emplace_back(std::move(name), std::move(value));
    };
    AddClient(add);
    AddDevice(add);
    add("User-Agent", DeviceHelper::GetUserAgent());
    return query;
}

APIResult ReadReply(const HttpResponse& reply, std::string_view requestName, std::string_view secret) {
    if (!reply.IsSuccess()) return TransportFailure(reply);

    APIResult result{
        .message = reply.headers.Find("x-errmsg").value_or("Unknow"),
        .response = Open({reply.body, reply.headers.Has("x-gzip")}, ResponseName(requestName), secret)};
    for (const std::string& value : reply.headers.Values("x-server-time")) {
        if (const auto time = ParseNumber<uint64_t>(value)) result.serverTime = time;
    }
    const auto codes = reply.headers.Values("x-errno");
    const int code = ParseNumber<int>(codes.empty() ? "" : codes.front()).value_or(pb::UNKNOWN_ERROR);
    result.code = static_cast<pb::ErrorCode>(std::max(code, 0));
    return result;
}

// The arguments are the code, the message, the body and whether that is gzipped.
APIResult ReadAcknowledgement(const SocketIoArguments& reply, std::string_view requestName,
                              std::string_view secret) {
    APIResult result{.code = pb::UNKNOWN_ERROR};
    ReadJson(reply.values.at(0), result.code);
    ReadJson(reply.values.at(1), result.message);
    Body body{reply.attachments.empty() ? "" : reply.attachments.front()};
    if (reply.values.size() > 3) ReadJson(reply.values[3], body.gzipped);
    result.response = Open(body, ResponseName(requestName), secret);
    return result;
}

}  // namespace brisko::APIWire
