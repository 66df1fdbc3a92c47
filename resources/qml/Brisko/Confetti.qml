import QtQuick

// Scraps and sparkles that burst from the middle of the parent when it is shown, and then rest.
Item {
    id: confetti

    property real spread: 1

    anchors.centerIn: parent

    NumberAnimation on spread {
        running: confetti.visible
        from: 0.2
        to: 1
        duration: 700
        easing.type: Easing.OutCubic
    }

    Repeater {
        // Place, turn and colour; without a turn it is a sparkle.
        model: [
            [-190, -430, 70, Theme.berry], [-90, -470, -65, Theme.sky], [110, -460, 0, Theme.mint],
            [200, -410, 30, Theme.accent], [280, -320, 75, Theme.sun], [-270, -340, 0, Theme.sun],
            [-316, -80, 0, Theme.berry], [316, -40, -15, Theme.sky], [-290, 350, 35, Theme.mint],
            [-170, 390, -50, Theme.sun], [160, 410, -5, Theme.berry], [280, 340, 0, Theme.accent]
        ]

        Item {
            id: piece

            required property var modelData

            x: modelData[0] * confetti.spread
            y: modelData[1] * confetti.spread
            rotation: modelData[2] + 360 * (confetti.spread - 1)

            Rectangle {
                anchors.centerIn: parent
                width: 24
                height: 12
                radius: 4
                color: piece.modelData[3]
                visible: piece.modelData[2] !== 0
            }
            Sparkle {
                anchors.centerIn: parent
                color: piece.modelData[3]
                visible: piece.modelData[2] === 0
            }
        }
    }
}
