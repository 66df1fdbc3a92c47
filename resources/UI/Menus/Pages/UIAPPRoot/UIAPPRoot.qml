import QtQuick
import Brisko
import "../UIWaterfall"

// The hub: one of three tab pages, above the tab bar.
PageView {
    slides: false

    Item {
        id: root

        readonly property real tabHeight: height - bar.height

        objectName: "Root"
        anchors.fill: parent

        WaterfallGroup { objectName: "WaterfallGroup"; width: root.width; height: root.tabHeight }
        // The Task tab builds its view here when it is first shown.
        Item { objectName: "TaskGroup"; width: root.width; height: root.tabHeight; visible: false }
        MineGroup { objectName: "MineGroup"; width: root.width; height: root.tabHeight; visible: false }

        Item {
            id: bar
            objectName: "BottomGroup"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 124

            Slab {
                width: parent.width
                height: parent.height + radius
                radius: Theme.cardRadius

                Rectangle {
                    z: -1
                    y: -3
                    width: parent.width
                    height: parent.height
                    radius: parent.radius
                    color: Theme.divider
                }
            }

            Row {
                TabButton { objectName: "GamesButton"; text: "Games"; icon: "Art/Tabs/games" }
                TabButton {
                    objectName: "TaskButton"; text: "Task"; icon: "Art/Tabs/task"
                    BadgeDot { objectName: "RedPoint"; x: 140; y: 10; visible: false }
                }
                TabButton { objectName: "MineButton"; text: "Mine"; icon: "Art/Tabs/mine" }
            }
        }
    }
}
