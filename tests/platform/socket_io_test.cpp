/*
 * Checks the Socket.IO packet codec on plain text, then a real client against a local test server.
 * The fixture's handlers append whatever the client reports to one list, heard, so a test compares
 * the whole sequence of callbacks at its end. Open starts a client and waits for its first
 * callback, Hear waits for more, and Reports waits for what the server saw.
 */
#include "platform/net/socket_io_client.h"
#include "platform/net/socket_io_packet.h"
#include "tests/support/engine_test.h"
#include "tests/support/socket_io_server.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(SocketIoPackets, WellFormedOnesSurviveARoundTripAndOthersAreRefused) {
    // Encoding must give back the very same text, so each sample is written in the form the
    // encoder itself uses.
    for (const char* text : {"0", R"(0{"sid":"x"})", "1/admin,", R"(2["a",1])", R"(2/admin,12["a"])", "30[]",
                             R"(52-7["a",{"_placeholder":true,"num":0}])", "61-/admin,3[1]",
                             R"(4{"message":"no"})", R"(4"no")"}) {
        const auto packet = ParseSocketIoPacket(text);
        ASSERT_TRUE(packet) << text;
        EXPECT_EQ(EncodeSocketIoPacket(*packet), text);
    }
    // Among these are an event without a name (2[]), a binary event whose attachment count lacks
    // its dash (51["a"]), an absurd attachment count (59999-) and an acknowledgement number too
    // long for an integer.
    for (const char* text : {"", "7", "2", "2[]", "2[1]", "2{}", R"(2["a")", "3[]", "31", "5", R"(51["a"])",
                             R"(5-["a"])", R"(59999-["a"])", R"(299999999999999999999["a"])",
                             // A payload that is no object, array or refusal's text.
                             "44484\n4", "0 5", "0[1]", "1{}", "4[]"})
        EXPECT_FALSE(ParseSocketIoPacket(text)) << text;
}

class SocketIo : public EngineTest {
protected:
    // The list is emptied first, so counts start again with each client. The first callback may be
    // "connect" or an error, and both end the wait.
    void Open(const SocketIoServer& server, const SocketIoClient::Query& query = {}) {
        heard.clear();
        client = std::make_unique<SocketIoClient>(
            server.Url() + "/socket.io/", query,
            SocketIoClient::Handlers{
                .onConnect = [this] { heard.push_back("connect"); },
                .onDisconnect = [this] { heard.push_back("disconnect"); },
                .onError = [this](const std::string& why) { heard.push_back("error " + why); },
                .onEvent =
                    [this](const std::string& name, const SocketIoArguments& arguments) {
                        heard.push_back(name);
                        last = arguments;
                        // This destroys the client from inside its own callback. It comes last
                        // because the name and arguments may go with the client.
                        if (name == "destroy") client.reset();
                    }});
        Hear(1);
    }

    // The count is the total since Open, not the number of further callbacks.
    void Hear(size_t count) {
        ASSERT_TRUE(RunUntil([&] { return heard.size() >= count; }));
    }

    std::vector<Json> Reports(SocketIoServer& server, const std::string& kind, size_t count = 1) {
        EXPECT_TRUE(RunUntil([&] { return server.Reports(kind).size() >= count; }));
        return server.Reports(kind);
    }

    std::unique_ptr<SocketIoClient> client;
    std::vector<std::string> heard;
    SocketIoArguments last;
};

TEST_F(SocketIo, CarriesTheQueryEventsBytesAndAcknowledgements) {
    SocketIoServer server;
    // Plus, ampersand, equals, percent and hash all have a meaning in a URL, so the value arrives
    // whole only if it is escaped; a raw %41 would be read as "A".
    const std::string awkward = "a+b &c=%41#é", bytes("\0\xff\x04", 3);
    Open(server, {{"x-token", awkward}});
    EXPECT_EQ(Reports(server, "connected").at(0)["x-token"], awkward);

    server.Command("emit", {"news", "é", server.Bytes(bytes), server.Bytes("")});
    Hear(2);
    EXPECT_EQ(last.values[0], "é");
    EXPECT_THAT(last.attachments, ElementsAre(bytes, ""));

    client->Emit(
        "first", SocketIoArguments().AddBinary(bytes).Add(true),
        [&](const SocketIoArguments& reply) { heard.push_back("first " + reply.attachments.at(0)); });
    client->Emit("second", {}, [&](const SocketIoArguments& reply) {
        heard.push_back("second " + JsonText(reply.values));
    });
    EXPECT_EQ(Reports(server, "event", 2).at(0), Json({"first", server.Bytes(bytes), true}));
    // The replies come in reverse: the first command answers "second" with 2, the next answers
    // "first" with bytes. Each must still find its own callback.
    server.Command("acknowledgeLast", {2});
    server.Command("acknowledgeLast", Json::array({server.Bytes("one")}));
    Hear(4);

    client->Disconnect();
    // No frame runs after Disconnect, so "disconnect" must be reported during that call.
    EXPECT_THAT(heard, ElementsAre("connect", "news", "second [2]", "first one", "disconnect"));
    EXPECT_THAT(Reports(server, "disconnected"), ElementsAre("client namespace disconnect"));
}

TEST_F(SocketIo, EveryEndIsToldOnce) {
    SocketIoServer server;
    Open(server, {{"refuse", "1"}});
    EXPECT_THAT(heard, ElementsAre(StartsWith("error refused")));

    const std::pair<std::string, std::vector<std::string>> ends[] = {
        {"kick", {"connect", "disconnect"}},
        {"drop", {"connect", "disconnect"}},
        {"raw", {"connect", "error malformed packet", "disconnect"}}};
    for (const auto& [command, expected] : ends) {
        Open(server);
        // Only "raw" is about this text: it is no valid JSON, so the client reports the error and
        // then closes.
        server.Command(command, "2[unquoted]");
        Hear(expected.size());
        // Ten more frames give a repeated callback the chance to show up.
        Step(10);
        EXPECT_EQ(heard, expected) << command;
        EXPECT_FALSE(client->IsOpen());
    }
}

TEST_F(SocketIo, AnswersPingsAndGivesUpOnASilentServer) {
    SocketIoServer patient(Json{{"pingInterval", 10}});
    Open(patient);
    // Three pongs show that the client goes on answering after the first ping.
    Reports(patient, "pong", 3);
    EXPECT_TRUE(client->IsOpen());

    // Once pings stop, the client should wait interval plus timeout, 10 + 2000 = 2010 ms, before
    // it gives up.
    SocketIoServer silent(Json{{"pingInterval", 10}, {"pingTimeout", 2000}});
    Open(silent);
    silent.Command("silence");
    Hear(3);
    EXPECT_THAT(heard, ElementsAre("connect", "error timed out", "disconnect"));
}

TEST_F(SocketIo, AHandlerMayDestroyTheClientWhichThenStaysQuiet) {
    SocketIoServer server;
    Open(server);
    server.Command("emit", {"destroy"});
    server.Command("emit", {"too late"});
    // Waiting until the server has seen the end gives the second event time to arrive, were it
    // still delivered.
    Reports(server, "disconnected");
    EXPECT_THAT(heard, ElementsAre("connect", "destroy"));
}

}  // namespace
}  // namespace brisko
