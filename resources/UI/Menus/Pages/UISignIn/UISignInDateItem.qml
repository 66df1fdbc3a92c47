import QtQuick
import Brisko

// A day of the calendar. It shows one of its four faces, or none outside the month.
Pressable {
    id: cell

    component Face: Rectangle {
        width: 80
        height: 76
        radius: Theme.tileRadius
        visible: false
    }

    width: 80
    height: 90
    interactable: resign.visible || sign.visible
    text: (resign.visible ? "Make up day " : sign.visible ? "Sign in, day " : signed.visible ? "Signed, day " : "Day ")
          + number.text

    Clip {
        name: "Stamp"
        NumberAnimation {
            target: seal; property: "scale"; from: 0; to: 1
            duration: 360; easing.type: Easing.OutBack; easing.overshoot: 4
        }
    }

    Face {
        id: signed
        objectName: "Signed"
        color: Theme.mintTint

        Rectangle {
            id: seal
            anchors.centerIn: parent
            width: 44
            height: 44
            radius: 22
            color: Theme.mint

            Picture { anchors.centerIn: parent; width: 34; height: 34; source: "Art/Line/check" }
        }
    }

    Face {
        id: resign
        objectName: "Resign"

        Picture { anchors.fill: parent; source: "Art/Decor/dashed_tile"; color: Theme.accent }
        Label {
            anchors.centerIn: parent
            text: "Make\nup"
            size: Theme.captionSize
            weight: Font.Bold
            lineHeight: 0.9
            color: Theme.link
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Face {
        id: sign
        objectName: "Sign"
        color: Theme.accentLip

        Rectangle {
            width: parent.width
            height: parent.height - 5
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#FF9420" }
                GradientStop { position: 1; color: "#F56E00" }
            }
        }
        Sparkle { x: 27; y: 7; width: 26; color: Theme.sun }
        LipLabel { anchors.horizontalCenter: parent.horizontalCenter; y: 34; text: "Sign"; size: Theme.tabSize }
    }

    Face {
        objectName: "Future"
        color: Theme.well

        Label {
            id: number
            objectName: "TextDate"
            anchors.centerIn: parent
            size: Theme.rowSize
            weight: Font.Bold
            color: Theme.textSecondary
        }
    }

    Label {
        objectName: "TextDateBottom"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 77
        size: Theme.captionSize
        weight: Font.Bold
        color: Theme.link
        visible: false
    }
}
