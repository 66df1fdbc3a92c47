import QtQuick

// The red dot that says something is waiting. Its ring takes the colour of the ground it lies on.
Rectangle {
    property color ringColor: Theme.card

    width: 24
    height: width
    radius: width / 2
    color: ringColor
    Accessible.role: Accessible.Indicator
    Accessible.name: "New"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: width / 2
        color: Theme.badge
    }
}
