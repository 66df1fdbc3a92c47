/*
 * Runs the support chat: it loads the conversation, checks and sends a question, and adds a bubble
 * for each message. SetupView has to find the controls before BindViewCallbacks uses the send
 * button. The model does the requests, and its guarded callbacks return to OnListResult and
 * OnSendResult, which change the page while it is active.
 */
#include "gamecentre/support/contact_us_context.h"

#include <fmt/format.h>

#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/common_utils.h"
#include "gamecentre/support/contact_us_cell_controllers.h"
#include "gamecentre/support/contact_us_model.h"
#include "platform/ui/views.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

// UTF-16 writes a character beyond U+FFFF, such as most emoji, as two units from this range.
bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

void ShowNotice(std::string text) {
    const auto dialog = std::make_shared<GeneralDialogContext>();
    dialog->title = "Notice";
    dialog->desc = std::move(text);
    dialog->notDestroyAfterTouchBG = true;
    dialog->hideCloseBtn = true;
    UIManager::Instance().ShowDialog(dialog);
}

}  // namespace

ContactUsContext::ContactUsContext()
    : BaseDialogContext(
          {"ContactUsContext", "UI/Menus/Pages/UIContactUs/UIContactUs", ViewCacheType::DontCache}) {}

bool ContactUsContext::SetupView() {
    const Node main = view.Find("Root/MainGroup");
    // A page that starts again sets its dialogs up again, and the conversation is there already.
    if (scrollView_ == main.Find("Scroll View")) return false;
    scrollView_ = main.Find("Scroll View");
    emptyNote_ = main.Find("Empty");
    emailInputField_ = main.Find("MailGroup/InputField");
    inputField_ = main.Find("InputGroup/InputField");
    sendButton_ = main.Find("InputGroup/SendButton");

    inputField_.SetCharacterLimit(kMaxInputLength);
    // Negating the test accepts every unit that is not a surrogate, so such emoji cannot be typed.
    inputField_.SetValidator(std::not_fn(IsSurrogate));
    inputField_.OnValueChanged().Add(Guard([this](const std::string&) { OnTextChanged(); }));
    // Called once by hand so that the counter and the mirrored text are right before the first key
    // is pressed.
    OnTextChanged();

    ContactUsModel::Instance().GetMessageList(Guard([this] { OnListResult(); }));
    return false;
}

void ContactUsContext::BindViewCallbacks() {
    BindViewCallback(view.Find("Root/TopGroup/CloseButton"), [this] { Destroy(); });
    BindViewCallback(sendButton_, [this] { OnSendClick(); });
}

void ContactUsContext::OnTextChanged() const {
    inputField_.Find("Input").SetActive(inputField_.Length() > 0);
    // Set as plain text, so a typed "<" is not taken for markup.
    Label(inputField_.Find("Input/BG/Text")).SetPlainText(inputField_.Text());
    Label(inputField_.Find("TextLimite"))
        .SetText(fmt::format("{}/{}", inputField_.Length(), kMaxInputLength));
}

void ContactUsContext::OnListResult() const {
    if (!IsActive()) return;
    // Questions sent before the list arrived already have bubbles. With bubble A there and
    // messages 1 and 2 in the list, adding gives A, 1, 2, and moving A to the end gives 1, 2, A.
    // Several such bubbles keep their order.
    const std::vector<Node> sentMeanwhile = scrollView_.Content().Children();
    for (const auto& message : ContactUsModel::Instance().MessageList().messages()) AddCell(message);
    for (const Node& bubble : sentMeanwhile) bubble.SetAsLastSibling();
    emptyNote_.SetActive(scrollView_.Content().Children().empty());
    GotoScrollviewEnd();
}

void ContactUsContext::OnSendClick() {
    const std::string question = inputField_.Text();
    const std::string email = emailInputField_.Text();
    if (question.empty()) return ShowNotice("Enter your questions here");
    // The address is optional, so it is checked only when something was entered.
    if (!email.empty() && !CommonUtils::IsEmail(email))
        return ShowNotice("Please enter a valid email address");

    auto& common = StorageManager::Instance().GetStorage<StorageCommon>();
    // An address already stored is kept, even if the player enters another one now.
    if (common.Email().empty()) common.Email.Set(email);
    // The question stays in its field until the answer, so a second tap would send it twice.
    sendButton_.SetInteractable(false);
    ContactUsModel::Instance().SenMyMessage(email, question, Guard([this] { OnSendResult(true); }),
                                            Guard([this] { OnSendResult(false); }));
}

void ContactUsContext::OnSendResult(bool sent) const {
    // The button comes back before the check for an active page. Otherwise a page that was
    // inactive at that moment would keep a dead button.
    sendButton_.SetInteractable(true);
    if (!IsActive()) return;
    // Leaving here keeps the question in its field, ready to be sent again.
    if (!sent) return ShowNotice("Send failed, try again please");
    inputField_.SetText("");
    emptyNote_.SetActive(false);
    AddCell(ContactUsModel::Instance().TempSendMessage());
    GotoScrollviewEnd();
}

void ContactUsContext::AddCell(const pb::UserComplainMessage& itemData) const {
    const auto newBubble = [this](const std::string& name) {
        return Views::Instantiate("UI/Menus/Pages/UIContactUs/" + name, scrollView_.Content());
    };
    // A message of any other type gets no bubble.
    if (itemData.message_type() == pb::UserComplainMessage::COMPLAIN) {
        newBubble("PlayerDialog").AddComponent<ContactUsMyCellController>().SetData(itemData);
    } else if (itemData.message_type() == pb::UserComplainMessage::REPLY) {
        newBubble("ServerDialog").AddComponent<ContactUsOtherCellController>().SetData(itemData);
    }
}

void ContactUsContext::GotoScrollviewEnd() const {
    // The height read below counts new bubbles only once the layout is done.
    Views::FinishLayout(scrollView_);
    // A scroll still in motion would carry the content away from the position set next.
    scrollView_.StopMovement();
    // Content 900 high in a view of 600 is moved by 300, which shows its end. Content of 400 would
    // give -200, so it stays at 0.
    scrollView_.SetContentPosition({0, std::max(scrollView_.Content().Height() - scrollView_.Height(), 0.f)});
}

}  // namespace brisko
