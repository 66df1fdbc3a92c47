// The requests of the support chat. Each keeps its own callbacks, so the two may overlap.
#pragma once

#include <string>

#include "framework/events/notify_manager.h"
#include "proto/user_complain.pb.h"
#include "protocol/messages.h"

namespace brisko {

class ContactUsModel : public BaseModule, public Singleton<ContactUsModel> {
public:
    ContactUsModel() { NotifyManager::Instance().RegisterModule(*this); }

    // A failure also shows its error notice.
    void GetMessageList(Action resultCB, Action errorCB = {});
    // The message goes with facts about the device and the app. Telling of a failure is left to the caller.
    void SenMyMessage(const std::string& email, const std::string& message, Action resultCB, Action errorCB);

    const pb::SListUserComplainMessage& MessageList() const { return messageList_; }
    // The message that was sent last.
    const pb::UserComplainMessage& TempSendMessage() const { return tempSendMessage_; }

private:
    pb::SListUserComplainMessage messageList_;
    pb::UserComplainMessage tempSendMessage_;
};

}  // namespace brisko
