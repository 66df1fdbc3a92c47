import QtQuick
import Brisko

DialogView {
    Accessible.name: title.Accessible.name

    DialogFrame {
        height: content.y + content.height + 40
        mascot: true

        Item {
            id: head
            objectName: "Title"
            width: parent.width
            height: title.text === "" ? 84 : 124

            Heading {
                id: title
                objectName: "Text"
                x: 96
                y: 50
                width: parent.width - 2 * x
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Column {
            id: content
            objectName: "Content"
            x: 40
            y: head.height
            width: parent.width - 2 * x
            spacing: 44

            DialogText { objectName: "DescText" }

            Item {
                objectName: "SingleButton"
                width: parent.width
                height: 96

                PillButton {
                    objectName: "Btn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 400
                    main: true
                }
            }

            Row {
                objectName: "DoubleButton"
                spacing: 24
                visible: false

                PillButton { objectName: "CancelBtn"; width: 252; kind: PillButton.Secondary; back: true }
                PillButton { objectName: "OKBtn"; width: 252; main: true }
            }
        }

        RoundButton {
            objectName: "CloseBtn"
            x: parent.width - width - 20
            y: 20
            kind: RoundButton.Well
            text: "Close"
            back: true
        }
    }
}
