import QtQuick
import Brisko

PageView {
    TitleBar { id: bar; objectName: "Title"; title: "Choose avatar"; titleName: "Text" }

    ScrollView {
        objectName: "Scroll View"
        anchors.fill: parent
        anchors.topMargin: bar.height

        Column {
            objectName: "Content"
            leftPadding: Theme.margin
            bottomPadding: 40
            spacing: 28

            VipPanel {
                width: 672
                height: vipAvatars.y + vipAvatars.height + 40

                Picture { x: 22; y: 24; width: 60; height: 60; source: "Art/crown" }
                Heading { x: 90; y: 34; text: "VIP avatars"; size: Theme.cardTitleSize; color: Theme.gold }
                Sparkle { x: 610; y: 34; width: 28; color: Theme.gold }
                Sparkle { x: 584; y: 62; width: 16; color: Theme.gold }

                CellGrid {
                    id: vipAvatars
                    readonly property color ringColor: Theme.gold

                    objectName: "VipAvatars"
                    x: 20
                    y: 106
                    columns: 4
                    cellSize: Qt.size(152, 152)
                    spacing: Qt.size(8, 16)
                }
            }

            Card {
                width: 672
                height: freeAvatars.y + freeAvatars.height + 36

                Heading { x: 28; y: 34; text: "Free avatars"; size: Theme.cardTitleSize }

                CellGrid {
                    id: freeAvatars
                    objectName: "FreeAvatars"
                    x: 33
                    y: 104
                    columns: 3
                    cellSize: Qt.size(182, 182)
                    spacing: Qt.size(30, 12)
                }
            }
        }
    }
}
