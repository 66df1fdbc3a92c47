/*
 * Carries loads, scripts and messages between the app and one engine page. Requests go out through
 * `page_`, and the page answers through the client callbacks. `OnDocument` records the top
 * document, and `IsTrusted` compares its folder with a prefix set by `Load` or by the first web
 * document. That check gates both directions, scripts in `Evaluate` and messages in `Deliver`.
 * `OnCreate` makes the page, so it must run before any load, script or added scheme.
 */
#include "platform/web/web_view.h"

#include <QLibrary>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrl>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/qt/convert.h"
#include "platform/ui/screen.h"

namespace brisko {
namespace {

constexpr const char* kScriptThrew = "1";
constexpr const char* kScriptNotRun = "2";

// The engine's one profile. The library stays loaded: a web engine can't be started twice.
struct SharedProfile {
    SharedProfile() {
        // The engine writes its own log to the terminal, from this process and from its helpers, and
        // even its errors are no concern of a player's. The last level given counts.
        if (!Logging::IsOn()) {
            const QByteArray given = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
            // This must precede opening the profile, where the library puts its own flags in front
            // and so leaves this level last.
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (given + " --log-level=3").trimmed());
        }
        QLibrary library(ToQt((ProgramFolder() / BRISKO_WEB_LIBRARY).string()));
        const auto open =
            reinterpret_cast<decltype(&BriskoOpenWebProfile)>(library.resolve("BriskoOpenWebProfile"));
        if (!open) throw std::runtime_error("no web engine: " + library.errorString().toStdString());
        profile.reset(open((Engine::Current().DataFolder() / "WebView").c_str()));
    }
    std::unique_ptr<WebProfile> profile;
};

// One spelling for the URLs that we make and those that the engine reports.
std::string Normalised(const std::string& text, QUrl::FormattingOptions options) {
    // Default ports, queries and dot segments would spoil comparisons: for the path
    // /a/../b/index.html?x=1, `FolderOf` keeps /b/.
    QUrl url(ToQt(text));
    if (url.port() == (url.scheme() == "https" ? 443 : 80)) url.setPort(-1);
    options |= QUrl::RemoveUserInfo | QUrl::RemoveQuery;
    return url.adjusted(options | QUrl::RemoveFragment | QUrl::NormalizePathSegments)
        .toString()
        .toStdString();
}

std::string OriginOf(const std::string& url) {
    return url.starts_with("file:") ? "file://" : Normalised(url, QUrl::RemovePath);
}

std::string FolderOf(const std::string& url) { return Normalised(url, QUrl::RemoveFilename); }

}  // namespace

bool WebView::IsCustomScheme(std::string_view scheme) {
    // The lookahead rejects only a whole match, so https fails but httpsx passes.
    const QRegularExpression custom(QString(R"(\A(?!(%1)\z)[a-z][a-z0-9+.-]*\z)").arg(kWebSchemes));
    return custom.match(ToQt(ToLower(scheme))).hasMatch();
}

void WebView::AddUrlScheme(std::string_view scheme) {
    if (!IsCustomScheme(scheme)) return;
    schemes_.insert(ToLower(scheme));
    page_->AddScheme(ToLower(scheme));
}

// The page goes on catching the scheme; it is `Deliver` that now drops its URLs.
void WebView::RemoveUrlScheme(std::string_view scheme) { schemes_.erase(ToLower(scheme)); }

void WebView::OnCreate() {
    page_ = Engine::Current().Slot<SharedProfile>().profile->NewPage(*GetNode().Item(), *this);
    Screen::BackPressed().Add(Guard([this] { OnBack(); }));
}

void WebView::Load(const std::string& url, Trust trust) {
    // The folder keeps its final slash, so /game/ does not cover /game2/. For `Trust::Origin`
    // nothing is trusted until `OnDocument` fills the prefix.
    trustedPrefix_ = trust == Trust::Folder ? FolderOf(url) : "";
    document_.clear();
    url_ = url;
    page_->Load(url);
}

void WebView::Stop() { page_->Stop(); }

void WebView::Evaluate(const std::string& script, std::function<void(const ScriptResult&)> done) {
    if (!done) done = [](const ScriptResult&) {};
    if (!IsTrusted(document_)) return done({kScriptNotRun, "the page is not the one that was loaded"});

    // Another document may arrive while the script is on its way, so the page checks the origin too.
    const std::string checked = fmt::format(
        "if (location.origin === {}) try {{ '0' + (({}\n) ?? '') }} catch (error) {{ '{}' + error }}",
        JsonText(OriginOf(document_)), script, kScriptThrew);
    // The script stands in parentheses, so it must be an expression, and the line break keeps a
    // trailing // comment from swallowing the bracket. 1 + 2 comes back as "03", which splits into
    // code 0 and data 3. Another origin gives an empty value, which becomes `kScriptNotRun`.
    page_->Run(checked, Guard([done = std::move(done)](const std::string& value) {
                   Contain([&] {
                       done(value.empty() ? ScriptResult{kScriptNotRun}
                                          : ScriptResult{value.substr(0, 1), value.substr(1)});
                   });
               }));
}

void WebView::Show() {
    GetNode().SetActive(true);
    page_->Focus();
}

void WebView::Hide() { GetNode().SetActive(false); }

void WebView::Follow(const Node& reference) {
    reference_ = reference;
    OnLateFrame();
}

// The view is sized in the window's own pixels, whatever scales its parents, so that pages stay sharp.
void WebView::OnLateFrame() {
    QQuickItem* item = GetNode().Item();
    const QQuickItem* reference = reference_.Item();
    if (!item || !reference) return;
    const QRectF inWindow = reference->mapRectToScene(reference->boundingRect());
    // Scaling from the top left keeps the corner where it is placed below. The scale is one window
    // unit measured in the parent: under parents scaled by 2 it is 0.5, which cancels them.
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setScale(item->parentItem()->mapRectFromScene({0, 0, 1, 1}).width());
    item->setPosition(item->parentItem()->mapFromScene(inWindow.topLeft()));
    item->setSize(inWindow.size());
}

void WebView::ClearPageHandlers() {
    pageProgress.Clear();
    pageFinished.Clear();
    pageError.Clear();
    pageProcessEnded.Clear();
    messageReceived.Clear();
}

void WebView::OnProgress(float progress) noexcept {
    Contain([&] { pageProgress(progress); });
}

void WebView::OnLoadEnded(const WebPage::LoadResult& result) noexcept {
    if (result.errorCode == 0) {
        Contain([&] { pageFinished(result.httpStatus, result.url); });
        return;
    }
    // Cleared before the signal, so that a handler already finds the page untrusted.
    document_.clear();
    Contain([&] { pageError(result.errorCode, result.message); });
}

void WebView::OnProcessEnded() noexcept {
    document_.clear();
    Contain([&] { pageProcessEnded(); });
}

void WebView::OnDocument(const std::string& url) noexcept {
    document_ = url;
    // The first web document fixes the prefix, so redirects before it count and later documents
    // can't move it. A file document never sets it.
    if (trustedPrefix_.empty() && url.starts_with("http")) trustedPrefix_ = OriginOf(url) + "/";
}

void WebView::OnCall(const std::string& documentUrl, const std::string& url) noexcept {
    if (documentUrl == document_) Deliver(url, false);
}

void WebView::OnNavigationCall(const std::string& initiator, const std::string& url) noexcept {
    // Any frame that shares the top document's origin passes here; `Deliver` still checks that
    // document's trust.
    if (OriginOf(initiator) == OriginOf(document_)) Deliver(url, true);
}

void WebView::Deliver(const std::string& url, bool hostLowered) {
    if (!IsTrusted(document_) || !schemes_.contains(ToLower(url.substr(0, url.find(':'))))) return;
    Contain([&] { messageReceived(url, hostLowered); });
}

void WebView::OnBack() {
    if (!IsActiveAndEnabled()) return;
    // A stranger's page hears nothing from the app, so it would hold the player for good.
    if (!document_.empty() && !IsTrusted(document_)) return page_->Load(url_);
    backPressed();
}

bool WebView::MayRead(const std::string& file) const noexcept { return IsInside(file, readableFolder_); }

bool WebView::IsTrusted(const std::string& documentUrl) const {
    // Every URL starts with an empty prefix, hence the first test.
    return !trustedPrefix_.empty() && FolderOf(documentUrl).starts_with(trustedPrefix_);
}

}  // namespace brisko
