import QtQuick
import Brisko

DialogView {
    scrimColor: Theme.scrimWarm
    Accessible.name: title.text

    DialogFrame {
        anchors.verticalCenterOffset: 154
        height: 548

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -70
            width: 148
            height: 148
            radius: 74
            color: Theme.card

            IconTile {
                anchors.centerIn: parent
                width: 124
                radius: 62
                color: Theme.mintTint
                source: "Art/shield"
            }
        }

        Item {
            objectName: "Content"
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 40

            Heading {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                y: 98
                text: "Welcome to Brisko"
            }

            DialogText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 172
                width: 460
                text: "Before you play, please read how we collect, use and protect your information."
            }

            LinkButton {
                objectName: "BtnPrivacyPolicy"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 322
                text: "Privacy Policy"
            }

            PillButton {
                objectName: "AgreenButton"
                y: 410
                width: parent.width
                text: "Agree"
                main: true
            }
        }
    }
}
