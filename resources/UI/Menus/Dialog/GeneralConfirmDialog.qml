import QtQuick
import Brisko

DialogView {
    Accessible.name: message.Accessible.name

    DialogFrame {
        height: content.y + content.height + 40
        mascot: true

        Column {
            id: content
            objectName: "Content"
            x: 40
            y: 72
            width: parent.width - 2 * x
            spacing: 44

            DialogText {
                id: message
                objectName: "DescText"
                size: Theme.cardTitleSize
                weight: Font.DemiBold
                color: Theme.text
            }

            Row {
                objectName: "ActionBtns"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                PillButton { id: cancel; objectName: "BtnCancel"; width: 252; kind: PillButton.Secondary; back: true }
                PillButton { objectName: "BtnOK"; width: cancel.visible ? 252 : 400; main: true }
            }
        }
    }
}
