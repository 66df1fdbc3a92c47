// An embedded browser for one page at a time, with a private line from that page to the app.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/base/files.h"
#include "platform/base/signal.h"
#include "platform/engine/component.h"
#include "platform/web/web_page.h"

namespace brisko {

// It draws on its node. The web engine is loaded when the first view is made, not before; that throws
// when the engine is not installed. There is no toolbar, no bouncing and no second window.
class WebView : public Component, private WebPage::Client {
public:
    // Which documents may call the app and be called by it.
    enum class Trust {
        // Those in or below the folder of the loaded URL.
        Folder,
        // Those of the origin at which the URL loads, after any redirects.
        Origin,
    };

    struct ScriptResult {
        static constexpr const char* kSuccess = "0";
        std::string resultCode;
        // The script's value as text, or the error.
        std::string data;
    };

    // A page opened from a file URL can read only what lies inside `readableFolder`.
    explicit WebView(fs::path readableFolder) : readableFolder_(std::move(readableFolder)) {}

    // Whether a page can call through `scheme`: it is well-formed and not one of the web's own.
    static bool IsCustomScheme(std::string_view scheme);
    // A navigation to an added scheme is not loaded but arrives in `messageReceived`.
    void AddUrlScheme(std::string_view scheme);
    void RemoveUrlScheme(std::string_view scheme);

    void Load(const std::string& url, Trust trust);
    void Stop();
    // Fails, and runs nothing, unless the top document is trusted.
    void Evaluate(const std::string& script, std::function<void(const ScriptResult&)> done = {});

    // A view that shows has the keyboard.
    void Show();
    void Hide();
    // From now on the view covers the same part of the window as `reference`.
    void Follow(const Node& reference);

    Signal<float> pageProgress;
    Signal<int, const std::string&> pageFinished;  // HTTP status, URL
    Signal<int, const std::string&> pageError;     // code, message
    // The page's process has ended; the view shows nothing until the next load.
    Signal<> pageProcessEnded;
    // The whole URL, and whether the engine has put its host in lower case on the way.
    Signal<const std::string&, bool> messageReceived;
    // The back button, while the view shows. The view never closes by itself.
    Signal<> backPressed;
    // Drops the handlers of the four page signals and of `messageReceived`.
    void ClearPageHandlers();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override { ClearPageHandlers(); }

    void OnProgress(float progress) noexcept override;
    void OnLoadEnded(const WebPage::LoadResult& result) noexcept override;
    void OnProcessEnded() noexcept override;
    void OnDocument(const std::string& url) noexcept override;
    void OnCall(const std::string& documentUrl, const std::string& url) noexcept override;
    void OnNavigationCall(const std::string& initiator, const std::string& url) noexcept override;
    bool MayRead(const std::string& file) const noexcept override;

    void OnBack();
    bool IsTrusted(const std::string& documentUrl) const;
    void Deliver(const std::string& url, bool hostLowered);

    fs::path readableFolder_;
    std::set<std::string> schemes_;
    // What the URL of a trusted document starts with; empty until a Trust::Origin load has arrived.
    std::string trustedPrefix_;
    std::string url_;
    std::string document_;
    Node reference_;
    std::unique_ptr<WebPage> page_;
};

}  // namespace brisko
