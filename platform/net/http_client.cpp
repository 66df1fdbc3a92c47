#include "platform/net/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/base/lifetime.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/qt/convert.h"

namespace brisko {
namespace {

// The most that a streamed download buffers, and so the most work that one piece can mean.
constexpr qint64 kStreamBufferSize = 1 << 20;
constexpr int kMaxRedirects = 10;

// When a connection drops, Qt silently sends the request again, provided that it can rewind the
// body. A spin or a purchase would be paid twice, so this body can't be rewound.
// Qt reads the body only once it is connected and writing, so its last read tells that the request
// is on its way, sooner than Qt's own signal, which may come after the answer has been waited for.
// An empty body Qt neither reads nor reports as sent, so only the overall time-out can guard it.
class OneWayBody final : public QIODevice {
public:
    OneWayBody(std::string bytes, std::atomic<bool>& drained)
        : bytes_(std::move(bytes)), rest_(bytes_), drained_(drained) {
        open(ReadOnly | Unbuffered);
        if (rest_.empty()) drained_ = true;
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return std::ssize(rest_); }

private:
    qint64 readData(char* data, qint64 limit) override {
        if (rest_.empty()) return -1;
        const std::size_t count = rest_.copy(data, static_cast<std::size_t>(limit));
        rest_.remove_prefix(count);
        if (rest_.empty()) drained_ = true;
        return static_cast<qint64>(count);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const std::string bytes_;
    std::string_view rest_;
    std::atomic<bool>& drained_;
};

bool IsRepeatable(const HttpRequest& request) { return request.method == "GET" || request.method == "HEAD"; }

QNetworkRequest ToQtRequest(const QUrl& url, const HttpRequest& request, const HttpClient::Options& options) {
    using Qr = QNetworkRequest;
    Qr result(url);
    for (const auto& [name, value] : request.headers) result.setRawHeader(ToQtBytes(name), ToQtBytes(value));
    const auto byDefault = [&](const char* name, std::string_view value) {
        if (!result.hasRawHeader(name)) result.setRawHeader(name, ToQtBytes(value));
    };
    // Lengths and ranges must count the bytes that the caller gets.
    byDefault("Accept-Encoding", "identity");
    if (!options.userAgent.empty()) byDefault("User-Agent", options.userAgent);
    if (!options.keepAlive) byDefault("Connection", "close");
    if (options.disableCache) byDefault("Cache-Control", "no-cache");
    if (!IsRepeatable(request)) {
        byDefault("Content-Type", "application/octet-stream");
        result.setHeader(Qr::ContentLengthHeader, static_cast<qint64>(request.body.size()));
        result.setAttribute(Qr::DoNotBufferUploadDataAttribute, true);
    }
    const bool follow = request.followRedirects && IsRepeatable(request);
    result.setAttribute(Qr::RedirectPolicyAttribute,
                        follow ? Qr::NoLessSafeRedirectPolicy : Qr::ManualRedirectPolicy);
    result.setMaximumRedirectsAllowed(kMaxRedirects);
    result.setAttribute(Qr::CookieLoadControlAttribute, Qr::Manual);
    result.setAttribute(Qr::CookieSaveControlAttribute, Qr::Manual);
    result.setAttribute(Qr::Http2AllowedAttribute, false);
    result.setAttribute(Qr::ConnectionCacheExpiryTimeoutSecondsAttribute, options.maxConnectionIdleSeconds);
    return result;
}

}  // namespace

// One request, from its sending to its callback.
class HttpCall::Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Callback onDone)
        : request_(std::move(request)),
          onDone_(std::move(onDone)),
          deadline_(Time::SinceStart() + request_.timeout) {}

    const QUrl& Url() const { return url_; }
    const HttpResponse& Response() const { return response_; }
    bool IsStarted() const { return started_; }
    bool IsSettled() const { return response_.state != HttpState::Processing; }
    bool IsDone() const { return done_; }

    void Start(QNetworkAccessManager& network, const HttpClient::Options& options) {
        started_ = true;
        if ((url_.scheme() != u"http" && url_.scheme() != u"https") || url_.host().isEmpty())
            return Settle(HttpState::Error, "not an http or https address");
        if (!request_.headers.IsWellFormed() ||
            !HttpHeaders{{request_.method, options.userAgent}}.IsWellFormed())
            return Settle(HttpState::Error, "a header holds a character that is not allowed");

        const QNetworkRequest request = ToQtRequest(url_, request_, options);
        if (IsRepeatable(request_)) {
            reply_ = request_.method == "HEAD" ? network.head(request) : network.get(request);
        } else {
            auto* body = new OneWayBody(std::move(request_.body), bodySent_);
            reply_ = network.sendCustomRequest(request, ToQtBytes(request_.method), body);
            body->setParent(reply_);
        }
        if (request_.onData) reply_->setReadBufferSize(kStreamBufferSize);

        const auto on = [this](auto signal, auto slot) {
            QObject::connect(reply_, signal, &receiver_, slot);
        };
        on(&QNetworkReply::socketStartedConnecting,
           [this] { connectDeadline_ = Time::SinceStart() + request_.connectTimeout; });
        on(&QNetworkReply::requestSent, [this] { connectDeadline_.reset(); });
        on(&QNetworkReply::uploadProgress, [this] { connectDeadline_.reset(); });
        on(&QNetworkReply::metaDataChanged, [this] { ReadHead(); });
        on(&QNetworkReply::readyRead, [this] { ReadBody(); });
        on(&QNetworkReply::finished, [this] { OnFinished(); });
    }

    void CheckDeadlines(double now) {
        if (bodySent_) connectDeadline_.reset();
        if (connectDeadline_ && now >= *connectDeadline_) Settle(HttpState::ConnectionTimedOut);
        if (now >= deadline_) Settle(HttpState::TimedOut);
    }

    // The first outcome holds.
    void Settle(HttpState state, std::string error = {}) {
        if (IsSettled()) return;
        response_.state = state;
        response_.error = std::move(error);
    }

    void Complete() {
        Release();
        done_ = true;
        CallOnce(onDone_, response_);
    }

    // Never called from one of the reply's signals, so the reply can go at once.
    void Release() {
        if (reply_) {
            reply_->disconnect(&receiver_);
            reply_->abort();
        }
        delete std::exchange(reply_, nullptr);
        request_.onData = nullptr;
    }

    void Abandon() {
        onDone_ = nullptr;
        Settle(HttpState::Aborted);
        Complete();
    }

private:
    void ReadHead() {
        connectDeadline_.reset();
        response_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response_.headers = {};
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            response_.headers.Add(name.toStdString(), value.toStdString());
    }

    void ReadBody() {
        while (!IsSettled() && reply_->bytesAvailable() > 0) {
            const QByteArray bytes = reply_->read(std::min(reply_->bytesAvailable(), kStreamBufferSize));
            if (bytes.isEmpty()) return;
            const std::string_view piece(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            received_ += piece.size();
            if (request_.onData) {
                if (!Contain([&] { request_.onData(response_, piece); }))
                    Settle(HttpState::Error, "the body could not be handled");
            } else if (response_.body.size() + piece.size() > request_.maxBodySize) {
                Settle(HttpState::Error, "the answer is too large");
            } else {
                response_.body += piece;
            }
        }
    }

    // Depending on timing, Qt reports a body that broke off as a success.
    bool IsCutShort() const {
        const bool hasBody =
            request_.method != "HEAD" && response_.status != 204 && response_.status / 100 != 3;
        const auto length = ParseNumber<std::uint64_t>(response_.headers.Find("Content-Length").value_or(""));
        return hasBody && length && received_ < *length;
    }

    void OnFinished() {
        ReadBody();
        if (IsCutShort()) return Settle(HttpState::Error, "Connection closed");
        // Qt counts a status of 400 or more among its errors, with the codes from this one on.
        const bool errorStatus =
            response_.status >= 400 && reply_->error() >= QNetworkReply::ContentAccessDenied;
        if (reply_->error() == QNetworkReply::NoError || errorStatus) return Settle(HttpState::Finished);
        const bool dropped = reply_->error() == QNetworkReply::ContentReSendError;
        // Qt also tries to rewind the body for a redirect that it is not going to follow.
        if (dropped && response_.status / 100 == 3) return Settle(HttpState::Finished);
        Settle(HttpState::Error, dropped ? "Connection closed" : reply_->errorString().toStdString());
    }

    HttpRequest request_;
    const QUrl url_{ToQt(request_.url)};
    HttpClient::Callback onDone_;
    const double deadline_;
    std::optional<double> connectDeadline_;
    std::atomic<bool> bodySent_ = false;
    HttpResponse response_;
    std::uint64_t received_ = 0;
    QObject receiver_;
    QNetworkReply* reply_ = nullptr;
    bool started_ = false;
    bool done_ = false;
};

void HttpCall::Abort() const {
    if (transfer_) transfer_->Settle(HttpState::Aborted);
}

bool HttpCall::IsDone() const { return !transfer_ || transfer_->IsDone(); }

const HttpResponse& HttpCall::Response() const {
    static const HttpResponse kNone;
    return transfer_ ? transfer_->Response() : kNone;
}

class HttpClient::Impl : Lifetime {
public:
    explicit Impl(const Options& options) : options_(options) {
        Engine::Current().frameStarted.Add(Guard([this] { OnFrame(); }));
    }

    ~Impl() override {
        for (const auto& transfer : std::exchange(transfers_, {})) transfer->Abandon();
    }

    void Add(std::shared_ptr<HttpCall::Transfer> transfer) {
        transfers_.push_back(std::move(transfer));
        StartWaiting();
    }

    std::size_t PendingCount() const { return transfers_.size(); }

private:
    void OnFrame() {
        if (transfers_.empty()) return;
        const double now = Time::SinceStart();
        for (const auto& transfer : transfers_) transfer->CheckDeadlines(now);
        // Callbacks may send and abort, so they run on a list of their own.
        const auto ended =
            std::ranges::stable_partition(transfers_, [](const auto& t) { return !t->IsSettled(); });
        const std::vector settled(ended.begin(), ended.end());
        transfers_.erase(ended.begin(), ended.end());
        for (const auto& transfer : settled) Contain([&] { transfer->Complete(); });
        StartWaiting();
    }

    // Qt keeps to its own limit of connections; only a lower one needs a queue here.
    void StartWaiting() {
        const bool limited = options_.maxConnectionsPerServer < Options().maxConnectionsPerServer;
        for (const auto& transfer : transfers_) {
            if (transfer->IsStarted() || transfer->IsSettled()) continue;
            if (limited && RunningAt(transfer->Url()) >= std::max(options_.maxConnectionsPerServer, 1))
                continue;
            transfer->Start(network_, options_);
        }
    }

    std::ptrdiff_t RunningAt(const QUrl& url) const {
        return std::ranges::count_if(transfers_, [&](const auto& other) {
            return other->IsStarted() && other->Url().authority() == url.authority();
        });
    }

    const Options& options_;
    QNetworkAccessManager network_;
    std::vector<std::shared_ptr<HttpCall::Transfer>> transfers_;
};

HttpClient& HttpClient::Instance() { return Engine::Current().Slot<HttpClient>(); }

HttpClient::HttpClient() : impl_(std::make_unique<Impl>(options)) {}

HttpClient::~HttpClient() = default;

HttpCall HttpClient::Send(HttpRequest request, Callback onDone) {
    auto transfer = std::make_shared<HttpCall::Transfer>(std::move(request), std::move(onDone));
    impl_->Add(transfer);
    return HttpCall(std::move(transfer));
}

std::size_t HttpClient::PendingCount() const { return impl_->PendingCount(); }

}  // namespace brisko
