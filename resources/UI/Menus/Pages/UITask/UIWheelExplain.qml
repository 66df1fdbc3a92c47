import QtQuick
import Brisko

// How the wheel works.
DialogView {
    Accessible.name: "Rules"

    DialogFrame {
        objectName: "WheelExplainBg"
        height: 590

        Heading { y: 40; width: parent.width; text: "Rules"; horizontalAlignment: Text.AlignHCenter }

        Column {
            x: 48
            y: 120
            width: parent.width - 96
            spacing: 18

            Repeater {
                model: [
                    "Each spin of the wheel costs one spin.",
                    "Earn spins by signing in, opening gift boxes and finishing missions.",
                    "Every slot can be won: coins go to your wallet at once, VIP days make you a member.",
                    "What the wheel offers may change from day to day.",
                    "Your last prizes are under History."
                ]

                Row {
                    required property string modelData

                    spacing: 14

                    Rectangle { y: 14; width: 10; height: 10; radius: 5; color: Theme.accent }
                    Paragraph { width: 478; text: modelData; color: Theme.textSecondary }
                }
            }
        }

        RoundButton {
            objectName: "CloseButton"
            x: parent.width - width - 24
            y: 24
            kind: RoundButton.Well
            text: "Close"
            back: true
        }
    }
}
