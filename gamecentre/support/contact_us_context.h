// The support chat: a dialog with the conversation so far and a field for the next question.
#pragma once

#include "framework/ui/contexts/base_dialog_context.h"
#include "platform/ui/scroll_view.h"
#include "proto/user_complain.pb.h"
#include "protocol/messages.h"

namespace brisko {

class ContactUsContext : public BaseDialogContext {
public:
    static constexpr int kMaxInputLength = 200;

    ContactUsContext();

    // A message that is neither a question nor a reply gets no bubble.
    void AddCell(const pb::UserComplainMessage& itemData) const;
    void GotoScrollviewEnd() const;

private:
    bool SetupView() override;
    void BindViewCallbacks() override;
    void OnTextChanged() const;
    void OnListResult() const;
    void OnSendClick();
    void OnSendResult(bool sent) const;

    InputField inputField_;
    InputField emailInputField_;
    Button sendButton_;
    ScrollView scrollView_;
    Node emptyNote_;
};

}  // namespace brisko
