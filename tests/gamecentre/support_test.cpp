/*
 * Checks the support chat from the dialog down to the model's callbacks. The conversation lives in
 * the fake server's player record: tests put lines there before opening the dialog, or type and
 * send through its fields and then compare the bubbles. Faults injected for the send route drive
 * the failure paths. Answers arrive only while RunUntilIdle runs, so nothing is checked for an
 * answer before it.
 */
#include "framework/widgets/link_image_text.h"
#include "gamecentre/support/contact_us_context.h"
#include "gamecentre/support/contact_us_model.h"
#include "platform/ui/controls.h"
#include "protocol/json_view.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"
#include "tests/support/game_centre_test.h"

namespace brisko {
namespace {

using namespace testing;

class Support : public GameCentreTest {
protected:
    // The list is requested when the dialog opens, so lines added to the server must be there
    // before this call.
    void OpenChat() {
        Ui().ShowDialog(std::make_shared<ContactUsContext>());
        RunUntilIdle();
    }

    static Node Field(std::string_view group) {
        return InDialog(fmt::format("Root/MainGroup/{}/InputField", group));
    }

    static std::vector<std::string> Bubbles() {
        std::vector<std::string> texts;
        for (const Node& bubble : InDialog("Root/MainGroup/Scroll View/Viewport/Content").Children())
            texts.push_back(TextOf(bubble.Find("Content/BG/Text")));
        return texts;
    }

    // Reads the notice before tapping its button, so that the caller gets the text and can go on
    // with the chat dialog beneath.
    std::string Notice() {
        const std::string text = TextOf(InDialog("Dialog/Content/DescText"));
        Click(InDialog("Dialog/Content/SingleButton/Btn"));
        return text;
    }

    // Writes a line straight into the server's record, past the client's own checks. That allows
    // kinds of line which the dialog itself would not send.
    void AddChatLine(pb::UserComplainMessage::MessageType type, std::string text) {
        server.EditPlayer([&](Player& player) {
            pb::UserComplainMessage line;
            line.set_player_id(player.id);
            line.set_message(text);
            line.set_message_type(type);
            player.supportChat.push_back(ToJsonView(line));
        });
    }
};

TEST_F(Support, TheConversationShowsBothSidesAndLinksOnlyTheTeamsAddresses) {
    StartGameCentre();
    AddChatLine(pb::UserComplainMessage::COMPLAIN, "Is <b>this</b> https://mine.example/x a link?");
    AddChatLine(pb::UserComplainMessage::MessageType(2), "an unknown kind of line");
    server.AddSupportReply("See https://help.example/a?b=1 or https://help.example/a?b=1, <i>twice</i>");
    OpenChat();

    const auto bubbles = Bubbles();
    // Three lines are stored, but the one of unknown type 2 gets no bubble.
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0], "Is <b>this</b> https://mine.example/x a link?");
    const Node reply = InDialog("Root/MainGroup/Scroll View/Viewport/Content").Children().at(1);
    // The reply names the same address twice and must yield two entries. The comma after the
    // second mention is not part of the link.
    const auto& links = reply.Find("Content/BG/Text").GetComponent<LinkImageText>()->HrefInfos();
    ASSERT_EQ(links.size(), 2u) << "one link for each mention";
    EXPECT_EQ(links[1].name, "https://help.example/a?b=1");
    // An invisible U+2060 after the opening bracket stops the text from being read as a tag, while
    // the reader still sees the same characters.
    EXPECT_THAT(bubbles[1], EndsWith(", <\u2060i>twice<\u2060/i>")) << "markup from outside is shown as text";
    EXPECT_FALSE(InDialog("Root/MainGroup/Empty").IsActiveSelf());
    Screenshot("support_chat");
}

TEST_F(Support, ASendIsCheckedFirstAndKeepsTheQuestionWhenItFails) {
    StartGameCentre();
    OpenChat();
    EXPECT_TRUE(InDialog("Root/MainGroup/Empty").IsActiveSelf()) << "an empty conversation says so";
    const Node send = InDialog("Root/MainGroup/InputGroup/SendButton");

    // The address is wrong and the question is empty at the same time, so the notice tells which
    // check comes first.
    Type(Field("MailGroup"), "abc");
    Click(send);
    EXPECT_EQ(Notice(), "Enter your questions here") << "the question is checked before the address";
    Type(Field("InputGroup"), "Where is my gift?");
    // The question is 17 characters long, and the counter follows while it is typed.
    EXPECT_EQ(TextOf(Field("InputGroup").Find("TextLimite")), "17/200");
    Click(send);
    EXPECT_EQ(Notice(), "Please enter a valid email address");
    // Both refusals happened in the client, so no request has left it.
    EXPECT_TRUE(server.Requests("CSendUserComplainMessage").empty());

    InputField(Field("MailGroup")).SetText("me@example.com");
    // The fault is spent on the first send. The second tap on the same button, with the fields
    // untouched, therefore succeeds.
    server.Inject({.route = "CSendUserComplainMessage", .kind = Fault::Error, .value = 1});
    Click(send);
    RunUntilIdle();
    EXPECT_EQ(Notice(), "Send failed, try again please");
    // A failed send must neither clear the field nor leave a bubble, or the player would lose the
    // question or believe it was sent.
    EXPECT_EQ(InputField(Field("InputGroup")).Text(), "Where is my gift?");
    EXPECT_THAT(Bubbles(), IsEmpty());

    Click(send);
    RunUntilIdle();
    EXPECT_THAT(Bubbles(), ElementsAre("Where is my gift?"));
    EXPECT_EQ(InputField(Field("InputGroup")).Text(), "");
    // The address is found in storage after the successful send.
    EXPECT_EQ(StorageManager::Instance().GetStorage<StorageCommon>().Email(), "me@example.com");
    EXPECT_EQ(server.GetPlayer().supportChat.size(), 1u);
}

// Both requests may be under way together: neither answer may run the other's steps.
TEST_F(Support, EachRequestAnswersItsOwnCaller) {
    StartGameCentre();
    server.Inject({.route = "CSendUserComplainMessage", .kind = Fault::Error, .value = 1});
    std::vector<std::string> heard;
    auto& model = ContactUsModel::Instance();
    // The list request and the send are both started before any answer can arrive. The fault is
    // set for the send route alone, so the two must end differently.
    model.GetMessageList([&] { heard.push_back("list"); }, [&] { heard.push_back("list failed"); });
    model.SenMyMessage(
        "", "hello", [&] { heard.push_back("sent"); }, [&] { heard.push_back("send failed"); });
    RunUntilIdle();
    // The order of the answers is left open, but the count is not: a callback run twice, or for
    // the wrong request, fails the match.
    EXPECT_THAT(heard, UnorderedElementsAre("list", "send failed"));
}

}  // namespace
}  // namespace brisko
