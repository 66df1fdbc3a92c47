// The seam between WebView and the web engine, which lives in a library that is loaded on demand:
// linked into the program, it would cost every start time and memory, game or no game.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QQuickItem;

namespace brisko {

class WebPage {
public:
    struct LoadResult {
        std::string url;
        int httpStatus = 0;
        // Not 0 when there is no page to show.
        int errorCode = 0;
        std::string message;
    };

    class Client {
    public:
        virtual void OnProgress(float progress) noexcept = 0;
        // Not for a load that was stopped, refused or replaced.
        virtual void OnLoadEnded(const LoadResult& result) noexcept = 0;
        // The process that ran the page has ended, as when the system reclaims its memory. That is no
        // failed load: the page's files are not at fault.
        virtual void OnProcessEnded() noexcept = 0;
        // The top frame has a new document, whose scripts have not run yet.
        virtual void OnDocument(const std::string& url) noexcept = 0;
        // That top document navigated to `url`, which is none of the web's.
        virtual void OnCall(const std::string& documentUrl, const std::string& url) noexcept = 0;
        // The same from any frame, of which only the origin is known. The host of `url` is lower-cased.
        virtual void OnNavigationCall(const std::string& initiator, const std::string& url) noexcept = 0;
        virtual bool MayRead(const std::string& file) const noexcept = 0;

    protected:
        ~Client() = default;
    };

    virtual ~WebPage() = default;
    // Frames may navigate to that scheme; any other that is not the web's is refused.
    virtual void AddScheme(const std::string& scheme) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Stop() = 0;
    virtual void Focus() = 0;
    // Gives the script's value as text; an empty one when it has none or the document went away.
    virtual void Run(const std::string& script, std::function<void(const std::string&)> done) = 0;
};

// The cookies and `localStorage` that pages share. It must outlive its pages.
class WebProfile {
public:
    virtual ~WebProfile() = default;
    // The page fills `parent`. Throws when it can't be made.
    virtual std::unique_ptr<WebPage> NewPage(QQuickItem& parent, WebPage::Client& client) = 0;
};

// The schemes that the engine loads by itself, as a pattern for a whole scheme in lower case.
constexpr const char* kWebSchemes =
    "https?|wss?|ftp|file|filesystem|data|blob|about|javascript|view-source|qrc|devtools|chrome(-.*)?";

// The library's one export. The caller owns the profile.
extern "C" WebProfile* BriskoOpenWebProfile(const char* folder);

}  // namespace brisko
