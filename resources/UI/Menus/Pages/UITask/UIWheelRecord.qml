import QtQuick
import Brisko

// The prizes of the last spins, newest first.
DialogView {
    Accessible.name: "History"

    DialogFrame {
        objectName: "WheelRecordBg"
        height: 860

        Heading { y: 40; width: parent.width; text: "History"; horizontalAlignment: Text.AlignHCenter }

        RoundButton {
            objectName: "CloseButton"
            x: parent.width - width - 24
            y: 24
            kind: RoundButton.Well
            text: "Close"
            back: true
        }

        Rectangle {
            x: 32
            y: 116
            width: parent.width - 64
            height: parent.height - 148
            radius: Theme.inputRadius
            color: Theme.well

            ScrollView {
                objectName: "Scroll View"
                anchors.fill: parent

                Column { objectName: "Content"; width: parent.width; topPadding: 8; bottomPadding: 8 }
            }
        }

        Label {
            objectName: "__EmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 500
            text: "No spins yet. Give the wheel a try!"
            color: Theme.textSecondary
            visible: false

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -150
                width: 120
                height: 120
                source: "Art/spin_coin"
                grey: true
                opacity: 0.6
            }
        }
    }
}
