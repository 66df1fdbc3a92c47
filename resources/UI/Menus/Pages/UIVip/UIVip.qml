import QtQuick
import Brisko

PageView {
    component Grant: Rectangle {
        property alias source: icon.source

        width: 120
        height: width
        radius: width / 2
        color: "#0FFFFFFF"

        Picture { id: icon; anchors.centerIn: parent; width: 100; height: 100 }
    }

    component Rule: Rectangle { y: 19; width: 96; height: 2; color: Theme.gold; opacity: 0.3 }

    color: Theme.vipPage
    clip: true

    Rays { centerY: 200; opacity: 0.07; color: Theme.gold }

    TitleBar {
        objectName: "UIVipTitle"
        title: "VIP Club"
        dark: true

        Item {
            objectName: "VipNode"
            x: 32
            y: 160
            width: parent.width - 2 * x
            height: 312

            MemberCard { objectName: "VipBg"; member: true }
            MemberCard { objectName: "NotVipBg" }
            Heading { objectName: "PlayerNameText"; x: 40; y: 192; width: 380 }
            Label { objectName: "UntilTimeText"; x: 40; y: 244; width: parent.width - 2 * x; elide: Text.ElideRight }
        }
    }

    Rectangle {
        objectName: "UIVipMessage"
        x: 32
        y: 512
        width: parent.width - 2 * x
        height: 350
        radius: Theme.cardRadius
        color: Theme.vipPanel

        Column {
            id: grant
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 22

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Grant { source: "Art/coin" }
                Grant { source: "Art/spin_coin" }
            }

            Label {
                objectName: "DescText"
                x: 16
                width: parent.width - 2 * x
                color: "white"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            PillButton {
                objectName: "ReceiveButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                kind: PillButton.Gold
                text: "Receive"
                main: true

                BadgeDot { objectName: "RedPoint"; x: parent.width - 32; y: -4; width: 28; ringColor: Theme.vipPanel }
            }
        }

        Sparkle { x: 152; y: grant.y + 22; width: 24; color: Theme.gold }
        Sparkle { x: 482; y: grant.y + 80; width: 20; color: Theme.gold }
    }

    Column {
        objectName: "VipPrivileges"
        x: 32
        y: 900
        spacing: 28

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Rule {}
            Sparkle { y: 9; width: 22; color: Theme.gold }
            Heading { text: "VIP privileges"; size: Theme.cardTitleSize; color: Theme.gold }
            Sparkle { y: 9; width: 22; color: Theme.gold }
            Rule {}
        }

        Row {
            objectName: "Image"
            spacing: 16

            VipPrivilegesButton {
                objectName: "VipPrivilegesButton1"
                source: "Art/no_ads"
                text: "No pop-up\nads in games"
            }

            VipPrivilegesButton { objectName: "VipPrivilegesButton2"; source: "Art/gift_gold" }

            VipPrivilegesButton {
                objectName: "VipPrivilegesButton3"
                source: "Export/SpriteAtlas/AvatarIconAtlas/avatar_lion"
                iconSize: 102
                text: "Exclusive\navatars"
            }
        }
    }
}
