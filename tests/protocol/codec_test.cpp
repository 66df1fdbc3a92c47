/*
 * Pins the codec to fixed wire bytes and checks how it treats unusual input. Messages are built by
 * name from a JSON view or through setters, encoded, compared with hex spelled out in the tests,
 * and decoded again. Canonical rewriting, failed reads, text repair and equality are each checked
 * on their own, and the last case sends a map through both the wire and the JSON view. The tests
 * share no state, so they can run in any order.
 */
#include "protocol/codec.h"

#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "proto/account.pb.h"
#include "proto/bi.pb.h"
#include "proto/personas_common.pb.h"
#include "proto/sign_in.pb.h"
#include "protocol/json_view.h"
#include "protocol/map_field.h"
#include "protocol/names.h"

namespace brisko {
namespace {

// Reads hex numbers separated by spaces until extraction fails, so an empty string gives no bytes.
// "0A 02" becomes the two bytes 10 and 2, and a value above 127 keeps its bit pattern in the cast
// to char.
std::string Bytes(const char* hex) {
    std::istringstream in(hex);
    std::string bytes;
    for (int byte = 0; in >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

TEST(Codec, SpeaksTheServersBytes) {
    // Bytes come out in field-number order, whatever order the view uses. In the third case
    // GroupId is first in the view but last on the wire: C2 01 is 66 + 128 = 194 = 24 * 8 + 2, so
    // field 24 with a length, while 80 01 is 128 = 16 * 8, so field 16 as a varint. A zero number
    // writes nothing, yet an empty sub-message that is present still writes its tag and a zero
    // length, as in 12 00. A -1 takes ten bytes because negative integers are extended to 64 bits.
    const struct {
        const char *type, *view, *hex;
    } cases[] = {
        {"ClientConfig", R"({"Json":"{}"})", "0A 02 7B 7D"},
        {"CLogin", R"({"Platform":0})", ""},
        {"CLogin", R"({"GroupId":"g","Platform":3,"DeviceId":"d"})", "0A 01 64 80 01 03 C2 01 01 67"},
        {"SBindApple", R"({"AppleAccountId":"abc"})", "8A 01 03 61 62 63"},
        {"SLogin", R"({"Abtests":{"a":"b"}})", "3A 06 0A 01 61 12 01 62"},
        {"SLogin", R"({"ServerStatus":2,"HasLegacy":true})", "48 02 78 01"},
        {"SLogin", R"({"ServerStatus":7})", "48 07"},
        {"SLogin", R"({"PlayerId":9223372036854775808})", "08 80 80 80 80 80 80 80 80 80 01"},
        {"SGetPlayerProperties", R"({"PlayerProperties":{}})", "12 00"},
        {"PlayerProperties", R"({"MaxLevelId":1})", "D8 02 01"},
        {"SGetTestGroups", R"({"GroupIds":["x",""]})", "0A 01 78 0A 00"},
        {"SListInvited", R"({"Invited":[{"PlayerId":1}]})", "0A 02 08 01"},
        {"SCheckDeleteAccount", R"({"Result":true})", "08 01"},
        {"Profile", R"({"Json":"{}","Version":5,"Force":true})", "0A 02 7B 7D 10 05 18 01"},
        {"CUpdateProfile", R"({"Profile":{}})", "0A 00"},
        {"SUpdateProfile", R"({"Profile":{}})", "12 00"},
        {"CGetProfile", R"({"OldVersion":1})", "10 01"},
        {"Personas", R"({"RevenueAdsTotal":1.5})", "E5 02 00 00 C0 3F"},
        {"SGetConfig", R"({"Config":{}})", "42 00"},
        {"Announcement", R"({"LocaleMsgInfos":{"en":"Hi"}})", "52 08 0A 02 65 6E 12 02 48 69"},
        {"File", R"({"FileType":"a","FileData":[255]})", "0A 01 61 1A 01 FF"},
        {"WebsocketMessage", R"({"Errno":4294967295})", "30 FF FF FF FF 0F"},
        {"Request", R"({"CHeartBeat":{}})", "82 04 00"},
        {"Response", R"({"Errno":1,"Errmsg":"x","SHeartBeat":{}})", "08 01 12 01 78 82 04 00"},
        {"GameInfo", R"({"FavorableRate":"a","Banner":"b","DlcList":[{}]})",
         "82 01 01 61 8A 01 01 62 92 01 00"},
        {"SGetGameList", R"({"RecommendList":[1,2]})", "12 02 01 02"},
        {"BiEvent.Common", R"({"InstalledAt":1,"AdjustId":"a","UserGroups":{"k":"v"},"Sequence":1})",
         "80 01 01 82 02 01 61 CA 03 06 0A 01 6B 12 01 76 E0 03 01"},
        {"BiEventCommon", R"({"CommonGameEvent":{"Params":[""]}})", "6A 02 12 00"},
        {"BiEventBrisko", R"({"Common":{"TnCoin":1},"GameEvent":{}})", "0A 03 80 01 01 5A 00"},
        {"BiEventBrisko.LevelInfo", R"({"MapMode":"m"})", "CA 02 01 6D"},
        {"Mail", R"({"ExtraInfo":{},"ValidTime":1})", "82 01 00 88 01 01"},
        {"UserComplainMessage", R"({"MessageType":1,"Platform":3})", "18 01 70 03"},
        {"CGetSegmentationConfig", R"({"ConfigKey":["a"],"ConfigGroupId":{"a":3}})",
         "0A 01 61 12 05 0A 01 61 10 03"},
        {"SGetSegmentationConfig",
         R"({"GroupIdData":{"a":3},"VersionCode":{"a":{"AndroidVersion":1}},"CampaignTypeCode":-1})",
         "12 05 0A 01 61 10 03 1A 07 0A 01 61 12 02 08 01 20 FF FF FF FF FF FF FF FF FF 01"},
        {"Gift", R"({"GiftId":"g1","GiftStatus":1,"GiftInfo":{},"IsToday":true})",
         "0A 02 67 31 30 01 3A 00 40 01"},
        {"CSendGifts", R"({"TargetFacebookIds":["7"],"GiftInfo":{}})", "0A 01 37 12 00"},
        {"Coupon", R"({"CouponId":"c","Rewards":[{"RewardValue":5}],"Expire":1})",
         "0A 01 63 22 02 10 05 28 01"},
        {"SGetAdMediationConfigs", R"({"Json":"{}"})", "0A 02 7B 7D"},
        {"CUpdateLeaderboard", R"({"LeaderboardId":"w","Score":"100"})", "0A 01 77 12 03 31 30 30"},
        {"SListLeaderboard", R"({"Me":{"Rank":1},"LeaderboardInfo":"x"})", "12 02 18 01 1A 01 78"},
        {"SUpdateLeaderboard", R"({"Me":{"Rank":1},"LeaderboardInfo":"x"})", "0A 02 18 01 12 01 78"},
        {"CListLeaderboardFriends", R"({"LeaderboardId":"w","Count":10,"Desc":true})",
         "0A 01 77 18 0A 20 01"},
        {"ResActivity", R"({"ResourcePath":["x","y"],"ActivitySubType":"s"})", "42 01 78 42 01 79 4A 01 73"},
        {"ActivityTime", R"({"StartTime":-1})", "10 FF FF FF FF FF FF FF FF FF 01"},
        {"CGetResActivities", R"({"Platform":3,"Version":7,"ActivityTypes":{"k":"v"},"AdvanceDays":2})",
         "08 03 10 07 1A 06 0A 01 6B 12 01 76 20 02"},
        {"CGetNewResBundles", R"({"Platform":3,"Version":1})", "08 03 10 01"},
        {"BundleActivity", R"({"ImgUrl":"u"})", "42 01 75"},
        {"BundleResActivity", R"({"ImgUrl":"u"})", "4A 01 75"},
    };
    for (const auto& [type, view, hex] : cases) {
        SCOPED_TRACE(std::string(type) + view);
        const auto built = NewMessage(type);
        // The bytes are decoded into a second, empty message, so a field lost in decoding cannot
        // be hidden by what the view already set.
        const auto decoded = NewMessage(type);
        ASSERT_TRUE(built);
        ASSERT_TRUE(FromJsonView(Json::parse(view), *built));
        EXPECT_EQ(Encode(*built), Bytes(hex));
        ASSERT_TRUE(Decode(Bytes(hex), *decoded));
        EXPECT_TRUE(Equals(*built, *decoded));
    }
}

TEST(Codec, RewritesWhatItReadsInCanonicalOrder) {
    // In the second case field 1 arrives with a length, 0A 01 61, where a varint belongs, so it is
    // kept as unknown and written after the known 08 05. In the last case the outer length 18 hex
    // is 24, three entries of 8 bytes. Key "a" occurs twice, so two entries remain, 16 bytes or 10
    // hex, and "a" keeps its first place but takes the later value.
    const struct {
        const char *why, *type, *in, *out;
    } cases[] = {
        {"unknown fields go last", "Gift", "12 01 7A 0A 02 67 31", "0A 02 67 31 12 01 7A"},
        {"a wrong wire type is unknown", "SHeartBeat", "0A 01 61 08 05", "08 05 0A 01 61"},
        {"lists are packed", "SGetGameList", "10 01 10 02", "12 02 01 02"},
        {"sub-messages merge", "CUploadFile", "0A 03 0A 01 61 0A 03 1A 01 FF", "0A 06 0A 01 61 1A 01 FF"},
        {"the last member wins", "Request", "42 00 82 04 00", "82 04 00"},
        {"the later value wins in a nested map", "Response",
         "42 18 3A 06 0A 01 61 12 01 31 3A 06 0A 01 62 12 01 32 3A 06 0A 01 61 12 01 33",
         "42 10 3A 06 0A 01 61 12 01 33 3A 06 0A 01 62 12 01 32"},
    };
    for (const auto& [why, type, in, out] : cases) {
        const auto message = NewMessage(type);
        ASSERT_TRUE(Decode(Bytes(in), *message)) << why;
        EXPECT_EQ(Encode(*message), Bytes(out)) << why;
    }
}

TEST(Codec, MalformedBytesLeaveNothingBehind) {
    // The first five inputs start with a readable 08 01 and then break: a length of 5 with one
    // byte left, a tag without its value, two tags with field number zero, and the end of a group
    // that was never opened. The last holds a varint of eleven bytes, one more than the ten that
    // the format allows.
    for (const char* hex : {"08 01 12 05 61", "08 01 28", "08 01 00 00", "08 01 02 00", "08 01 0C",
                            "08 FF FF FF FF FF FF FF FF FF FF 01"}) {
        pb::SLogin login;
        // The old token shows that a failed read also clears what the message held before, not
        // only the fields it had just parsed.
        login.set_token("old");
        EXPECT_FALSE(Decode(Bytes(hex), login)) << hex;
        EXPECT_EQ(Encode(login), "") << hex;
    }
}

TEST(Codec, OneBadTextDoesNotSinkTheBatch) {
    pb::CSendEvents batch;
    pb::BiEvent& event = *batch.add_bi_events();
    // E9 is followed by a space, so it is not a complete UTF-8 sequence and becomes one
    // replacement character. The valid euro sign after it must come through unchanged.
    event.mutable_common()->set_device_model("caf\xE9 \xE2\x82\xAC");
    // These three bytes would encode a surrogate, which UTF-8 forbids. Each byte is replaced
    // separately, hence three replacement characters, and the repair has to reach a map value
    // inside a nested message.
    MapSet(*event.mutable_common()->mutable_user_groups(), "k", "\xED\xA0\x80");
    // The payload is a bytes field, not text, so the same kind of invalid byte has to stay as it
    // is.
    event.set_payload("\xFF");

    const auto decoded = Decode<pb::CSendEvents>(Encode(batch));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bi_events(0).common().device_model(), "caf\uFFFD \u20AC");
    EXPECT_EQ(decoded->bi_events(0).common().user_groups(0).value(), "\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(decoded->bi_events(0).payload(), "\xFF");

    // Repair also applies to a repeated string at the top level, here with a two-byte sequence cut
    // off after its first byte.
    pb::SGetTestGroups groups;
    groups.add_group_ids("a\xC3");
    EXPECT_EQ(Decode<pb::SGetTestGroups>(Encode(groups)).value().group_ids(0), "a\uFFFD");
}

TEST(Codec, FloatsCompareByBitsAndNegativeZeroIsNotWritten) {
    pb::Personas left, right;
    // Negative zero differs from the default in its sign bit, so the messages are unequal although
    // both encode to nothing. An equality check therefore cannot be replaced by comparing encoded
    // bytes.
    left.set_marketing_cpi(-0.0f);
    EXPECT_FALSE(Equals(left, right));
    EXPECT_EQ(Encode(left), "");
    // NaN is unequal to itself as a number, but the copied bits match, so a message holding one
    // still equals its copy.
    left.set_marketing_cpi(std::numeric_limits<float>::quiet_NaN());
    right = left;
    EXPECT_TRUE(Equals(left, right));
}

TEST(Codec, EqualityIgnoresMapOrderButNotTypeOrPresence) {
    pb::SLogin left, right;
    for (const char* key : {"c", "a", "b"}) MapSet(*left.mutable_abtests(), key, key);
    for (const char* key : {"b", "c", "a"}) MapSet(*right.mutable_abtests(), key, key);
    EXPECT_TRUE(Equals(left, right));
    // Equal messages must have equal hashes, so the hash may not depend on the order in which map
    // entries were added.
    EXPECT_EQ(GetHashCode(left), GetHashCode(right));
    // Asking for the mutable region makes it present without giving it any content, and presence
    // alone must break equality.
    right.mutable_region();
    EXPECT_FALSE(Equals(left, right));
    // Both messages are empty and would encode alike, so only their types tell them apart.
    EXPECT_FALSE(Equals(pb::CSignIn(), pb::SSignIn()));
}

TEST(MapField, KeepsArrivalOrderThroughUpdatesTheWireAndJson) {
    pb::SGetSignInGiftList sent;
    // The keys are chosen so that arrival order differs from text order, which would give 1, 10,
    // 2.
    for (const char* key : {"1", "2", "10"}) MapSet(*sent.mutable_gift_list(), key, pb::SignInGift());
    // MapEntry finds the entry that already exists, so the update must leave "2" between its
    // neighbours and add no second one.
    MapEntry(*sent.mutable_gift_list(), "2").mutable_value()->set_quantity(7);

    const auto received =
        FromJsonView<pb::SGetSignInGiftList>(ToJsonView(Decode<pb::SGetSignInGiftList>(Encode(sent)).value()))
            .value();
    std::string keys;
    for (const auto& entry : received.gift_list()) keys += entry.key() + ' ';
    EXPECT_EQ(keys, "1 2 10 ");
    EXPECT_EQ(MapFind(received.gift_list(), "2")->value().quantity(), 7u);
    // Looking up an absent key gives a null pointer, which callers have to check before they read
    // the value.
    EXPECT_EQ(MapFind(received.gift_list(), "3"), nullptr);
}

}  // namespace
}  // namespace brisko
