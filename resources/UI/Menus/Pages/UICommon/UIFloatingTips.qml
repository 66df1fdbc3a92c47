import QtQuick
import Brisko

Item {
    id: tip

    readonly property int fadeOutTime: Theme.dialogOutTime

    anchors.fill: parent

    Rectangle {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        y: tip.height * 0.797 - height / 2
        width: label.contentWidth + 112
        height: Math.max(80, label.contentHeight + 40)
        radius: 40
        color: Theme.tip
        border.width: 2
        border.color: "#8C849C"

        ParallelAnimation {
            running: true
            NumberAnimation { target: pill; property: "opacity"; from: 0; to: 1; duration: Theme.dialogOutTime }
            NumberAnimation {
                target: pill; property: "scale"; from: 0.9; to: 1
                duration: Theme.dialogInTime; easing.type: Easing.OutBack
            }
        }

        Label {
            id: label
            objectName: "TextTips"
            anchors.centerIn: parent
            width: 540
            size: Theme.rowSize
            weight: Font.DemiBold
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.AlertMessage
        }
    }
}
