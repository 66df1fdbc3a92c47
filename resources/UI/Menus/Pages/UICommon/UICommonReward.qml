import QtQuick
import Brisko

// What the player has just received. The whole view is a button: a tap anywhere is as good as OK.
Pressable {
    readonly property bool modal: true
    readonly property int fadeOutTime: Theme.dialogOutTime

    anchors.fill: parent
    pressedScale: 1
    back: true
    text: "Congratulations!"

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimDeep
        clip: true

        Rays { centerY: parent.height / 2 - 80; color: Theme.sun; opacity: 0.28 }
    }

    Confetti {}

    Slab {
        id: card

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 544
        height: rewards.y + rewards.height + 176
        radius: Theme.dialogRadius
        lip: 8
        lipColor: Theme.dialogLip

        NumberAnimation on scale { from: 0.9; to: 1; duration: Theme.dialogInTime; easing.type: Easing.OutBack }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: 688
            height: 112
            source: "Art/Decor/ribbon"

            LipLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 84
                text: "Congratulations!"
                size: 40
                lipColor: Theme.grapeShade
            }
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -226
            width: 224
            height: 224
            source: "Art/mascot_cheer"
        }

        Grid {
            id: rewards
            objectName: "__RewardGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 92
            columns: 2
            spacing: 32
        }

        Item {
            objectName: "Bottom"
            y: rewards.y + rewards.height + 40
            width: parent.width
            height: 96

            PillButton { objectName: "OKButton"; anchors.centerIn: parent; width: 416; text: "OK"; main: true }
        }
    }
}
