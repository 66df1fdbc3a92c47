import QtQuick
import Brisko

DialogView {
    Accessible.name: title.text

    DialogFrame {
        objectName: "Root"
        height: 500
        mascot: true

        Item {
            objectName: "TopGroup"
            width: parent.width

            Heading { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 50; text: "Enjoying Brisko?" }
            RoundButton { objectName: "CloseButton"; x: 524; y: 20; kind: RoundButton.Well; text: "Close"; back: true }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124

            Repeater {
                model: 5

                Picture { width: 96; height: 96; source: "Art/star" }
            }
        }

        DialogText { y: 244; text: "Leave us a rating, or tell us\nwhat we can do better." }

        Row {
            x: 40
            y: 364
            spacing: 24

            PillButton { objectName: "OneStarButton"; width: 252; kind: PillButton.Secondary; text: "Not really" }
            PillButton { objectName: "FiveStarButton"; width: 252; text: "Love it!"; main: true }
        }
    }
}
