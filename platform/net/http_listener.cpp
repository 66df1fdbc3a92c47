/*
 * Serves HTTP/1.1 on the loopback addresses, from one thread of its own. Impl binds the port,
 * accepts sockets and hands each to a Connection, which reads a request, asks the handler for a
 * reply, writes it piece by piece and, on a kept-alive connection, starts over. The handler and
 * resumeWhen run on that same thread, so while either is busy no other connection moves. Each
 * pending operation holds a shared pointer to its Connection; a path that starts no further
 * operation thereby closes the socket.
 */
#include "platform/net/http_listener.h"

#include <algorithm>
#include <list>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fcntl.h>
#include <fmt/format.h>

namespace brisko {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;
using Acceptor = asio::basic_socket_acceptor<tcp, Executor>;

constexpr std::uint32_t kMaxHeadSize = 64 << 10;
constexpr std::uint64_t kMaxBodySize = 64 << 20;
constexpr std::chrono::milliseconds kPollInterval(2);
constexpr std::chrono::milliseconds kAcceptRetryInterval(100);
constexpr int kFreePortAttempts = 16;

HttpIncoming ToIncoming(http::request<http::string_body> request) {
    HttpIncoming incoming;
    incoming.method = std::string(request.method_string());
    const auto target = request.target();
    // "/a?b=1" gives the path "/a" and the query "b=1". Without a mark, substr takes the whole
    // target as the path. Neither part is percent-decoded here.
    const auto mark = target.find('?');
    incoming.path = std::string(target.substr(0, mark));
    if (mark != target.npos) incoming.query = std::string(target.substr(mark + 1));
    for (const auto& field : request)
        incoming.headers.Add(std::string(field.name_string()), std::string(field.value()));
    incoming.body = std::move(request.body());
    return incoming;
}

HttpReply Failure(int status, std::string reason = {}) {
    HttpReply reply;
    reply.status = status;
    reply.reason = std::move(reason);
    return reply;
}

std::string Head(const HttpReply& reply, std::uint64_t bodySize, bool keepAlive) {
    std::string reason = reply.reason;
    if (reason.empty()) reason = std::string(http::obsolete_reason(static_cast<http::status>(reply.status)));
    // The reason may be the text of an exception. A line break in it would end the status line
    // early, so each control character becomes a space.
    std::ranges::replace_if(
        reason, [](unsigned char c) { return c < 0x20 || c == 0x7f; }, ' ');
    std::string head = fmt::format("HTTP/1.1 {} {}\r\n", reply.status, reason);
    for (const auto& [name, value] : reply.headers)
        head.append(name).append(": ").append(value).append("\r\n");
    fmt::format_to(std::back_inserter(head), "Content-Length: {}\r\nConnection: {}\r\n\r\n", bodySize,
                   keepAlive ? "keep-alive" : "close");
    return head;
}

// One client's socket. It lives as long as one of its operations is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Socket socket, const HttpListener::Handler& handler, std::size_t bufferSize)
        : socket_(std::move(socket)),
          timer_(socket_.get_executor()),
          handler_(handler),
          bufferSize_(bufferSize) {}

    void ReadRequest() {
        reply_ = {};
        // A parser serves a single message, so each request gets a new one. input_ is kept, as it
        // may already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(kMaxHeadSize);
        parser_->body_limit(kMaxBodySize);
        http::async_read(
            socket_, input_, *parser_,
            [self = shared_from_this()](error_code error, std::size_t) { self->OnRequest(error); });
    }

private:
    void OnRequest(error_code error) {
        // Not a byte of a request has come, as when the client closes an idle connection, so there
        // is nobody to answer. A request that breaks off or exceeds a limit gets a 400, and the
        // connection then closes.
        if (error && !parser_->got_some()) return;
        keepAlive_ = !error && parser_->keep_alive();
        const bool headOnly = !error && parser_->get().method() == http::verb::head;
        // release() moves the message out of the parser, so keep-alive and method have to be read
        // before this.
        reply_ = error ? Failure(400) : Answer(ToIncoming(parser_->release()));
        const std::uint64_t size = reply_.file ? reply_.file->Size() : reply_.body.size();
        head_ = Head(reply_, size, keepAlive_);
        // A HEAD answer still announces the full length: for a body of 500 bytes the head says
        // 500, but none are sent.
        bodySize_ = headOnly ? 0 : size;
        bodySent_ = 0;
        Write();
    }

    HttpReply Answer(const HttpIncoming& request) const {
        try {
            HttpReply reply = handler_(request);
            // Head() copies the fields as they are, so one malformed field discards the whole
            // reply.
            return reply.headers.IsWellFormed() ? std::move(reply) : Failure(500, "Malformed header");
        } catch (const std::exception& error) {
            return Failure(500, error.what());
        }
    }

    // Sends the next piece of the body, the first one together with the head.
    void Write() {
        // Each finished write comes back here. An empty head and a complete body mean that the
        // reply is out; without keep-alive nothing new is started and the socket closes.
        if (head_.empty() && bodySent_ == bodySize_) return keepAlive_ ? ReadRequest() : void();
        std::uint64_t end = bodySize_;
        if (const auto& interruption = reply_.interruption) {
            const auto& after = interruption->afterBodyBytes;
            // Without a byte count the stop comes before the head. With a count of 4 and a body of
            // 10, the head and 4 bytes go out first. A count of 10 or more never stops this body,
            // because the check above ends the reply first.
            if (!after || (head_.empty() && bodySent_ == *after)) return Interrupt();
            end = std::min(end, *after);
        }
        const std::string_view piece = NextPiece(end - bodySent_);
        // A file that shrank: closing tells the client that the promised length will not come.
        if (piece.empty() && head_.empty()) return;
        bodySent_ += piece.size();
        // The buffers only point at head_ and at the body or buffer_, so none of these may change
        // until the write has completed. That is why head_ is cleared in the handler.
        const std::array<asio::const_buffer, 2> buffers{asio::buffer(head_), asio::buffer(piece)};
        asio::async_write(socket_, buffers, [self = shared_from_this()](error_code error, std::size_t) {
            self->head_.clear();
            if (!error) self->Write();
        });
    }

    std::string_view NextPiece(std::uint64_t limit) {
        // A body in memory goes out in one piece up to the limit, while a file is read into
        // buffer_, at most bufferSize_ bytes for each write.
        if (!reply_.file) return std::string_view(reply_.body).substr(bodySent_, limit);
        buffer_.resize(std::min<std::uint64_t>(bufferSize_, limit));
        return {buffer_.data(), reply_.file->Read(buffer_)};
    }

    void Interrupt() {
        const auto& resumeWhen = reply_.interruption->resumeWhen;
        // With no condition to wait for, the connection is dropped where it stands.
        if (!resumeWhen) return;
        if (resumeWhen()) {
            // Without the reset, Write() would run into the same stop again. It also destroys
            // resumeWhen, which must not be used after this.
            reply_.interruption.reset();
            return Write();
        }
        timer_.expires_after(kPollInterval);
        timer_.async_wait([self = shared_from_this()](error_code) { self->Interrupt(); });
    }

    Socket socket_;
    asio::steady_timer timer_;
    // Belongs to Impl, which declares it before the context, so it outlives every connection.
    const HttpListener::Handler& handler_;
    const std::size_t bufferSize_;
    boost::beast::flat_buffer input_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpReply reply_;
    bool keepAlive_ = false;
    std::string head_;  // Empty once it is sent.
    std::uint64_t bodySize_ = 0;
    std::uint64_t bodySent_ = 0;
    std::vector<char> buffer_;
};

// A child process that inherited a socket would keep its port taken.
void KeepFromChildren(int descriptor) { fcntl(descriptor, F_SETFD, FD_CLOEXEC); }

}  // namespace

class HttpListener::Impl {
public:
    // A buffer of 0 bytes would make each file read come back empty, which Write() takes for a
    // file that shrank.
    Impl(int port, Handler handler, std::size_t bufferSize)
        : handler_(std::move(handler)), bufferSize_(std::max<std::size_t>(bufferSize, 1)) {
        if (port < 0 || port > 0xffff) throw std::runtime_error(fmt::format("{} is no port", port));
        error_code error = Bind(port);
        // The port that the system picked for one address may be taken on the other.
        for (int attempt = 1; error && port == 0 && attempt < kFreePortAttempts; ++attempt)
            error = Bind(port);
        if (error)
            throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.message()));
        // run() returns as soon as it has no work, so the first accepts must be pending before the
        // thread starts.
        for (Acceptor& acceptor : acceptors_) Accept(acceptor);
        thread_ = std::jthread([this] { context_.run(); });
    }

    // run() returns after the handler that is in progress, and thread_ then joins. A request
    // handler that never returns would hold this up forever.
    ~Impl() { context_.stop(); }

    int Port() const { return port_; }

private:
    error_code Bind(int port) {
        // A failed attempt may have left the IPv4 acceptor open, so each one starts from nothing.
        acceptors_.clear();
        port_ = static_cast<std::uint16_t>(port);
        if (const error_code error = Listen(asio::ip::address_v4::loopback())) return error;
        // For port 0 this is the port that the system chose, and IPv6 must then take the same one.
        port_ = acceptors_.front().local_endpoint().port();
        // Any other error means that the machine has no IPv6.
        const error_code error = Listen(asio::ip::address_v6::loopback());
        return error == asio::error::address_in_use ? error : error_code();
    }

    error_code Listen(const asio::ip::address& address) {
        const tcp::endpoint endpoint(address, port_);
        Acceptor acceptor(context_.get_executor());
        error_code error;
        // The chain ends at the first failure, and the local acceptor closes itself on return.
        // reuse_address lets a restarted listener bind while old connections still linger on the
        // port.
        if (acceptor.open(endpoint.protocol(), error) ||
            acceptor.set_option(Acceptor::reuse_address(true), error) || acceptor.bind(endpoint, error) ||
            acceptor.listen(Acceptor::max_listen_connections, error))
            return error;
        KeepFromChildren(acceptor.native_handle());
        acceptors_.push_back(std::move(acceptor));
        return {};
    }

    void Accept(Acceptor& acceptor) {
        acceptor.async_accept([this, &acceptor](error_code error, Socket socket) {
            if (error) return AcceptLater(acceptor);
            KeepFromChildren(socket.native_handle());
            // A failure here is ignored, since it only costs speed: small pieces may then wait to
            // be merged.
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), handler_, bufferSize_)->ReadRequest();
            Accept(acceptor);
        });
    }

    // Out of descriptors, most likely: trying again at once would spin.
    void AcceptLater(Acceptor& acceptor) {
        // The handler holds the timer, which would otherwise be destroyed on return and cancel its
        // own wait.
        auto timer = std::make_shared<asio::steady_timer>(context_, kAcceptRetryInterval);
        timer->async_wait([this, &acceptor, timer](error_code) { Accept(acceptor); });
    }

    const Handler handler_;
    const std::size_t bufferSize_;
    std::uint16_t port_ = 0;
    // Only thread_ runs this, so connections need no locks.
    asio::io_context context_{1};
    // A list, because pending accepts hold references to its elements, which a growing vector
    // would move.
    std::list<Acceptor> acceptors_;
    std::jthread thread_;  // Last, so that it has ended before anything else goes.
};

HttpListener::HttpListener(int port, Handler handler, std::size_t bufferSize)
    : impl_(std::make_unique<Impl>(port, std::move(handler), bufferSize)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return impl_->Port(); }

}  // namespace brisko
