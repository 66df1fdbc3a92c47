// The support chat: a dialog with the conversation so far and a field for the next question.
#pragma once

#include <string>

#include "framework/ui/contexts/base_dialog_context.h"
#include "platform/ui/scroll_view.h"

namespace brisko {

class ContactUsContext : public BaseDialogContext {
public:
    ContactUsContext();
};

}  // namespace brisko
