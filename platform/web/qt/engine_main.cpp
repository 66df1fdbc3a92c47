// The web engine's library: WebProfile and WebPage on Qt WebEngine. It uses nothing of the program.
#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QRegularExpression>
#include <QUuid>
#include <QWebEngineLoadingInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <map>

#include <unistd.h>

#include "platform/web/web_page.h"

namespace brisko {
namespace {

// Passed by crashed in place of a load's error code, so it must stay apart from the codes that
// loadChanged passes on.
constexpr int kRendererEnded = -1000;

// A page is known to the request filter by this object, and to Page.qml as `host`.
class Page : public QObject, public WebPage {
    Q_OBJECT

public:
    // The view gets these values before its bindings first run. Through `host` it calls back the
    // invokable methods below, and the token is what heard expects at the start of a line.
    Page(QQmlComponent& component, QQuickWebEngineProfile& profile, QQuickItem& parent, Client& client)
        : client_(client) {
        view_.reset(component.createWithInitialProperties({{"host", QVariant::fromValue<QObject*>(this)},
                                                           {"profile", QVariant::fromValue(&profile)},
                                                           {"parent", QVariant::fromValue(&parent)},
                                                           {"token", token_},
                                                           {"webSchemes", kWebSchemes}}));
        if (!view_) throw std::runtime_error("no web view: " + component.errorString().toStdString());
    }

    Client& GetClient() const { return client_; }

    void Load(const std::string& url) override { Call("open", QString::fromStdString(url)); }
    void Stop() override { QMetaObject::invokeMethod(view_.get(), "stop"); }
    void GoBack() override { QMetaObject::invokeMethod(view_.get(), "goBack"); }
    // The cast relies on the root of Page.qml being an item.
    void Focus() override { static_cast<QQuickItem&>(*view_).forceActiveFocus(); }

    void Run(const std::string& script, std::function<void(const std::string&)> done) override {
        // Stored before the call, so that ran finds it however soon the answer comes. The id
        // travels with the script and back, so answers may come in another order than the calls.
        running_[++lastRun_] = std::move(done);
        Call("run", QString::fromStdString(script), lastRun_);
    }

    Q_INVOKABLE void ran(int id, const QString& value) {
        // The entry is taken out before its callback runs, so the callback runs once at most and
        // may itself call Run. An unknown id is ignored.
        if (const auto entry = running_.extract(id)) entry.mapped()(value.toStdString());
    }
    Q_INVOKABLE void progressed(int percent) { client_.OnProgress(static_cast<float>(percent) / 100); }
    Q_INVOKABLE void back() { client_.OnBack(); }
    Q_INVOKABLE void crashed() {
        client_.OnLoadEnded({.errorCode = kRendererEnded, .message = "the page's process ended"});
    }

    Q_INVOKABLE void loadChanged(const QWebEngineLoadingInfo& load) {
        // Chromium's code for a load that was given up, as by Stop or a newer navigation. The
        // client is not told of it as a failure.
        constexpr int kAborted = -3;
        const std::string url = load.url().toEncoded().toStdString();
        // The domain decides what errorCode means. In the HTTP domain it is the status, so a 404
        // is passed as the status; otherwise it is a network error, passed on with its text and a
        // status of 0.
        const bool hasStatus = load.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
        qInfo() << "load" << load.status() << load.url() << load.errorDomain() << load.errorCode();
        if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
            // Each success is given as 200, whatever the server's exact status was.
            client_.OnLoadEnded({url, 200});
        } else if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus && load.errorCode() != kAborted &&
                   load.errorCode() != 0) {
            if (hasStatus)
                client_.OnLoadEnded({url, load.errorCode()});
            else
                client_.OnLoadEnded({url, 0, load.errorCode(), load.errorString().toStdString()});
        }
    }

    // "token documentUrl" for a new document, "token documentUrl url" for a call.
    Q_INVOKABLE void heard(const QString& line) {
        // The cut goes by length alone, so the line must begin with the token and one blank. After
        // the cut, "doc" goes to OnDocument, while "doc call x" is split at its first blank and
        // goes to OnCall as "doc" and "call x".
        const std::string text = line.sliced(token_.size() + 1).toStdString();
        const size_t blank = text.find(' ');
        if (blank == text.npos)
            client_.OnDocument(text);
        else
            client_.OnCall(text.substr(0, blank), text.substr(blank + 1));
    }

private:
    void Call(const char* function, const auto&... arguments) {
        // Functions written in QML take their arguments as QVariant; with other types invokeMethod
        // would find no match.
        QMetaObject::invokeMethod(view_.get(), function, Q_ARG(QVariant, arguments)...);
    }

    Client& client_;
    // New for each page: 32 hex digits without braces or dashes, and so without a blank that would
    // upset the split in heard.
    const QString token_ = QUuid::createUuid().toString(QUuid::Id128);
    std::map<int, std::function<void(const std::string&)>> running_;
    int lastRun_ = 0;
    // Declared last and so destroyed first: if the view still calls back while it goes down, the
    // other members are alive.
    std::unique_ptr<QObject> view_;
};

// The filter is the one place that learns which origin started a navigation.
class Profile : public WebProfile, private QWebEngineUrlRequestInterceptor {
public:
    explicit Profile(const QDir& folder) {
        profile_.setPersistentStoragePath(folder.filePath("Storage"));
        profile_.setCachePath(folder.filePath("Cache"));
        profile_.setStorageName("Games");
        // Off the record, site data would stay in memory and be lost at exit, whatever the storage
        // path.
        profile_.setOffTheRecord(false);
        // Games come from the disk already, and a cached copy would hide new content.
        profile_.setHttpCacheType(QQuickWebEngineProfile::MemoryHttpCache);
        // The profile does not own its interceptor. As a member it is destroyed before this base,
        // so the pointer stays valid throughout.
        profile_.setUrlRequestInterceptor(this);
    }

    std::unique_ptr<WebPage> NewPage(QQuickItem& parent, WebPage::Client& client) override {
        auto page = std::make_unique<Page>(component_, profile_, parent, client);
        // The caller owns the page. When it is destroyed page_ turns null, and from then on local
        // files are blocked and calls are dropped.
        page_ = page.get();
        return page;
    }

private:
    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        const QUrl url = request.requestUrl();
        qInfo() << "request" << url.toString().left(80) << request.initiator() << request.resourceType();
        // The scheme decides. A local file is read only if the newest page's client allows it,
        // another scheme outside kWebSchemes is reported to that client as a call with its
        // initiator, and a web address passes untouched.
        if (url.isLocalFile()) {
            request.block(!page_ || !page_->GetClient().MayRead(url.toLocalFile().toStdString()));
        } else if (!webScheme_.match(url.scheme()).hasMatch()) {
            if (page_)
                page_->GetClient().OnNavigationCall(request.initiator().toEncoded().toStdString(),
                                                    url.toEncoded().toStdString());
        }
    }

    // Anchored, so that the whole scheme must match and not just a part of it.
    const QRegularExpression webScheme_{QRegularExpression::anchoredPattern(kWebSchemes)};
    QQuickWebEngineProfile profile_;
    // Must come before component_, which is built on this engine and has to be destroyed first.
    QQmlEngine qml_;
    QQmlComponent component_{&qml_, QUrl("qrc:/web/Page.qml")};
    // The newest page: only one shows at a time.
    QPointer<Page> page_;
};

void ConfigureEngine() {
    // Without these, calls past 200 in quick succession are dropped, and a software renderer has no WebGL.
    const QByteArray flags = "--disable-ipc-flooding-protection --ignore-gpu-blocklist";
    // A second call finds the flags in place and adds nothing. Flags given from outside are kept,
    // after these.
    if (const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"); !given.contains(flags))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " " + given).trimmed());
    // The sandbox refuses to start as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace

WebProfile* BriskoOpenWebProfile(const char* folder) {
    // Has to come first, because Qt WebEngine reads these variables when it starts. The new
    // profile belongs to the caller, as nothing here keeps it.
    ConfigureEngine();
    return new Profile(QDir(folder));
}

}  // namespace brisko

#include "engine_main.moc"
