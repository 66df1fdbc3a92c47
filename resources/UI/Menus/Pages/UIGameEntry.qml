import QtQuick
import Brisko

// The first page: the app's own start-up (UILoading) or a game's launch (UILaunchGame).
PageView {
    id: page

    // A dialog is waiting for the user, so nothing needs to turn behind it.
    property bool covered: false
    // A landscape game turns the screen while this page still shows.
    readonly property bool wide: width > height
    readonly property real stageY: wide || startUp.visible ? 200 : 470
    readonly property real barY: wide ? 540 : 856

    component GroundShadow: Rectangle {
        id: shadow

        property real flatness: 0.125

        anchors.horizontalCenter: parent.horizontalCenter
        height: width
        radius: width / 2
        color: "#2EB9762B"
        transform: Scale { yScale: shadow.flatness }
    }

    objectName: "UIGameEntry"
    slides: false
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#FFE4C2" }
        GradientStop { position: 1; color: Theme.page }
    }

    Rays { centerY: page.stageY; opacity: 0.7 }
    Cloud { x: 26; y: Math.max(112, page.stageY * 0.45); width: 130 }
    Cloud { x: page.width - 135; y: page.stageY * 1.4 - 2; width: 110 }
    Dunes { height: page.wide ? 100 : 190 }

    Item {
        x: page.width / 2
        y: page.stageY

        Sparkle { x: 165; y: -153; width: 46; color: Theme.accent }
        Sparkle { x: 213; y: -88; width: 22; color: Theme.sun }
        Sparkle { x: -208; y: 74; width: 34; color: Theme.grape }
    }

    Item {
        id: startUp

        objectName: "UILoading"
        anchors.fill: parent

        Item {
            objectName: "Root"
            anchors.fill: parent

            // The privacy dialog opens below these two.
            IconTile {
                anchors.horizontalCenter: parent.horizontalCenter
                y: page.stageY - 116
                width: 216
                radius: width / 2
                color: Theme.card
                source: "Art/mascot_head"
            }

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                y: page.stageY + 114
                text: "Brisko"
                size: 80
                weight: Font.Black
            }

            Spinner {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 120
                width: 64
                visible: !startUpBar.visible && !page.covered
            }

            ProgressBar {
                id: startUpBar

                objectName: "ProgressBar"
                anchors.horizontalCenter: parent.horizontalCenter
                y: page.height - 150
                visible: false
            }
        }
    }

    Item {
        objectName: "UILaunchGame"
        anchors.fill: parent
        visible: false

        Item {
            objectName: "Root"
            anchors.fill: parent

            Item {
                objectName: "LogoGroup"
                y: page.stageY
                width: parent.width

                GroundShadow { objectName: "GameIconShadown"; y: 152; width: 224 }

                Rectangle {
                    objectName: "GameIconGroup"
                    anchors.centerIn: parent
                    width: 268
                    height: width
                    radius: 72
                    color: Theme.card

                    Picture {
                        objectName: "GameIcon"
                        anchors.fill: parent
                        anchors.margins: 10
                        radius: width / 4
                        fillMode: Picture.Crop
                    }
                }

                Heading {
                    objectName: "GameName"
                    x: Theme.dialogMargin
                    y: 212
                    width: parent.width - 2 * x
                    size: Theme.heroSize
                    weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            ProgressBar {
                objectName: "ProgressBar"
                anchors.horizontalCenter: parent.horizontalCenter
                y: page.barY

                Label {
                    objectName: "ProgressText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -53
                    text: "0%"
                    size: Theme.cardTitleSize
                    weight: Font.ExtraBold
                    color: Theme.link
                }
            }

            Paragraph {
                objectName: "InfoText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: page.barY + 54
                width: page.wide ? 800 : 480
                horizontalAlignment: Text.AlignHCenter
            }

            Item {
                x: page.wide ? page.width - 260 : (page.width - width) / 2 - 8
                y: page.height - (page.wide ? 230 : 252)
                width: 210
                height: 205

                GroundShadow { y: 176; width: 148; flatness: 0.14 }
                Picture { anchors.fill: parent; source: "Art/mascot_gamepad" }
            }

            RoundButton {
                objectName: "CloseButton"
                x: parent.width - width - 28
                y: page.wide ? 28 : 54
                text: "Close"
                back: true
            }
        }
    }
}
