import QtQuick

// A pill that holds a short text (the node `labelName`), after an optional icon (the node `iconName`).
Rectangle {
    id: chip

    property alias text: label.text
    property alias textColor: label.color
    property alias size: label.size
    property alias labelName: label.objectName
    property alias icon: picture.source
    property alias iconName: picture.objectName

    implicitWidth: content.x + content.width + 24
    implicitHeight: 56
    radius: height / 2
    color: Theme.well

    Row {
        id: content
        x: picture.visible ? 6 : 24
        spacing: 6

        Picture {
            id: picture
            width: chip.height - 4
            height: chip.height
            visible: source !== ""
        }

        Label {
            id: label
            height: chip.height
            size: 30
            weight: Font.ExtraBold
        }
    }
}
