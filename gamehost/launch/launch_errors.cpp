/*
 * Turns each launch error into a dialog with its own text, whose button calls
 * GameHelper::BackToGameCenter.
 */
#include "gamehost/launch/launch_errors.h"

#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/ui_manager.h"
#include "gamehost/catalogue/game_helper.h"

namespace brisko {
namespace {

const char* TextOf(LaunchError error) {
    switch (error) {
        case LaunchError::Connection:
            return "Failed to connect to the server. Please check your Internet connection and try again.";
        case LaunchError::Page:
            return "An error has occurred that requires restarting the game. Please check your internet "
                   "connection as a poor connection could be the issue.";
        case LaunchError::DiskSpace:
            return "You do not have enough disk space available to run this game. Please free up some disk "
                   "space and then try again.";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new error is added without a text.
    return "";
}

}  // namespace

void ShowLaunchError(LaunchError error) {
    const auto dialog = std::make_shared<GeneralDialogContext>();
    dialog->title = "Error";
    dialog->desc = TextOf(error);
    // Neither a touch beside the dialog nor a close button is meant to dismiss it, since the
    // launch behind it is over.
    dialog->notDestroyAfterTouchBG = true;
    dialog->hideCloseBtn = true;
    dialog->buttonCallback = GameHelper::BackToGameCenter;
    UIManager::Instance().ShowDialog(dialog);
}

}  // namespace brisko
