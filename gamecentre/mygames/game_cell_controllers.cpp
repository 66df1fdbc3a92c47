/*
 * Shows a game in a list cell and acts on its button: one kind of cell launches the game, the
 * other asks the player before it runs a delete action. The click handler is bound once in
 * OnCreate and reads what InitView stored last, so a reused cell acts on the game that it shows
 * now. The deleting itself belongs to whoever passed the action in.
 */
#include "gamecentre/mygames/game_cell_controllers.h"

#include "framework/images/image_loader.h"
#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/common/size_text.h"
#include "gamehost/catalogue/game_helper.h"
#include "platform/ui/label.h"

namespace brisko {
namespace {

void ShowIconAndName(const Node& cell, const GameVersionInfo& game) {
    GameHelper::DisplayIcon(cell.Find("IconGroup/Icon"), game.icon, {});
    Label(cell.Find("GameNameText")).SetPlainText(game.name);
}

}  // namespace

void MyGameCellController::OnCreate() {
    Button(GetNode().Find("CollectionButton")).OnClick().Add(Guard([this] { OnClickPlay(); }));
}

void MyGameCellController::InitView(const GameVersionInfo& game) {
    // The cell keeps its own copy, so a tap doesn't depend on the caller's list staying as it was.
    gameVersionInfo_ = game;
    ShowIconAndName(GetNode(), game);
    Label(GetNode().Find("PlayerQuantityGroup/QuantityText")).SetPlainText(game.players);
}

void MyGameCellController::OnClickPlay() const { GameHelper::LaunchH5Game(gameVersionInfo_); }

void ResourceManagerCellController::OnCreate() {
    Button(GetNode().Find("DestoryButton")).OnClick().Add(Guard([this] { OnClickDelete(); }));
}

void ResourceManagerCellController::InitView(const GameVersionInfo& game, DeleteAction deleteAction) {
    gameVersionInfo_ = game;
    // Replaced together with the game, so that both come from the same InitView.
    deleteAction_ = std::move(deleteAction);
    ShowIconAndName(GetNode(), game);
    Label(GetNode().Find("PackageSizeGroup/SizeText")).SetText(MegabytesText(game.size));
}

void ResourceManagerCellController::OnClickDelete() const {
    const auto dialog = std::make_shared<GeneralDialogContext>();
    dialog->buttonType = GeneralDialogContext::ButtonType::DoubleButton;
    dialog->title = "Delete " + gameVersionInfo_.name + "?";
    dialog->desc =
        "Don't worry, your related game records will be saved after the game files are deleted on your "
        "phone.";
    dialog->notDestroyAfterTouchBG = true;
    dialog->hideCloseBtn = true;
    // Copies: a list that is still gliding may hand this cell another game before the answer comes.
    dialog->buttonCallback = [game = gameVersionInfo_, deleteAction = deleteAction_](bool confirmed) {
        // Any answer but a confirmation leaves the game alone.
        if (confirmed) deleteAction(game);
    };
    UIManager::Instance().ShowDialog(dialog);
}

}  // namespace brisko
