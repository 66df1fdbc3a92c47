import QtQuick
import Brisko

PageView {
    clip: true

    Rays { centerY: 520; color: Theme.accentLight; opacity: 0.3 }
    Dunes {}

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 360
        width: 320
        height: 312
        source: "Art/mascot"
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 700
        size: 80
        weight: Font.Black
        text: "Brisko"
    }
}
