/*
 * Logs a failed request and looks its code up in the error-notice table, where the row's level
 * chooses between a warning dialog and a floating tip.
 */
#include "gamecentre/rewards/error_notice_helper.h"

#include "framework/core/debug_util.h"
#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/tables/error_notice_config.h"
#include "protocol/names.h"

namespace brisko::ErrorNoticeHelper {
namespace {

// These match the level field of the table's rows. A row with another level shows nothing.
constexpr int kTipLevel = 1;
constexpr int kDialogLevel = 2;

void ShowWarning(const std::string& text) {
    const auto dialog = std::make_shared<GeneralDialogContext>();
    dialog->buttonType = GeneralDialogContext::ButtonType::DoubleButton;
    dialog->title = "Warning";
    dialog->desc = text;
    // No callback is set on this dialog, so the player's choice of button isn't acted on here.
    dialog->notDestroyAfterTouchBG = true;
    dialog->hideCloseBtn = true;
    UIManager::Instance().ShowDialog(dialog, UIType::Dialog);
}

}  // namespace

void NoticeError(pb::ErrorCode code, const std::string& message) {
    // Logged before the lookup, so that a code without a row still leaves a trace.
    DebugUtil::LogError("ErrorNoticeHelper.NoticeError(): errCode = {0} errMsg = {1}", MemberName(code),
                        message);
    const auto& notices = Config::ErrorNotice::ErrorNoticeConfigManager::Instance().ErrorNoticeDictionary;
    const auto row = notices.find(code);
    if (row == notices.end()) return;
    if (row->second.level == kDialogLevel) ShowWarning(row->second.desc);
    if (row->second.level == kTipLevel) UIManager::Instance().ShowFloatingTips(row->second.desc);
}

}  // namespace brisko::ErrorNoticeHelper
