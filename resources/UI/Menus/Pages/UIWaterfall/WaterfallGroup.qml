import QtQuick
import Brisko

// The Games tab. The page scrolls its head and the my-games band away, and the grid then fills the tab.
Item {
    ScrollView {
        id: page
        objectName: "MainScrollView"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds

        Item {
            objectName: "Content"
            width: page.width
            height: gridGroup.y + gridGroup.height

            // It ends behind the band, however low that is.
            Picture {
                width: parent.width
                height: myGames.visible ? 220 : 172
                source: "Art/Decor/header"
                fillMode: Picture.Stretch
            }
            Rectangle { x: 320; y: -70; width: 120; height: 120; radius: 60; color: "#1FFFFFFF" }
            Rectangle {
                x: 480; y: 12; width: 184; height: 160; radius: 92
                color: Theme.accentTint
                border { width: 8; color: "#FFB85C" }
            }
            LipLabel { x: 32; y: 36; text: "Brisko"; size: Theme.heroSize; weight: Font.Black; lip: 3 }
            Sparkle { x: 210; y: 36; color: Theme.wheelNumber }
            Sparkle { x: 438; y: 52; width: 26 }
            Sparkle { x: 418; y: 86; width: 16; color: Theme.wheelNumber }
            Sparkle { x: 674; y: 40; width: 22 }

            // C++ sets its height, which is less without the row.
            Item {
                id: band
                objectName: "MyGamesGroup"
                x: Theme.margin
                y: 120
                width: 672
                height: 81

                Card { width: parent.width; height: parent.height - 20 }
                Heading { x: 28; y: head.y; height: head.height; text: "My games"; size: Theme.cardTitleSize }
                Label {
                    x: 212; y: head.y + 2; height: head.height
                    visible: !myGames.visible
                    text: "None yet. Pick one below!"
                    size: Theme.noteSize
                    color: Theme.textSecondary
                }
                Pressable {
                    id: head
                    objectName: "MoreButton"
                    x: 548; y: myGames.visible ? 12 : 0; width: 110; height: 61
                    text: "More"

                    Row {
                        anchors.centerIn: parent
                        Label { text: "More"; size: Theme.noteSize; weight: Font.DemiBold; color: Theme.textSecondary }
                        Picture { width: 30; height: 30; source: "Art/Line/next"; color: Theme.textSecondary }
                    }
                }
                ScrollView {
                    id: myGames

                    property Item itemTemplate: myGameTemplate

                    objectName: "MyGamesList"
                    y: 80
                    width: parent.width
                    height: 172
                    horizontal: true
                    visible: false

                    CellGrid { objectName: "Content"; height: 172; cellSize: Qt.size(160, 172); leftPadding: 6 }
                    Template { id: myGameTemplate; objectName: "UIMyGameCell"; UIMyGameCell {} }
                }
            }
            Picture { x: 502; y: 2; width: 140; height: 140; source: "Art/mascot_peek" }

            Item {
                id: gridGroup
                objectName: "WaterfallGroup"
                y: band.y + band.height
                width: parent.width
                height: Math.min(grid.contentHeight, page.height - 9)

                ScrollView {
                    id: grid
                    objectName: "WaterfallScrollView"
                    anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                    // Cards that all fit simply scroll with the page.
                    interactive: range > 0
                    boundsMovement: Flickable.StopAtBounds
                    onFlickStarted: page.flick(0, -verticalVelocity / 2)
                    onWheeled: delta => page.wheelBy(delta)

                    Item {
                        objectName: "Content"
                        width: grid.width

                        Template { objectName: "UIBannerCell"; width: 328; height: 224; UIBannerCell {} }
                        Template { objectName: "UIWaterfallCell"; width: 328; height: 360; UIWaterfallCell {} }
                    }
                }
            }
        }
    }

    SwipeGuide { objectName: "__SwipeGuide"; anchors.horizontalCenter: parent.horizontalCenter; y: 560; visible: false }
    ClickGuide { objectName: "__ClickGuide"; visible: false }
}
