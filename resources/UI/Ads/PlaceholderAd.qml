import QtQuick
import Brisko

// Stands in for a full-screen ad. It covers the canvas whichever way that is turned.
Rectangle {
    id: ad

    property bool rewarded: true
    property real seconds: 1
    property real secondsLeft: 1

    readonly property bool modal: true
    readonly property bool over: secondsLeft <= 0
    readonly property bool wide: width > height

    anchors.fill: parent
    z: 1000
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.nightTop }
        GradientStop { position: 1; color: Theme.nightBottom }
    }
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    Blocker { hoverEnabled: true }

    Rays {
        centerX: mascot.x + mascot.width / 2
        centerY: mascot.y + mascot.height / 2
        opacity: 0.16
    }

    Picture {
        id: mascot
        x: (ad.wide ? 340 : ad.width / 2) - width / 2
        y: (ad.wide ? 380 : 420) - height / 2
        width: 400
        height: width
        source: "Art/mascot_gamepad"

        Sparkle { x: -44; y: 50; width: 44; color: Theme.sun }
        Sparkle { x: 400; y: 10 }
        Sparkle { x: 410; y: 320; width: 40; color: Theme.sun }
    }

    Chip {
        x: 32
        y: 40
        color: Theme.sun
        size: Theme.noteSize
        text: "TEST AD"
    }

    RoundButton {
        objectName: "Close"
        x: parent.width - width - 32
        y: 36
        kind: RoundButton.Glass
        text: "Close"
        visible: !ad.over
        back: true
    }

    Column {
        x: ad.wide ? 660 : (ad.width - width) / 2
        y: ad.wide ? (ad.height - height) / 2 + 20 : 700
        width: 520
        spacing: 32

        Heading {
            id: title
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: Theme.heroSize
            weight: Font.Black
            color: Theme.card
            text: "Placeholder ad"
        }

        Paragraph {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: Theme.rowSize
            color: Theme.slotDark
            text: ad.rewarded ? "A real ad would play here.\nStay to the end to earn your reward."
                              : "A real ad would play here.\nYou can close it at any time."
        }

        ProgressBar {
            width: parent.width
            color: "#29FFFFFF"
            value: 1 - ad.secondsLeft / ad.seconds
        }

        Item {
            width: parent.width
            height: finish.height + 16

            Chip {
                anchors.centerIn: finish
                visible: !ad.over
                color: "#29FFFFFF"
                textColor: Theme.card
                labelName: "Countdown"
                text: (ad.rewarded ? "Reward in " : "Ends in ") + Math.ceil(ad.secondsLeft) + " s"
            }

            PillButton {
                id: finish
                objectName: "Finish"
                y: 16
                width: parent.width
                text: ad.rewarded ? "Collect reward" : "Continue"
                visible: ad.over
                main: true
                back: true
            }
        }
    }
}
