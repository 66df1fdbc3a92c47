import QtQuick

// Keeps touches, hovering and the wheel from whatever lies beneath it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
