/*
 * Carries Socket.IO packets over a QWebSocket. The client is a thin owner of a shared Connection,
 * which goes from connecting to open to ended and never back. Qt's signals arrive through the
 * event queue; text frames are sorted by their first character, packets wait for their binary
 * attachments, and whole packets reach the handlers. Every ending passes through one method, which
 * settles the state before it tells anyone.
 */
#include "platform/net/socket_io_client.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <map>

#include "platform/base/log.h"
#include "platform/net/socket_io_packet.h"
#include "platform/text/url.h"

namespace brisko {
namespace {

using Type = SocketIoPacket::Type;

// Covers the time from opening the socket to the handshake, which then sets the timer to the
// server's own terms.
constexpr std::chrono::seconds kConnectTimeout{20};
constexpr quint64 kMaxMessageSize = 16 << 20;

// The first character of an Engine.IO text frame.
enum Frame : char { kOpen = '0', kClose = '1', kPing = '2', kPong = '3', kMessage = '4' };

struct Handshake {
    int pingInterval = 25'000;
    int pingTimeout = 20'000;

    void Members(auto&& member) {
        member("pingInterval", pingInterval);
        member("pingTimeout", pingTimeout);
    }
};

// The URL must not have a query yet, since a "?" is appended here. The result is read as already
// encoded, so percent signs are not encoded twice. The schemes ws and wss pass through unchanged.
QUrl WebSocketUrl(const std::string& url, const SocketIoClient::Query& query) {
    QueryItems items{{"EIO", "4"}, {"transport", "websocket"}};
    items.insert(items.end(), query.begin(), query.end());
    QUrl result = QUrl::fromEncoded(QByteArray::fromStdString(url + '?' + BuildQuery(items)));
    if (result.scheme() == "http") result.setScheme("ws");
    if (result.scheme() == "https") result.setScheme("wss");
    return result;
}

// Runs a copy, since a handler may end the client that holds it.
template <class Handler, class... Args>
void Tell(Handler handler, const Args&... args) {
    if (handler) Contain([&] { handler(args...); });
}

}  // namespace

SocketIoArguments& SocketIoArguments::Add(Json value) {
    values.push_back(std::move(value));
    return *this;
}

// The placeholder's number is the count before the push, so the first attachment is 0 and the
// second 1. Swapping the two steps would shift every number by one.
SocketIoArguments& SocketIoArguments::AddBinary(std::string bytes) {
    Add({{"_placeholder", true}, {"num", attachments.size()}});
    attachments.push_back(std::move(bytes));
    return *this;
}

class SocketIoClient::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(Handlers handlers) : handlers_(std::move(handlers)) {}
    // Cuts the signals before the members go, so that the socket's own teardown queues nothing
    // more.
    ~Connection() { socket_.disconnect(); }

    // Kept apart from the constructor because the signal links need weak_from_this(), which is
    // empty until a shared_ptr owns the object.
    void Open(const QUrl& url) {
        On(socket_, &QWebSocket::textMessageReceived, &Connection::OnText);
        On(socket_, &QWebSocket::binaryMessageReceived, &Connection::OnBinary);
        On(socket_, &QWebSocket::disconnected, &Connection::OnClosed);
        On(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &Connection::OnSocketError);
        On(watchdog_, &QTimer::timeout, &Connection::OnSilence);
        socket_.setMaxAllowedIncomingMessageSize(kMaxMessageSize);
        watchdog_.start(kConnectTimeout);
        socket_.open(url);
    }

    bool IsOpen() const { return state_ == State::Open; }

    // On the wire the name is the first element of the data. The attachments follow the text frame
    // in the order of their placeholders. Only an event with an acknowledgement handler uses up an
    // id, starting from 0.
    void Emit(const std::string& name, const SocketIoArguments& arguments, AckHandler onAck) {
        if (!IsOpen()) return;
        SocketIoPacket packet{.type = arguments.attachments.empty() ? Type::Event : Type::BinaryEvent,
                              .data = arguments.values,
                              .attachmentCount = arguments.attachments.size()};
        packet.data.insert(packet.data.begin(), name);
        if (onAck) {
            packet.ackId = nextAckId_++;
            awaitedAcks_[*packet.ackId] = std::move(onAck);
        }
        Send(packet);
        for (const std::string& bytes : arguments.attachments)
            socket_.sendBinaryMessage(QByteArray::fromStdString(bytes));
    }

    void Leave() {
        if (IsOpen()) Send({.type = Type::Disconnect});
        End();
    }

    void Abandon() {
        // Cleared first, so that ending an open connection from the client's destructor does not
        // call onDisconnect.
        handlers_ = {};
        Leave();
    }

private:
    enum class State { Connecting, Open, Ended };

    // Queued, so that a handler which destroys the client does not do so inside the socket's own code.
    template <class Sender, class Signal, class... Args>
    void On(Sender& sender, Signal signal, void (Connection::*slot)(Args...)) {
        // The weak pointer lets a queued call outlive the connection harmlessly. Once locked, it
        // keeps the connection alive until the slot returns, even if a handler destroys the
        // client. The state check drops signals that were still queued when the connection ended.
        const auto deliver = [weak = weak_from_this(), slot](Args... args) {
            const auto self = weak.lock();
            if (self && self->state_ != State::Ended) Contain([&] { (self.get()->*slot)(args...); });
        };
        QObject::connect(&sender, signal, qApp, deliver, Qt::QueuedConnection);
    }

    void OnText(const QString& frame) {
        const std::string text = frame.toStdString();
        if (text.empty()) return Fail("empty frame");
        const std::string_view payload = std::string_view(text).substr(1);
        switch (text[0]) {
            case kOpen:
                return OnHandshake(payload);
            case kClose:
                return OnClosed();
            case kPing:
                // Restarts the timer with the interval it already has, so each ping buys the full
                // patience again. Other frames do not.
                watchdog_.start();
                return SendFrame(kPong, payload);
            case kMessage:
                // A ping may come between a packet and its attachments, but another packet may
                // not.
                if (incoming_) return Fail("a packet in place of an attachment");
                incoming_ = ParseSocketIoPacket(payload);
                return incoming_ ? DeliverIfWhole() : Fail("malformed packet");
        }
    }

    void OnBinary(const QByteArray& frame) {
        if (!incoming_) return Fail("an attachment without a packet");
        attachments_.push_back(frame.toStdString());
        DeliverIfWhole();
    }

    void OnHandshake(std::string_view payload) {
        const auto handshake = ParseJsonAs<Handshake>(payload);
        if (!handshake) return Fail("malformed handshake");
        // The server pings; one that has been quiet for longer than this is gone.
        const int64_t patience = int64_t{handshake->pingInterval} + handshake->pingTimeout;
        // With the defaults, 25,000 + 20,000 gives 45 seconds. The sum is made in 64 bits so that
        // two large values cannot overflow, and a sum of zero or less becomes 1 ms.
        watchdog_.start(static_cast<int>(std::clamp<int64_t>(patience, 1, INT32_MAX)));
        // The state stays Connecting until the server answers this with a Connect packet of its
        // own.
        Send({.type = Type::Connect});
    }

    // Called after the text and after each attachment: a packet with two attachments returns early
    // twice and is delivered on the third call. Both buffers are emptied before any handler runs,
    // so the next packet starts clean.
    void DeliverIfWhole() {
        if (attachments_.size() < incoming_->attachmentCount) return;
        SocketIoPacket packet = *std::exchange(incoming_, std::nullopt);
        SocketIoArguments arguments{std::move(packet.data), std::exchange(attachments_, {})};
        // Checked only now, so that a foreign namespace's attachments are used up along with their
        // packet.
        if (packet.space != "/") return;

        if (packet.type == Type::Connect) {
            // A repeated Connect does not call onConnect again.
            if (std::exchange(state_, State::Open) != State::Open) Tell(handlers_.onConnect);
        } else if (packet.type == Type::Disconnect) {
            End();
        } else if (packet.type == Type::ConnectError) {
            Fail("refused: " + JsonText(arguments.values));
        } else if (packet.IsEvent()) {
            // The parser lets an event through only if its data starts with a string.
            const std::string name = arguments.values[0];
            arguments.values.erase(0);
            Tell(handlers_.onEvent, name, arguments);
        } else if (auto awaited = awaitedAcks_.extract(*packet.ackId)) {
            Tell(std::move(awaited.mapped()), arguments);
        }
    }

    void OnClosed() { IsOpen() ? End() : Fail("closed before it was open"); }
    void OnSilence() { Fail("timed out"); }
    void OnSocketError(QAbstractSocket::SocketError error) {
        // The peer's hanging up is an ordinary end once the connection is open. The disconnected
        // signal may report the same event, but whichever comes second finds the state Ended and
        // is dropped.
        error == QAbstractSocket::RemoteHostClosedError ? OnClosed()
                                                        : Fail(socket_.errorString().toStdString());
    }

    // onError runs before onDisconnect. If its handler disconnects or destroys the client, the
    // call to End() below finds the state already Ended and reports nothing more.
    void Fail(const std::string& reason) {
        Tell(handlers_.onError, reason);
        End();
    }

    void End() {
        // Swapping the state first means that a second call sees Ended, so onDisconnect runs once
        // at most. Acknowledgement handlers still waiting are dropped without being called.
        const bool wasOpen = std::exchange(state_, State::Ended) == State::Open;
        watchdog_.stop();
        awaitedAcks_.clear();
        wasOpen ? socket_.close() : socket_.abort();
        if (wasOpen) Tell(handlers_.onDisconnect);
    }

    void Send(const SocketIoPacket& packet) { SendFrame(kMessage, EncodeSocketIoPacket(packet)); }
    void SendFrame(Frame type, std::string_view payload) {
        socket_.sendTextMessage(QString::fromStdString(static_cast<char>(type) + std::string(payload)));
    }

    Handlers handlers_;
    QWebSocket socket_;
    QTimer watchdog_;
    State state_ = State::Connecting;
    // The packet whose attachments are still arriving; binary frames are accepted only while it is
    // set.
    std::optional<SocketIoPacket> incoming_;
    std::vector<std::string> attachments_;
    std::map<uint64_t, AckHandler> awaitedAcks_;
    uint64_t nextAckId_ = 0;
};

SocketIoClient::SocketIoClient(const std::string& url, const Query& query, Handlers handlers)
    : connection_(std::make_shared<Connection>(std::move(handlers))) {
    connection_->Open(WebSocketUrl(url, query));
}

SocketIoClient::~SocketIoClient() { connection_->Abandon(); }

bool SocketIoClient::IsOpen() const { return connection_->IsOpen(); }

void SocketIoClient::Emit(const std::string& name, const SocketIoArguments& arguments, AckHandler onAck) {
    connection_->Emit(name, arguments, std::move(onAck));
}

// The copy keeps the connection alive while onDisconnect runs, since that handler may destroy the
// client and its pointer.
void SocketIoClient::Disconnect() { std::shared_ptr(connection_)->Leave(); }

}  // namespace brisko
