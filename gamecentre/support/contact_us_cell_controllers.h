// The bubbles of the support chat. Neither kind lets a message's text act as markup.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/ui/label.h"
#include "proto/user_complain.pb.h"
#include "protocol/messages.h"

namespace brisko {

class ContactUsCellController : public Component {
public:
    void SetData(const pb::UserComplainMessage& itemData);
    void ReloadFromData() const;

private:
    virtual void ShowMessage(const Label& label, const std::string& message) const = 0;

    pb::UserComplainMessage itemData_;
};

// The player's own message.
class ContactUsMyCellController : public ContactUsCellController {
    void ShowMessage(const Label& label, const std::string& message) const override {
        label.SetPlainText(message);
    }
};

// A reply of the support team, whose web addresses are links.
class ContactUsOtherCellController : public ContactUsCellController {
    void ShowMessage(const Label& label, const std::string& message) const override;
};

}  // namespace brisko
