import QtQuick
import Brisko

PageView {
    clip: true

    Rays { centerY: 380; color: Theme.accentTint }
    Dunes { opacity: 0.6 }
    TitleBar { objectName: "TopGroup"; title: "About us"; backName: "BackButton" }
    Picture { x: 206; y: 220; width: 308; height: 300; source: "Art/mascot_gamepad" }
    Sparkle { x: 140; y: 400; color: Theme.grape }
    Sparkle { x: 530; y: 250; width: 40; color: Theme.accent }
    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 540; text: "Brisko"; size: 72; weight: Font.Black }
    DialogText { y: 644; text: "Small games for every spare minute.\nPick one, play, and collect rewards." }

    Card {
        objectName: "PolicyGroup"
        x: Theme.margin
        y: 790
        width: parent.width - 2 * x
        height: Theme.rowHeight + 16

        ListRow {
            objectName: "AyeButton"
            y: 8
            text: "Privacy Policy"
            icon: "Art/shield"
            tint: Theme.mintTint
            divider: false
        }
    }
}
