import QtQuick
import Brisko

PageView {
    Dunes { opacity: 0.6 }

    TitleBar {
        objectName: "TopGroup"
        title: "Wallet"
        backName: "BackButton"

        Card {
            objectName: "CurrencyGroup"
            x: Theme.margin
            y: parent.height
            width: parent.width - 2 * x
            height: 660
            lipColor: "#F5CFA0"
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accent }
                GradientStop { position: 1; color: "#FFB547" }
            }

            Picture { anchors.fill: parent; radius: parent.radius; source: "Art/Decor/sunrise" }

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 46
                text: "My coins"
                size: Theme.cardTitleSize
                color: "white"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 92
                spacing: 10

                Picture { y: 10; width: 96; height: 96; source: "Art/coin" }

                LipLabel {
                    objectName: "DiamondCountText"
                    height: 116
                    size: text.length > 7 ? 72 : 96
                    weight: Font.Black
                    lip: 5
                }
            }

            Picture { x: 42; y: 470; width: 180; height: 180; source: "Art/coin_stacks" }
            Picture { x: 168; y: 306; width: 336; height: 328; source: "Art/mascot_coin" }
            Picture {
                x: 462; y: 470; width: 180; height: 180; source: "Art/coin_stacks"
                transform: Scale { origin.x: 90; xScale: -1 }
            }
            Sparkle { x: 68; y: 360; width: 40 }
            Sparkle { x: 126; y: 290; width: 20; color: Theme.sun }
            Sparkle { x: 570; y: 312; color: Theme.sun }
        }
    }

    Item {
        objectName: "VipNode"
        x: Theme.margin
        y: 844
        width: parent.width - 2 * x
        height: 256

        Pressable {
            id: banner
            objectName: "BtnVip"
            anchors.fill: parent
            text: "View VIP"

            VipPanel { anchors.fill: parent }
            Label { x: 36; y: 32; text: "VIP Club"; size: 44; weight: Font.Black; color: Theme.gold }
            Label { x: 36; y: 98; text: "Free coins and spins every day"; size: Theme.noteSize; color: "white" }
            Picture { x: 440; y: 18; width: 210; height: 210; rotation: 10; source: "Art/crown" }
            Sparkle { x: 420; y: 42; width: 22; color: Theme.gold }
            Sparkle { x: 612; y: 24; color: Theme.gold }
            Sparkle { x: 610; y: 208; width: 22; color: Theme.gold }

            PillButton {
                x: 36
                y: 160
                width: 200
                height: 68
                small: true
                kind: PillButton.Gold
                text: banner.text
                Accessible.ignored: true
                onClicked: banner.click()
            }
        }
    }
}
