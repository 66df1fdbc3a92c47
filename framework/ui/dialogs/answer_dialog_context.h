// What the two general dialogs share: a message, one or two buttons, and the ways of closing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/contexts/base_dialog_context.h"

namespace brisko {

class AnswerDialogContext : public BaseSequenceDialogContext {
public:
    enum class ButtonType { SingleButton, DoubleButton };

    std::string desc;
    // Empty: "OK" and "Cancel".
    std::string okBtnText;
    std::string cancelBtnText;
    // The dialog stays open after an answer. Otherwise it is gone before the answer is given.
    bool notDestroyAfterCallback = false;

    void OnOKButtonCallBack() { OnButtonClick(true); }
    void OnCancelButtonCallBack() { OnButtonClick(false); }
    // Closes without a word.
    void OnBGClick(const EventData& /*data*/) { Destroy(); }
    // Closes, then runs the close callback.
    void Close();

protected:
    AnswerDialogContext(std::string name, std::string viewPath)
        : BaseSequenceDialogContext({std::move(name), std::move(viewPath), ViewCacheType::DontCache}) {}

    virtual std::function<void(bool)> AnswerCallback() const = 0;
    virtual Action CloseCallback() const = 0;

    void ShowText(std::string_view path, const std::string& text) const;
    // Each takes the path of a button.
    void LabelOk(const std::string& button) const;
    void LabelCancel(const std::string& button) const;

private:
    void OnButtonClick(bool isOk);
};

}  // namespace brisko
