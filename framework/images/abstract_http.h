// The little that the image loader needs of HTTP, and its implementation on the platform's client.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/http_headers.h"
#include "platform/text/url.h"

namespace brisko {

class AbstractHttp {
public:
    // On the main thread. Without a response the status is -1; success is a 2xx or a 304.
    using OnResponseDelegate =
        std::function<void(const std::string& response, int statusCode, bool isSuccess)>;

    virtual ~AbstractHttp() = default;

    // Throws std::invalid_argument for a name that was added before.
    void AddHead(std::string name, std::string value);

    // These four hold for every request of the app.
    virtual void SetMaxConnection(uint8_t count) = 0;
    virtual void SetKeepAlive(bool keepAlive) = 0;
    virtual void SetDisableCache(bool disable) = 0;
    virtual void SetMaxConnectionIdleTime(int seconds) = 0;
    // For GET only; a negative value leaves the client's default.
    virtual void SetConnectionTimeOut(int seconds) { connectTimeout_ = seconds; }
    virtual void SetRequestTimeOut(int seconds) { requestTimeout_ = seconds; }

    virtual void Get(const std::string& url, OnResponseDelegate callback) = 0;
    virtual void Post(const std::string& url, const QueryItems& form, OnResponseDelegate callback) = 0;

protected:
    HttpHeaders headers_;
    int connectTimeout_ = 20;
    int requestTimeout_ = 60;
};

class DefaultHttpImpl : public AbstractHttp {
public:
    void SetMaxConnection(uint8_t count) override;
    void SetKeepAlive(bool keepAlive) override;
    void SetDisableCache(bool disable) override;
    void SetMaxConnectionIdleTime(int seconds) override;
    void Get(const std::string& url, OnResponseDelegate callback) override;
    void Post(const std::string& url, const QueryItems& form, OnResponseDelegate callback) override;
};

}  // namespace brisko
