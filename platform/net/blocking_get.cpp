#include "platform/net/blocking_get.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include "platform/qt/convert.h"
#include "platform/text/url.h"

namespace brisko {

std::optional<std::string> BlockingGet(const std::string& url) {
    constexpr std::chrono::seconds kTimeout(60);
    const auto parsed = Url::Parse(url);
    if (!parsed || !parsed->IsHttp()) return std::nullopt;

    // On a thread of its own, because an event loop on the caller's would run frames inside this call.
    std::optional<std::string> body;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        QNetworkAccessManager network;
        QEventLoop loop;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(ToQt(url))));
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(kTimeout, reply, &QNetworkReply::abort);
        loop.exec();
        if (reply->error() == QNetworkReply::NoError) body = reply->readAll().toStdString();
    }));
    worker->start();
    worker->wait();
    return body;
}

}  // namespace brisko
