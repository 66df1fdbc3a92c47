import QtQuick

// The white panel of a dialog, centred in its DialogView. Give it a height.
Slab {
    // Whether the mascot looks over the top edge.
    property bool mascot: false

    objectName: "Dialog"
    anchors.centerIn: parent
    width: 720 - 2 * Theme.dialogMargin
    scale: parent?.growth ?? 1
    radius: Theme.dialogRadius
    lip: 8
    lipColor: Theme.dialogLip

    Blocker {}

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -142
        width: 172
        height: 172
        source: "Art/mascot_peek"
        visible: parent.mascot
    }
}
