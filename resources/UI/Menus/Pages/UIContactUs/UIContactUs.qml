import QtQuick
import Brisko

DialogView {
    Accessible.name: title.text

    DialogFrame {
        objectName: "Root"
        width: 720 - 2 * Theme.margin
        height: 1096

        Item {
            id: head
            objectName: "TopGroup"
            width: parent.width
            height: 118

            Picture { x: 28; y: 30; width: 64; height: 64; source: "Art/chat" }
            Heading { id: title; x: 104; height: parent.height; text: "Contact us" }
            RoundButton { objectName: "CloseButton"; x: 584; y: 27; kind: RoundButton.Well; text: "Close"; back: true }
        }

        Item {
            objectName: "MainGroup"
            anchors.fill: parent
            anchors.topMargin: head.height

            Rectangle { anchors.fill: conversation; color: Theme.page }

            ScrollView {
                id: conversation
                objectName: "Scroll View"
                width: parent.width
                height: mail.y - 20

                Column { objectName: "Content"; padding: Theme.margin; spacing: 26 }
            }

            EmptyNote {
                anchors.centerIn: conversation
                source: "Art/mascot"
                title: "No messages yet"
                hint: "Ask us anything.\nOur answer will show up here."
            }

            Item {
                id: mail
                objectName: "MailGroup"
                x: Theme.margin
                y: entry.y - height - 16
                height: 88

                TextField { objectName: "InputField"; width: 624; icon: "mail"; placeholder: "Your email (optional)" }
            }

            Row {
                id: entry
                objectName: "InputGroup"
                x: Theme.margin
                y: parent.height - height - Theme.margin
                spacing: 16

                TextField {
                    id: question
                    objectName: "InputField"
                    width: 472
                    height: 128
                    multiline: true
                    footer: 26
                    placeholder: "Enter your questions here"

                    Label {
                        objectName: "TextLimite"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 20
                        anchors.bottomMargin: 12
                        size: Theme.captionSize
                        color: Theme.textSecondary
                    }

                    // The whole question, for while it is being typed and no longer fits its field.
                    Item {
                        objectName: "Input"

                        Rectangle {
                            objectName: "BG"
                            y: mail.y - entry.y - height - 32
                            width: entry.width
                            height: copy.height + 2 * copy.y
                            radius: Theme.inputRadius
                            color: Theme.tip
                            visible: question.input.activeFocus && question.input.contentHeight > question.input.height

                            Paragraph { id: copy; objectName: "Text"; x: 24; y: 18; width: 576; color: "white" }
                        }
                    }
                }

                PillButton {
                    objectName: "SendButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 136
                    labelSize: Theme.rowSize
                    text: "Send"
                    main: true
                }
            }
        }
    }
}
