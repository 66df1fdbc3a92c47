import QtQuick

// The head of a page: a back button (the node `backName`) and the title (the node `titleName`).
Item {
    id: bar

    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias backName: backButton.objectName
    property bool dark: false

    width: parent ? parent.width : 0
    height: 152

    Heading {
        id: heading
        objectName: "Title"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 8
        width: parent.width - 220
        horizontalAlignment: Text.AlignHCenter
        color: bar.dark ? "white" : Theme.text
    }

    RoundButton {
        id: backButton
        objectName: "CloseButton"
        x: 28
        anchors.verticalCenter: heading.verticalCenter
        kind: bar.dark ? RoundButton.Glass : RoundButton.Light
        icon: "back"
        text: "Back"
        back: true
    }
}
