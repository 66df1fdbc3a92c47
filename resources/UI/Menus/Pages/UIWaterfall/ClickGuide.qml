import QtQuick
import Brisko

// A hand that taps on whichever cell it is put into.
Item {
    x: parent.width / 2
    y: parent.height * 0.36
    z: 1

    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: 64
        height: 64
        radius: 32
        color: "#66FFFFFF"
        border { width: 4; color: "white" }

        Pulse { item: ring; peak: 1.4 }
    }
    Picture {
        id: hand
        x: -46
        y: -20
        width: 124
        height: 124
        rotation: -18
        source: "Art/hand"

        Pulse { item: hand; peak: 0.88 }
    }
}
