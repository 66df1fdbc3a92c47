import QtQuick

// The root of a dialog's template: the scrim (the node "BG") and the way the dialog comes and goes.
Item {
    id: view

    readonly property bool modal: true
    // Once destroyed, the view stays this long to fade out.
    readonly property int fadeOutTime: Theme.dialogOutTime
    property alias scrimColor: scrim.color
    property alias scrimName: scrim.objectName
    // Runs from 0.9 to 1 as the dialog appears. A DialogFrame follows it; bind other content's scale to it.
    property real growth: 1
    readonly property bool shown: visible && parent !== null

    anchors.fill: parent
    Accessible.role: Accessible.Dialog

    onShownChanged: shown ? enter.restart() : enter.complete()

    ParallelAnimation {
        id: enter
        NumberAnimation {
            target: view; property: "growth"; from: 0.9; to: 1
            duration: Theme.dialogInTime; easing.type: Easing.OutBack
        }
        NumberAnimation {
            target: view; property: "opacity"; from: 0; to: 1
            duration: Theme.dialogOutTime; easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        id: scrim
        objectName: "BG"
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
    }
}
