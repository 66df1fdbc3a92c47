/*
 * Checks the JSON view of messages in both directions, along with the lookup of messages and enum
 * values by name. The first tests fix the exact text written and the rules for reading keys and
 * values. FullView then fills any message type by walking its descriptor, and the test over the
 * registered names sends each such view through a message, the wire and back to JSON. A newly
 * registered type is thus covered without a test of its own, as long as FullView can fill it.
 */
#include "protocol/json_view.h"

#include <gtest/gtest.h>

#include "proto/brisko_api.pb.h"
#include "proto/brisko_bi.pb.h"
#include "proto/error_code.pb.h"
#include "proto/mail.pb.h"
#include "proto/personas_common.pb.h"
#include "proto/user_complain.pb.h"
#include "protocol/codec.h"
#include "protocol/map_field.h"
#include "protocol/names.h"
#include "protocol/reflection.h"

namespace brisko {
namespace {

TEST(JsonView, WritesEveryPropertyInFieldOrder) {
    pb::Mail mail;
    // The largest 64-bit value has to appear as a plain unsigned number, neither negative nor
    // rounded through a double.
    mail.set_player_id(18446744073709551615u);
    mail.set_mail_type(pb::Mail::COUPON);
    mail.set_link("a\xFF");
    // The explicit length 2 is needed because the data begins with a zero byte, which would
    // otherwise end the string. Bytes fields appear as arrays of numbers, here [0,255], while the
    // invalid byte in Link is replaced as text.
    mail.set_item_list(std::string("\0\xFF", 2));
    mail.mutable_extra_info();
    // Asking for the entry is enough to create it, so "en" appears with a value whose members are
    // all defaults.
    MapEntry(*mail.mutable_locale_mail_infos(), "en");
    EXPECT_EQ(ToJsonView(mail).dump(),
              R"({"MailId":"","PlayerId":18446744073709551615,"MailType":3,"MailStatus":0,"MailInfo":null,)"
              R"("Rewards":[],"Expire":0,"LocaleMailInfos":{"en":{"Title":"","Message":"","RichInfo":""}},)"
              R"("ImgUrl":"","IsPop":false,"Link":"a�","LocaleLinks":{},"MailSubType":0,"ButtonKey":"",)"
              R"("ItemList":[0,255],"ExtraInfo":{"Type":"","Data":[]},"ValidTime":0})");

    pb::BiEventBrisko event;
    event.mutable_item_change();
    // PayloadCase holds the field number of the member that is set, not its position among the
    // members.
    EXPECT_EQ(ToJsonView(event)["PayloadCase"], 12);

    pb::Personas personas;
    personas.set_marketing_cpi(0.1f);
    // The float is written as the shortest decimal that reads back to it. Widened to a double it
    // would show digits such as 0.10000000149.
    EXPECT_EQ(ToJsonView(personas)["MarketingCpi"].dump(), "0.1");
}

TEST(JsonView, MatchesKeysWithoutCaseAndIgnoresTheRest) {
    // Only case is ignored: "player_id" with its underscore does not match PlayerId and is skipped
    // like "Other", so the id stays 0. A number in exponent form is accepted for an integer field
    // when its value is whole, so 1e3 gives 1000.
    const auto request = FromJsonView<pb::CSendUserComplainMessage>(
        Json::parse(R"({"message":{"MESSAGE":"hi","player_id":4,"createdAt":1e3,"Other":[null]}})"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->message().message(), "hi");
    EXPECT_EQ(request->message().player_id(), 0u);
    EXPECT_EQ(request->message().created_at(), 1000u);
}

TEST(JsonView, AValueThatDoesNotFitFailsTheWholeRead) {
    // Among the numbers, 4294967296 is 2^32, one past what 32 bits hold, and 1.5 is refused rather
    // than rounded. Null is refused for strings, bytes, list elements and map values alike.
    for (const std::string member :
         {R"("Link":null)", R"("Link":1)", R"("ItemList":null)", R"("ItemList":[256])", R"("Expire":-1)",
          R"("Expire":1.5)", R"("Expire":1e30)", R"("Expire":"1")", R"("MailSubType":4294967296)",
          R"("IsPop":1)", R"("MailInfo":[])", R"("Rewards":{})", R"("Rewards":[null])", R"("LocaleLinks":[])",
          R"("LocaleLinks":{"en":null})"}) {
        pb::Mail mail;
        std::string error;
        // MailId is valid and comes first, so finding it empty afterwards proves that a failed
        // read clears fields it had already accepted.
        EXPECT_FALSE(FromJsonView(Json::parse(R"({"MailId":"m",)" + member + "}"), mail, &error)) << member;
        EXPECT_EQ(mail.mail_id(), "") << member;
        EXPECT_TRUE(error.starts_with("The value does not fit")) << member;
    }
    EXPECT_FALSE(FromJsonView<pb::SGetGameList>(Json::array()));
}

// A view in which every field holds something other than its default.
Json FullView(const google::protobuf::Descriptor& type) {
    using reflection::Field;
    // Calls FullView again for nested messages, so it relies on no sampled type containing itself,
    // which would recurse without end.
    const auto sample = [](const Field& field) -> Json {
        switch (field.type()) {
            case Field::TYPE_MESSAGE:
                return FullView(*field.message_type());
            case Field::TYPE_STRING:
                return field.name();
            case Field::TYPE_BYTES:
                return Json::array({0, 200});
            case Field::TYPE_BOOL:
                return true;
            case Field::TYPE_FLOAT:
                return 0.3;
            case Field::TYPE_UINT64:
                // 2^63 + 1 fits neither a signed 64-bit integer nor a double exactly, so a detour
                // through either would show.
                return (std::uint64_t{1} << 63) + 1;
            case Field::TYPE_UINT32:
                return field.number();
            default:
                return -field.number();
        }
    };
    Json view = Json::object();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        // Indexing creates the key with a null value. Members of a oneof that are skipped below
        // therefore stay in the view as null, just as the writer shows an unset member.
        Json& value = view[reflection::PascalCase(field.name())];
        // Map keys go in as "z" then "a" so that sorting them would be noticed. Of a oneof only
        // the last field is filled, since setting one member clears the others; this expects the
        // type's last field to belong to the oneof.
        if (reflection::IsMap(field))
            for (const char* key : {"z", "a"}) value[key] = sample(reflection::ValueField(field));
        else if (field.is_repeated())
            value = Json::array({sample(field), sample(field)});
        else if (!field.containing_oneof() || i + 1 == type.field_count())
            value = sample(field);
    }
    if (type.oneof_decl_count() > 0) view["PayloadCase"] = type.field(type.field_count() - 1)->number();
    return view;
}

TEST(Messages, EveryTypeSurvivesJsonAndTheWire) {
    // Without this check an empty list of names would let the loop pass without testing anything.
    ASSERT_FALSE(MessageNames().empty());
    for (const std::string& name : MessageNames()) {
        SCOPED_TRACE(name);
        const auto sent = NewMessage(name);
        const auto received = NewMessage(name);
        ASSERT_TRUE(sent);
        EXPECT_EQ(BareName(*sent), name);
        const Json view = FullView(*sent->GetDescriptor());
        ASSERT_TRUE(FromJsonView(view, *sent));
        ASSERT_TRUE(Decode(Encode(*sent), *received));
        // Comparing the dumped text rather than the values also checks the order of the keys and
        // the form of the numbers.
        EXPECT_EQ(ToJsonView(*received).dump(), view.dump());
    }
    // An unknown or empty name gives a null result instead of an exception.
    EXPECT_FALSE(NewMessage("SGetLeaderboardMeInfo"));
    EXPECT_FALSE(NewMessage(""));
}

TEST(Names, EnumValuesHaveAMemberNameBesideTheirSchemaName) {
    // The prefix that names the enum is dropped and the rest is put in Pascal case, so
    // PLATFORM_WP8 gives "Wp8". A number without a value in the enum comes back as its decimal
    // text, negative ones included.
    EXPECT_EQ(MemberName(pb::PLATFORM_GOOGLE), "Google");
    EXPECT_EQ(MemberName(pb::PLATFORM_WP8), "Wp8");
    EXPECT_EQ(MemberName(pb::PLAYER_TYPE_GUEST), "Guest");
    EXPECT_EQ(MemberName(pb::HTTP_TIMEOUT_ERROR), "HttpTimeoutError");
    EXPECT_EQ(MemberName(static_cast<pb::ErrorCode>(500)), "500");
    EXPECT_EQ(MemberName(static_cast<pb::ErrorCode>(-1)), "-1");
    EXPECT_EQ(SchemaName(pb::BiEventBrisko::ITEM_COIN), "ITEM_COIN");
}

}  // namespace
}  // namespace brisko
