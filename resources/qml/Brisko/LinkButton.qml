import QtQuick

// Underlined text that leads somewhere else.
Pressable {
    id: button

    property alias size: label.size
    property alias color: label.color

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 6
    Accessible.role: Accessible.Link

    Label {
        id: label
        objectName: "Text"
        text: button.text
        size: Theme.rowSize
        weight: Font.Bold
        color: Theme.link
        Accessible.ignored: true
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: label.width
        height: 2.5
        antialiasing: true
        color: label.color
    }
}
