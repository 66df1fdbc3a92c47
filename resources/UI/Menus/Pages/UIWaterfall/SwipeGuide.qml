import QtQuick
import Brisko

// A hand that shows how the feed is scrolled.
Rectangle {
    id: guide

    width: 300
    height: 400
    radius: Theme.dialogRadius
    color: Theme.scrim

    Picture { x: 118; y: 22; width: 64; height: 64; source: "Art/Line/up" }
    Rectangle { x: 145; y: 84; width: 10; height: 140; radius: 5; color: "#59FFFFFF" }
    Picture {
        x: 80
        width: 140
        height: 140
        source: "Art/hand"

        NumberAnimation on y {
            running: guide.visible
            loops: Animation.Infinite
            from: 190
            to: 70
            duration: Theme.pulseTime
            easing.type: Easing.InOutCubic
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 336
        text: "Swipe up for more"
        weight: Font.Bold
        color: "white"
    }
}
