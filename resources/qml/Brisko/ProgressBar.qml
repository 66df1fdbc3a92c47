import QtQuick

// A bar that fills from the left as `value` runs from 0 to 1; what a C++ Slider binds to.
Rectangle {
    id: bar

    property real value: 0
    property bool gloss: height >= 20

    implicitWidth: 480
    implicitHeight: 28
    radius: height / 2
    color: "#F0DFC6"
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(value * 100) + "%"

    Rectangle {
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        height: bar.height
        radius: bar.radius
        visible: bar.value > 0
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFA93A" }
            GradientStop { position: 1; color: Theme.accent }
        }

        Rectangle {
            x: parent.radius * 0.8
            y: parent.height * 0.2
            width: parent.width - 2 * x
            height: parent.height * 0.22
            radius: height / 2
            color: "#66FFFFFF"
            visible: bar.gloss
        }
    }
}
