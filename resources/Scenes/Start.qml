import QtQuick
import Brisko
import "../UI/Menus/Pages"

// The one scene: a holder for each layer of views, back to front.
Rectangle {
    anchors.fill: parent
    color: Theme.page

    Item {
        objectName: "Pages"
        anchors.fill: parent

        UIGameEntry { objectName: "UIGameEntry"; covered: dialogs.visibleChildren.length > 0 }
    }
    Item { objectName: "SpecialDialogs"; anchors.fill: parent }
    Item { objectName: "SuspendBars"; anchors.fill: parent }
    Item { id: dialogs; objectName: "Dialogs"; anchors.fill: parent }
    Item { objectName: "Effects"; anchors.fill: parent }
    Item { objectName: "Tips"; anchors.fill: parent }

    // A game's web view waits beside the screen, already at its full size, until the game is ready.
    Item { objectName: "ReferenceLoading"; x: parent.width * 2; width: parent.width; height: parent.height }
    Item { objectName: "ReferenceFullScreen"; anchors.fill: parent }
    Item { objectName: "Global"; z: 2 }

    Blocker {
        objectName: "BlockPanel"
        readonly property bool modal: true
        // Also above the views that are put directly on the canvas.
        z: 1
        visible: false
    }
}
