/*
 * Starts the local web server on a folder of test files and speaks to it over plain sockets, so
 * that each byte of a request and an answer is under the test's control. It covers which files are
 * served and with which headers, how a controller's methods become JSON, how a start is reported,
 * and which addresses are listened on. A test calls Start before its first Get, since Get takes
 * the port from the server launched last.
 */
#include <fmt/format.h>
#include <netdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analytics/events/bi_manager.h"
#include "gamehost/fileserver/local_http_server.h"
#include "gamehost/fileserver/test_controller.h"
#include "tests/support/server_test.h"

namespace brisko {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A plain socket, since an HTTP client would tidy the very paths that are tried here.
class Socket {
public:
    // Takes numeric addresses only, so no name lookup is involved. Port 0 lets the system choose a
    // free one when the socket is bound.
    Socket(const char* host, int port) {
        const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
        getaddrinfo(host, std::to_string(port).c_str(), &hints, &address_);
        descriptor_ = socket(address_->ai_family, SOCK_STREAM, 0);
    }
    ~Socket() {
        close(descriptor_);
        freeaddrinfo(address_);
    }

    bool Connect() { return connect(descriptor_, address_->ai_addr, address_->ai_addrlen) == 0; }
    bool Listen() {
        return bind(descriptor_, address_->ai_addr, address_->ai_addrlen) == 0 && listen(descriptor_, 1) == 0;
    }

    // Overwrites the stored address with the one the system has bound, so it gives the real port
    // only after Listen has succeeded.
    int Port() {
        getsockname(descriptor_, address_->ai_addr, &address_->ai_addrlen);
        // Both families keep the port in the same place.
        return ntohs(reinterpret_cast<sockaddr_in*>(address_->ai_addr)->sin_port);
    }

    // Reads until the server closes the connection, so a request has to ask for that or the call
    // would wait on. MSG_NOSIGNAL turns a write to a closed connection into an error instead of a
    // signal that would end the test program.
    std::string Exchange(const std::string& request) {
        if (!Connect() || send(descriptor_, request.data(), request.size(), MSG_NOSIGNAL) < 0)
            return "refused";
        std::string answer;
        char piece[4096];
        for (ssize_t size; (size = read(descriptor_, piece, sizeof piece)) > 0;) answer.append(piece, size);
        return answer;
    }

private:
    addrinfo* address_ = nullptr;
    int descriptor_;
};

class OddController : public TestController {
public:
    OddController() {
        // Two methods under one name can't be told apart by a request, which must find neither and
        // get a 404.
        Offer("Twice", [] {});
        Offer(
            "Twice", [](int) {}, "n");
        Offer(
            "Optional", [](std::optional<int64_t> n) { return n.value_or(-1); }, "n");
        Offer(
            "Real", [](double x) { return x; }, "x");
        // The message goes into the status line. Its line break must be turned into blanks there,
        // or the rest would count as a header of its own.
        Offer("Throw", [] { throw std::runtime_error("bad\r\nSet-Cookie: evil"); });
    }
};

class FileServerTest : public ServerTest {
protected:
    void Start(LocalHttpServer::Settings settings = {}) {
        Node::Create("Server").AddComponent<LocalHttpServer>(settings);
    }

    // Puts the target into the request line unchanged. The default port is looked up on each call,
    // so Get follows the newest server.
    static std::string Get(std::string_view target, const char* host = "127.0.0.1",
                           int port = SimpleHTTPServer::LaunchedPort()) {
        return Socket(host, port)
            .Exchange(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n\r\n", target));
    }

    fs::path Put(const std::string& name, std::string_view bytes) { return temp.Write(root / name, bytes); }

    // The queue stays as it is, since nothing is uploaded before the storage is ready.
    static std::string QueuedEvents() {
        std::string payloads;
        for (const auto& event : BIManager::Instance().Queue().Waiting()) payloads += event->payload();
        return payloads;
    }

    const fs::path root = LocalHttpServer::GetSaveFolderPath();
};

TEST_F(FileServerTest, ServesFilesWithTheirTypes) {
    Start();
    const std::string large(100'000, 'x');
    for (const auto& [name, type] : {std::pair{"g/1.0.0/index.html", "text/html"},
                                     {"Logo.PNG", "image/png"},
                                     {"a.b/game.js", "application/x-javascript"},
                                     {"a.js/game", "application/octet-stream"},
                                     {"game.wasm", "application/octet-stream"}}) {
        const fs::path file = Put(name, large + name);
        // One billion seconds after 1970 is 01:46:40 on 9 September 2001, the Last-Modified value
        // expected below.
        fs::last_write_time(file, std::chrono::file_clock::from_sys(
                                      std::chrono::sys_seconds(std::chrono::seconds(1'000'000'000))));
        // The query must not affect which file is found, not even with a repeated name or one that
        // has no value. The type depends on the extension of the last part alone and ignores case:
        // Logo.PNG is an image, but a.js/game isn't a script.
        const std::string answer = Get(fmt::format("/{}?time=1&apphost&time=2", name));
        EXPECT_THAT(answer.substr(0, 300),
                    StartsWith(fmt::format(
                        "HTTP/1.1 200 OK\r\nContent-Type: {}\r\nDate: Wed, 17 Jun 2026 12:00:00 GMT\r\n"
                        "Last-Modified: Sun, 09 Sep 2001 01:46:40 GMT\r\nContent-Length: {}\r\n",
                        type, fs::file_size(file))));
        EXPECT_TRUE(answer.ends_with("\r\n\r\n" + large + name));
    }
}

TEST_F(FileServerTest, OnlyTheRootHasIndexFiles) {
    Start();
    // A folder below the root gets a 404 even though it holds an index file. Asking for the file
    // by its full name is a different matter.
    Put("game/index.html", "game");
    EXPECT_THAT(Get("/game/"),
                AllOf(StartsWith("HTTP/1.1 404"), HasSubstr("<h1>Error 404</h1>"), Not(HasSubstr("1601"))));
    EXPECT_THAT(Get("/"), StartsWith("HTTP/1.1 404"));
    Put("default.html", "third");
    EXPECT_THAT(Get("/"), AllOf(HasSubstr("text/html"), EndsWith("third")));
    // Takes precedence over default.html, which stays in place.
    Put("index.htm", "second");
    EXPECT_THAT(Get("/"), EndsWith("second"));
}

TEST_F(FileServerTest, ServesNothingButRegularFilesInsideItsRoot) {
    Start();
    // The neighbour's path begins with the root's own path, so comparing the two as plain text
    // would take it for a part of the root.
    const fs::path secret = temp.Write(root.string() + "-next-door/secret", "secret");
    Put("game/page", "page");
    Put("a b", "blank");
    fs::create_symlink(secret, root / "link");
    fs::create_directory_symlink(secret.parent_path(), root / "folder");
    // A link is followed as long as its target lies inside the root, unlike the two links above.
    fs::create_directory_symlink("game", root / "inner");
    // Opening a pipe that nobody writes to would block, so the server has to see that it isn't a
    // regular file before it opens it.
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);

    // Escapes in a path aren't decoded: /a%20b misses the file "a b", and %2e%2e isn't a step
    // upwards. The 1601 date tells these answers apart from the 404 for a folder in the test
    // before.
    for (const std::string& target :
         {std::string("/../android-next-door/secret"), std::string("/game/../../android-next-door/secret"),
          "/" + secret.string(), std::string("/%2e%2e/android-next-door/secret"), std::string("/link"),
          std::string("/folder/secret"), std::string("/a%20b")}) {
        EXPECT_THAT(Get(target),
                    AllOf(StartsWith("HTTP/1.1 404"), HasSubstr("Mon, 01 Jan 1601 00:00:00 GMT")))
            << target;
    }
    EXPECT_THAT(Get("/pipe"), StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(Get("/inner/page"), EndsWith("page"));
    EXPECT_THAT(Get("/SimpleMethod"), StartsWith("HTTP/1.1 404"));
    // The blank splits the request line into one part too many, which makes it malformed and not
    // merely a missing file.
    EXPECT_THAT(Get("/no request"), StartsWith("HTTP/1.1 400"));
}

TEST_F(FileServerTest, AControllerAnswersInJson) {
    Start({.controller = std::make_shared<OddController>()});
    // Method and argument names heed the case, and path parts after the method name are ignored.
    // Values arrive undecoded, so h%20i stays as it is. An argument that doesn't convert gives a
    // 500 with an empty body: x for an int, 5000000000 for the optional number, or 1.5 for the
    // double.
    const struct {
        const char *target, *status, *body;
    } cases[] = {
        {"/SimpleMethod", "200", R"({"msg":"Success"})"},
        {"/SimpleStringMethod/more", "200", R"(["result","result2"])"},
        {"/SimpleIntMethod", "200", "[1,2]"},
        {"/CustomObjectReturnMethod", "200", R"({"msg":"testing","code":1})"},
        {"/CustomObjectReturnMethodWithQuery?msg=h%20i&code=7", "200", R"({"msg":"h%20i","code":7})"},
        {"/CustomObjectReturnMethodWithQuery?code=x&msg=hi", "500", "\r\n\r\n"},
        {"/CustomObjectReturnMethodWithQuery?Code=7&msg=hi", "500", "\r\n\r\n"},
        {"/Optional", "200", "\n-1"},
        {"/Optional?n=5", "200", "\n5"},
        {"/Optional?n=5000000000", "500", "\r\n\r\n"},
        {"/Real?x=1.5", "500", "\r\n\r\n"},
        {"/Throw", "500 bad  Set-Cookie: evil\r\n", "\r\n\r\n"},
        {"/Twice", "404", "</body>"},
        {"/simplemethod", "404", "</body>"},
    };
    for (const auto& [target, status, body] : cases)
        EXPECT_THAT(Get(target), AllOf(StartsWith(std::string("HTTP/1.1 ") + status), EndsWith(body)))
            << target;

    // Files are looked up before the controller's methods, so a file of the same name hides the
    // method.
    Put("SimpleMethod", "a file wins");
    EXPECT_THAT(Get("/SimpleMethod"), EndsWith("a file wins"));
    // Launching a second server makes its port the one that Get uses. It has no writer for JSON,
    // so a method that returns a value can only fail.
    const SimpleHTTPServer withoutWriter(root, 0, std::make_shared<TestController>(), 16);
    EXPECT_THAT(Get("/SimpleIntMethod"), StartsWith("HTTP/1.1 500 There is no JsonSerialize delegate"));
}

TEST_F(FileServerTest, AStartIsReportedFiveSecondsLater) {
    Start();
    // Looks 4.8 and then 5.2 seconds after the start, on both sides of the five-second delay.
    Advance(4.8);
    EXPECT_EQ(QueuedEvents(), "");
    Advance(0.4);
    EXPECT_THAT(QueuedEvents(), HasSubstr("GAME_EVENT_WEBSERVER_SUCCESS"));
}

TEST_F(FileServerTest, APortTakenOnEitherAddressIsAFailedStart) {
    for (const char* host : {"127.0.0.1", "::1"}) {
        Socket squatter(host, 0);
        if (!squatter.Listen()) continue;  // A machine without IPv6.
        // A folder of its own for each round keeps the events of the round before out of the queue
        // that is checked.
        dataFolder = temp / host;
        StartEngine();
        // The port is taken on one of the two loopback addresses only, and that must already make
        // the whole start fail.
        Start({.port = squatter.Port()});
        EXPECT_FALSE(SimpleHTTPServer::WebLaunched()) << host;
        Advance(5.2);
        EXPECT_THAT(QueuedEvents(), AllOf(HasSubstr("GAME_EVENT_WEBSERVER_FAIL"), Not(HasSubstr("SUCCESS"))));
    }
    EXPECT_TRUE(Logged("LaunchWebServer Error :cannot listen on port"));
}

TEST_F(FileServerTest, ListensOnLoopbackAloneUntilTheAppQuits) {
    Start();
    Put("page", "page");
    // Connects and then sends nothing. A server that dealt with one connection at a time would be
    // stuck on it, and the next Get would not be answered.
    Socket idle("127.0.0.1", SimpleHTTPServer::LaunchedPort());
    ASSERT_TRUE(idle.Connect());
    EXPECT_THAT(Get("/page"), EndsWith("page"));
    EXPECT_EQ(Get("/page", "127.0.0.2"), "refused");
    if (Socket("::1", 0).Listen()) {
        EXPECT_THAT(Get("/page", "::1"), EndsWith("page"));
    }

    engine->NotifyQuit();
    EXPECT_EQ(Get("/page"), "refused");
    // The flag tells that a launch succeeded, not that the server is still listening, so it stays
    // set after the quit.
    EXPECT_TRUE(SimpleHTTPServer::WebLaunched());
}

}  // namespace
}  // namespace brisko
