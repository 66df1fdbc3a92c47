import QtQuick

// The ring that turns while something is awaited.
Rectangle {
    id: spinner

    width: 80
    height: width
    radius: width / 2
    color: "transparent"
    border.width: width * 0.115
    border.color: Theme.accentTint
    Accessible.role: Accessible.Animation
    Accessible.name: "Loading"

    Picture {
        anchors.fill: parent
        anchors.margins: -spinner.width * 0.018
        source: "Art/Line/spinner"
        color: Theme.accent

        NumberAnimation on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
