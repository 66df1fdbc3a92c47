#include "gamehost/fileserver/simple_http_server.h"

#include <array>
#include <atomic>

#include "analytics/events/tn_bi.h"
#include "framework/core/debug_util.h"
#include "framework/scheduling/delay_action_manager.h"
#include "platform/engine/time.h"
#include "platform/net/mime_types.h"

namespace brisko {
namespace {

using namespace std::chrono;

constexpr std::array kIndexFiles{"index.html", "index.htm", "default.html", "default.htm"};
constexpr int64_t kReportDelayMs = 5000;
constexpr sys_seconds kEarliestFileTime = sys_days(1601y / January / 1);

constexpr const char* kDefault404Page = R"(
<head>
<style>
* { transition: all 0.6s; }
html { height: 100%; }
body { font-family: 'Lato', sans-serif; color: #888; margin: 0; }
#main { display: table; width: 100%; height: 100vh; text-align: center; }
.fof { display: table-cell; vertical-align: middle; }
.fof h1 { font-size: 50px; display: inline-block; padding-right: 12px; animation: type .5s alternate infinite; }
@keyframes type {
  from { box-shadow: inset -3px 0px 0px #888; }
  to { box-shadow: inset -3px 0px 0px transparent; }
}
</style>
</head>
<body>
<div id='main'><div class='fof'><h1>Error 404</h1></div></div>
</body>)";

struct Launch {
    std::atomic<int> port = 0;
};

struct VoidResult {
    std::string msg = "Success";
    void Members(auto&& member) { member("msg", msg); }
};

void ReportLater(const std::string& key, TnBI::GameEventType event) {
    DelayActionManager::Instance().DebounceInMainThread(
        key, kReportDelayMs, [event] { TnBI::Instance().SendBriskoGameEvent(event); });
}

HttpHeaders HeadersOf(std::string_view contentType, sys_seconds lastModified) {
    return {{"Content-Type", std::string(contentType)},
            {"Date", HttpDate(sys_seconds(seconds(Time::UnixMs() / 1000)))},
            {"Last-Modified", HttpDate(lastModified)}};
}

// Nothing is percent-decoded. An item without "=" has an empty value; of two equal keys the first holds.
ReflectionExtensions::NamedParameters NamedParametersOf(const std::string& query) {
    ReflectionExtensions::NamedParameters named;
    for (const std::string& item : Split(ReplaceAll(query, "?", ""), '&')) {
        const auto parts = Split(item, '=');
        named.emplace(parts[0], parts.size() > 1 ? parts[1] : "");
    }
    return named;
}

HttpReply Failure(const std::exception& error, HttpHeaders headers = {}) {
    DebugUtil::LogError(error);
    return {.status = 500, .reason = error.what(), .headers = std::move(headers)};
}

}  // namespace

SimpleHTTPServer::SimpleHTTPServer(fs::path root, int port, std::shared_ptr<const HttpController> controller,
                                   int bufferSize)
    : rootDirectory_(std::move(root)), methodController_(std::move(controller)), port_(port) {
    Initialize(bufferSize);
}

int SimpleHTTPServer::LaunchedPort() { return Engine::Current().Slot<Launch>().port; }

void SimpleHTTPServer::OnJsonSerialized(JsonWriter writer) {
    const std::scoped_lock lock(writerMutex_);
    writer_ = std::move(writer);
}

void SimpleHTTPServer::Initialize(int bufferSize) {
    DebugUtil::Log("[webserver] 01");
    try {
        listener_.emplace(port_, std::bind_front(&SimpleHTTPServer::Process, this),
                          static_cast<size_t>(std::max(bufferSize, 1)) * 1024);
    } catch (const std::exception& error) {
        DebugUtil::LogError("LaunchWebServer Error :{0}", error.what());
    }
    DebugUtil::Log("[webserver] 03");
    if (listener_) {
        Engine::Current().Slot<Launch>().port = port_ = listener_->Port();
        ReportLater("webserversuccess", pb::BiEventBrisko::GAME_EVENT_WEBSERVER_SUCCESS);
    } else {
        DebugUtil::Log("[webserver] 04");
        ReportLater("webserverfail", pb::BiEventBrisko::GAME_EVENT_WEBSERVER_FAIL);
    }
}

HttpReply SimpleHTTPServer::Process(const HttpIncoming& request) const {
    if (!request.query.empty()) DebugUtil::Log("?{0}", request.query);
    const std::string_view path =
        std::string_view(request.path).substr(request.path.starts_with('/') ? 1 : 0);
    if (path.empty()) {
        for (const char* index : kIndexFiles) {
            if (auto reply = TryServeFile(index)) return std::move(*reply);
        }
    }
    if (auto reply = TryServeFile(path)) return std::move(*reply);
    if (const auto* operation = TryParseToController(path)) return CallOperation(*operation, request.query);
    return NotFound(path);
}

std::optional<HttpReply> SimpleHTTPServer::TryServeFile(std::string_view path) const {
    try {
        auto file = HttpFile::OpenInside(rootDirectory_, path);
        if (!file) return std::nullopt;
        return HttpReply{.headers = HeadersOf(MimeTypeOf(path), file->LastModified()),
                         .file = std::move(file)};
    } catch (const std::exception& error) {
        return Failure(error);
    }
}

const ControllerOperation* SimpleHTTPServer::TryParseToController(std::string_view path) const {
    return methodController_ ? methodController_->Find(std::string(path.substr(0, path.find('/')))) : nullptr;
}

HttpReply SimpleHTTPServer::CallOperation(const ControllerOperation& operation,
                                          const std::string& query) const {
    const HttpHeaders headers{{"Content-Type", "application/json"}};
    try {
        const Json result =
            ReflectionExtensions::InvokeWithNamedParameters(operation, NamedParametersOf(query));
        const std::scoped_lock lock(writerMutex_);
        if (!writer_)
            throw std::logic_error(
                "There is no JsonSerialize delegate regist on SimpleHTTPServer.OnJsonSerialized");
        return {.headers = headers, .body = writer_(result.is_null() ? WriteJson(VoidResult()) : result)};
    } catch (const std::exception& error) {
        return Failure(error, headers);
    }
}

HttpReply SimpleHTTPServer::NotFound(std::string_view path) const {
    // A folder has a time of its own, but nothing is told about what lies outside the root.
    const fs::path name = rootDirectory_ / path;
    std::error_code error;
    const auto written = fs::last_write_time(name, error);
    const bool known = !error && IsInside(name, rootDirectory_);
    const sys_seconds modified = known ? floor<seconds>(file_clock::to_sys(written)) : kEarliestFileTime;
    return {.status = 404, .headers = HeadersOf("text/html", modified), .body = kDefault404Page};
}

}  // namespace brisko
