import QtQuick
import Brisko
import "../UICommon"

// What a gift box holds.
DialogView {
    id: dialog

    property bool claimable: false

    Accessible.name: title.text

    Item {
        anchors.fill: parent
        clip: true
        visible: dialog.claimable

        Rays { centerY: parent.height / 2 - 220; color: Theme.sun; opacity: 0.28 }
    }

    DialogFrame {
        objectName: ""
        anchors.verticalCenterOffset: 30
        height: 576

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -96
            width: 192
            height: 192
            radius: 96
            color: Theme.sunTint
            border { width: 10; color: Theme.card }

            Picture { anchors.centerIn: parent; width: 150; height: 150; rotation: dialog.claimable ? -8 : 0; source: "Art/gift" }
            Sparkle { x: -34; y: 20; width: 36; color: Theme.sun; visible: dialog.claimable }
            Sparkle { x: 190; y: -4; width: 28; visible: dialog.claimable }
        }

        Heading {
            id: title
            objectName: "TextUISignInPop01"
            y: 108
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            objectName: "__RewardGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 186
            spacing: 32

            UIRewardItem { objectName: "UIRewardItem1" }
            UIRewardItem { objectName: "UIRewardItem2" }
        }

        Item {
            objectName: "ImagePopButton"
            y: 440
            width: parent.width

            PillButton {
                objectName: "ClaimButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 416
                labelName: "TextPopButton"
                main: true
                back: !dialog.claimable
            }
        }
    }
}
