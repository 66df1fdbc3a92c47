// The web engine's library: WebProfile and WebPage on Qt WebEngine. It uses nothing of the program.
#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <map>

#include <unistd.h>

#include "platform/web/web_page.h"

namespace brisko {
namespace {

constexpr int kAborted = -3;

std::string Text(const QUrl& url) { return url.toEncoded().toStdString(); }

// Page.qml knows it as `host`. It handles the page's schemes because only a scheme handler learns which
// origin started a navigation.
class Page : public QWebEngineUrlSchemeHandler, public WebPage {
    Q_OBJECT

public:
    Page(QQmlComponent& component, QQuickWebEngineProfile& profile, QQuickItem& parent, Client& client)
        : profile_(profile), client_(client) {
        view_.reset(component.createWithInitialProperties({{"host", QVariant::fromValue<QObject*>(this)},
                                                           {"profile", QVariant::fromValue(&profile)},
                                                           {"parent", QVariant::fromValue(&parent)},
                                                           {"token", token_},
                                                           {"webSchemes", kWebSchemes}}));
        if (!view_) throw std::runtime_error("no web view: " + component.errorString().toStdString());
    }
    ~Page() override { profile_.removeUrlSchemeHandler(this); }

    const Client& GetClient() const { return client_; }

    void AddScheme(const std::string& scheme) override {
        // The page before this one may not be gone yet.
        profile_.removeUrlScheme(scheme.c_str());
        // Qt warns of a scheme that was not declared before the engine started, which no game's can be.
        const auto log = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        profile_.installUrlSchemeHandler(scheme.c_str(), this);
        qInstallMessageHandler(log);
    }

    void Load(const std::string& url) override { Call("open", QString::fromStdString(url)); }
    void Stop() override { Call("stop"); }
    void Focus() override { Call("forceActiveFocus"); }

    void Run(const std::string& script, std::function<void(const std::string&)> done) override {
        running_[++lastRun_] = std::move(done);
        Call("run", QString::fromStdString(script), lastRun_);
    }

    Q_INVOKABLE void ran(int id, const QString& value) {
        if (const auto entry = running_.extract(id)) entry.mapped()(value.toStdString());
    }
    Q_INVOKABLE bool handles(const QString& scheme) const {
        return profile_.urlSchemeHandler(scheme.toUtf8());
    }
    Q_INVOKABLE void progressed(int percent) { client_.OnProgress(static_cast<float>(percent) / 100); }
    Q_INVOKABLE void crashed() { client_.OnProcessEnded(); }

    Q_INVOKABLE void loadChanged(const QWebEngineLoadingInfo& load) {
        using Info = QWebEngineLoadingInfo;
        if (load.status() == Info::LoadStartedStatus || load.status() == Info::LoadStoppedStatus) return;
        if (load.errorCode() == kAborted || handles(load.url().scheme())) return;
        // A server's own error page is a page like any other.
        if (load.errorCode() >= 0)
            client_.OnLoadEnded({Text(load.url()), load.errorCode()});
        else
            client_.OnLoadEnded({Text(load.url()), 0, load.errorCode(), load.errorString().toStdString()});
    }

    // "token documentUrl" for a new document, "token documentUrl url" for a call.
    Q_INVOKABLE void heard(const QString& line) {
        const std::string text = line.sliced(token_.size() + 1).toStdString();
        const size_t blank = text.find(' ');
        if (blank == text.npos)
            client_.OnDocument(text);
        else
            client_.OnCall(text.substr(0, blank), text.substr(blank + 1));
    }

private:
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const std::string initiator = Text(job->initiator()), url = Text(job->requestUrl());
        // Any other failure would put an error page in the frame.
        job->fail(QWebEngineUrlRequestJob::RequestAborted);
        client_.OnNavigationCall(initiator, url);
    }

    void Call(const char* function, const auto&... arguments) {
        QMetaObject::invokeMethod(view_.get(), function, Q_ARG(QVariant, arguments)...);
    }

    QQuickWebEngineProfile& profile_;
    Client& client_;
    const QString token_ = QUuid::createUuid().toString(QUuid::Id128);
    std::map<int, std::function<void(const std::string&)>> running_;
    int lastRun_ = 0;
    std::unique_ptr<QObject> view_;
};

class Profile : public WebProfile, private QWebEngineUrlRequestInterceptor {
public:
    explicit Profile(const QDir& folder) {
        profile_.setPersistentStoragePath(folder.filePath("Storage"));
        profile_.setCachePath(folder.filePath("Cache"));
        profile_.setStorageName("Games");
        // Games come from the disk already, and a cached copy would hide new content.
        profile_.setHttpCacheType(QQuickWebEngineProfile::NoCache);
        profile_.setOffTheRecord(false);
        profile_.setUrlRequestInterceptor(this);
        LoadPage();
    }

    std::unique_ptr<WebPage> NewPage(QQuickItem& parent, WebPage::Client& client) override {
        auto page = std::make_unique<Page>(component_, profile_, parent, client);
        page_ = page.get();
        return page;
    }

private:
    // As its types load, the web engine warns of three value types of its own that no page here uses.
    void LoadPage() {
        static QtMessageHandler next = nullptr;
        next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (next && !text.contains(u"is neither a QObject, nor default- and copy-constructible"))
                    next(type, context, text);
            });
        component_.loadUrl(QUrl("qrc:/web/Page.qml"));
        qInstallMessageHandler(next);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        if (const QUrl url = request.requestUrl(); url.isLocalFile())
            request.block(!page_ || !page_->GetClient().MayRead(url.toLocalFile().toStdString()));
    }

    QQuickWebEngineProfile profile_;
    QQmlEngine qml_;
    QQmlComponent component_{&qml_};
    // The newest page: only one shows at a time.
    QPointer<Page> page_;
};

void ConfigureEngine() {
    // Without these, calls past 200 in quick succession are dropped, and a software renderer has no WebGL.
    const QByteArray flags = "--disable-ipc-flooding-protection --ignore-gpu-blocklist";
    if (const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"); !given.contains(flags))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " " + given).trimmed());
    // The sandbox refuses to start as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Otherwise the engine prints its whole configuration.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
}

}  // namespace

WebProfile* BriskoOpenWebProfile(const char* folder) {
    ConfigureEngine();
    return new Profile(QDir(folder));
}

}  // namespace brisko

#include "main.moc"
