import QtQuick
import Brisko

// The wheel on a night sky, with the balance and the crown that prizes fly to.
DialogView {
    id: dialog

    scrimColor: "transparent"
    Accessible.name: "Lucky Wheel"

    Rectangle {
        anchors.fill: parent
        scale: dialog.growth
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.nightBottom }
        }
        clip: true

        Blocker {}
        Rays { centerY: 560; opacity: 0.1 }
        Sparkle { x: 60; y: 250; width: 30; color: Theme.sun }
        Sparkle { x: 620; y: 236; width: 24 }
        Sparkle { x: 48; y: 860; width: 18 }
        Sparkle { x: 640; y: 900; width: 30; color: Theme.sun }
        Cloud { x: -40; y: 1140; width: 300; opacity: 0.22 }
        Cloud { x: 420; y: 1120; width: 360; opacity: 0.18 }
        Picture { x: 48; y: 1060; width: 64; height: 64; source: "Art/coin" }
        Picture { x: 110; y: 1126; width: 40; height: 40; source: "Art/coin"; rotation: 18 }
        Picture { x: 600; y: 1070; width: 52; height: 52; source: "Art/spin_coin"; rotation: -12 }

        Item {
            objectName: "CurrencyGroup"
            x: Theme.margin
            y: 36

            Rectangle {
                objectName: "Briskocoin"
                width: coins.x + coins.width + 28
                height: 60
                radius: 30
                color: "#33FFFFFF"

                Picture { objectName: "__BriskocoinIcon"; x: 4; y: 4; width: 52; height: 52; source: "Art/coin" }
                Label {
                    id: coins
                    objectName: "__BriskocoinText"
                    x: 64
                    height: 60
                    size: 28
                    weight: Font.ExtraBold
                    color: "white"
                }
            }

            // The crown is the node; its dark tile lies behind it.
            component Crown: Picture {
                x: parent.children[0].width + 22
                y: 8
                width: 44
                height: 44
                source: "Art/crown"
                visible: false

                Rectangle {
                    z: -1
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    radius: 30
                    color: Theme.vipPage
                    border { width: 3; color: parent.grey ? "#55FFFFFF" : Theme.gold }
                }
            }

            Crown { objectName: "__NotVipImage"; grey: true }
            Crown {
                id: vip

                property string playedState: "vipnormal"

                objectName: "__VipImage"

                Clip {
                    name: "vipappear"
                    length: 600
                    NumberAnimation { target: vip; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 3 }
                    NumberAnimation { target: vip; property: "rotation"; from: -30; to: 0; duration: 600; easing.type: Easing.OutCubic }
                }
                Clip {
                    name: "vipnormal"
                    length: 200
                    NumberAnimation { target: vip; property: "scale"; to: 1; duration: 200 }
                }
                Sparkle { x: 44; y: -6; width: 22; color: Theme.gold }
            }
        }

        RoundButton {
            objectName: "CloseButton"
            x: parent.width - width - Theme.margin
            y: 34
            kind: RoundButton.Glass
            text: "Close"
            back: true
        }

        LipLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            text: "Lucky Wheel"
            size: Theme.heroSize
            lipColor: Theme.grapeShade
            lip: 4
        }

        UIWheel { objectName: "UIWheel"; x: 60; y: 256 }
    }
}
