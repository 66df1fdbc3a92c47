/*
 * Runs the account routes of the local server from the client's side: device login, token expiry
 * and refresh, social accounts, the cloud save and its storage on disk. Results are mostly read as
 * the number in the x-errno header, where 0 is success. LogIn() stores the new token, so each
 * later request acts for the player who logged in last.
 */
#include "proto/others.pb.h"
#include "proto/profile.pb.h"
#include "tests/localserver/api_test.h"

namespace brisko {
namespace {

using AccountRoutesTest = ApiTest;

TEST_F(AccountRoutesTest, ADeviceKeepsItsPlayerButOnlyWithTheRightChecksum) {
    EXPECT_EQ(Code(Make<pb::CLogin>(R"({"DeviceId":"phone","Checksum":"0"})")), 3);
    EXPECT_TRUE(server.Players().empty());

    const uint64_t player = LogIn().player_id();
    EXPECT_EQ(LogIn().player_id(), player);
    EXPECT_NE(LogIn(DeviceLogin("tablet")).player_id(), player);
}

TEST_F(AccountRoutesTest, TokensGoStaleAndAreRefreshed) {
    EXPECT_EQ(Code(pb::CHeartBeat()), 16);
    const pb::SLogin login = LogIn();
    // Stops one minute before expiry. The 50-second tolerance below is smaller than that minute,
    // so the heartbeat is shown to have been answered while the token was still good.
    server.SetTime(server.Time() + login.expire() - 60'000);
    EXPECT_NEAR(Ask<pb::SHeartBeat>(pb::CHeartBeat()).timestamp(), kStartUnixMs + login.expire() - 60'000,
                50'000);
    clock->Advance(60);
    EXPECT_EQ(Code(pb::CHeartBeat()), 16);
    // A refused request carries the server's time as well.
    EXPECT_GE(std::stoll(last.headers.Find("x-server-time").value()), kStartUnixMs + int64_t(login.expire()));

    pb::CLogin refresh;
    refresh.set_refresh_token(login.refresh_token());
    LogIn(refresh);
    // The same refresh token is used a second time. A client that never received the first answer
    // can only repeat its request, so that must not lock it out.
    EXPECT_EQ(LogIn(refresh).player_id(), login.player_id()) << "as after a lost answer";
    EXPECT_EQ(Code(pb::CHeartBeat()), 0);

    // This also voids the refresh token, which has its own code: 17, against 16 for the access
    // token.
    server.ExpireTokens(true);
    EXPECT_EQ(Code(pb::CHeartBeat()), 16);
    EXPECT_EQ(Code(refresh), 17);
}

TEST_F(AccountRoutesTest, ASocialAccountBelongsToOnePlayer) {
    const auto facebook = Make<pb::CBindFacebook>(R"({"FacebookToken":"test-anna"})");
    const auto apple = Make<pb::CBindApple>(R"({"AppleIdentityToken":"test-anna"})");
    const uint64_t anna = LogIn().player_id();
    EXPECT_EQ(Code(Make<pb::CBindFacebook>(R"({"FacebookToken":"forged"})")), 32);
    const std::string facebookId = Ask<pb::SBindFacebook>(facebook).facebook_id();
    EXPECT_NE(Ask<pb::SBindApple>(apple).apple_account_id(), "");

    const uint64_t guest = LogIn(DeviceLogin("tablet")).player_id();
    EXPECT_EQ(Code(facebook), 19);
    EXPECT_EQ(Code(apple), 20);
    // The tablet already belongs to the guest, yet the social account outranks the device and
    // leads to Anna. Once it is unbound, the identical request falls back to the tablet's own
    // player.
    const pb::SLogin switched =
        LogIn(Make<pb::CLogin>(R"({"DeviceId":"tablet","FacebookToken":"test-anna"})"));
    EXPECT_EQ(switched.player_id(), anna);
    EXPECT_EQ(switched.facebook_id(), facebookId);

    EXPECT_EQ(Code(pb::CUnbindFacebook()), 0);
    EXPECT_EQ(LogIn(Make<pb::CLogin>(R"({"DeviceId":"tablet","FacebookToken":"test-anna"})")).player_id(),
              guest);
}

// Code 49 means there is no save yet, 48 that one exists already, 2 that the request holds no
// profile, and 50 that OldVersion differs from the stored version. With 50 the stored profile
// comes along, so the client can settle the conflict. After the update from 3 to 7, repeating it
// gives 50, and so does asking with 9, which is higher than what is stored.
TEST_F(AccountRoutesTest, TheCloudSaveMovesOnlyFromTheAcknowledgedVersion) {
    LogIn();
    const auto create = Make<pb::CCreateProfile>(R"({"Profile":{"Json":"first","Version":3}})");
    const auto update =
        Make<pb::CUpdateProfile>(R"({"Profile":{"Json":"second","Version":7},"OldVersion":3})");
    EXPECT_EQ(Code(pb::CGetProfile()), 49);
    EXPECT_EQ(Code(update), 49);
    EXPECT_EQ(Code(create), 0);
    EXPECT_EQ(Code(create), 48);
    EXPECT_EQ(Code(Make<pb::CGetProfile>(R"({"OldVersion":3})")), 0);
    EXPECT_EQ(Code(Make<pb::CUpdateProfile>(R"({"OldVersion":3})")), 2);
    EXPECT_EQ(Ask<pb::SUpdateProfile>(update).profile().version(), 7u);

    EXPECT_EQ(Code(update), 50);
    EXPECT_EQ(Answer<pb::SUpdateProfile>().profile().json(), "second");
    EXPECT_EQ(Code(Make<pb::CGetProfile>(R"({"OldVersion":9})")), 50);
    EXPECT_EQ(Answer<pb::SGetProfile>().profile().version(), 7u);
}

TEST_F(AccountRoutesTest, PlayersOutliveTheServerAndTheirFilesHoldNoCredential) {
    const pb::SLogin login = LogIn();
    const std::string save(5000, 's');
    pb::CCreateProfile create;
    create.mutable_profile()->set_json(save);
    create.mutable_profile()->set_version(1);
    HttpRequest packed = ToHttp(create);
    packed.headers.Add("x-gzip", "1");
    // The body is compressed first and encrypted second, so the reader has to undo the two in the
    // opposite order.
    packed.body = crypto::Rc4(kSecret, crypto::Gzip(Encode(create)));
    EXPECT_EQ(Code(packed), 0);
    server.Stop();

    const LocalServer::Options options{.dataFolder = temp / "server", .clock = clock};
    const LocalServer next(options);
    // Later requests go to the second server with the token of the first. It is still accepted,
    // although the player's file holds neither token nor the device id. Code 50 is expected
    // because an empty request has OldVersion 0, not 1.
    url = next.Url();
    EXPECT_EQ(next.Players(), server.Players());
    EXPECT_EQ(Code(pb::CGetProfile()), 50);
    EXPECT_TRUE(last.headers.Has("x-gzip"));
    EXPECT_EQ(Answer<pb::SGetProfile>().profile().json(), save);

    const std::string file = "server/players/" + std::to_string(login.player_id()) + ".json";
    for (const std::string& credential : {login.token(), login.refresh_token(), std::string("phone")})
        EXPECT_EQ(ReadFile(temp / file).value().find(credential), std::string::npos);
    temp.Write(file, "{");
    // A damaged player file stops the start instead of silently dropping the player.
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

TEST_F(AccountRoutesTest, ASaveThatCannotBeWrittenIsNotAcknowledged) {
    LogIn();
    fs::remove_all(temp / "server/players");
    // With a plain file where the folder should be, the save cannot be stored. Code 49 afterwards
    // shows that it was not kept in memory either.
    temp.Write("server/players", "a file in the folder's place");
    EXPECT_EQ(Code(Make<pb::CCreateProfile>(R"({"Profile":{"Version":1}})")), 1);
    EXPECT_EQ(Code(pb::CGetProfile()), 49);
}

TEST_F(AccountRoutesTest, BadRequestsGetACode) {
    HttpRequest request = ToHttp(pb::CLogin());
    request.body = crypto::Rc4(kSecret, "\xff\xff");
    EXPECT_EQ(Code(request), 2);
    // The body is still undecodable, so code 4 shows that the method is looked at before the body.
    request.headers.Set("x-method", "PUT");
    EXPECT_EQ(Code(request), 4);
}

}  // namespace
}  // namespace brisko
