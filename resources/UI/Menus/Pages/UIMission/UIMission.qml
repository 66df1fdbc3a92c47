import QtQuick
import Brisko

// The mission panel. It is as tall as its list.
Card {
    id: panel

    component Tab: Pressable {
        id: tab

        property alias dotName: dot.objectName
        readonly property bool selected: chosen.visible

        width: 308
        height: 58
        pressedScale: 1
        Accessible.role: Accessible.PageTab

        Label {
            id: chosen
            objectName: "SelectNode"
            anchors.centerIn: parent
            text: tab.text
            weight: Font.Bold
            color: "white"
            visible: false
        }
        Label {
            objectName: "UnselectNode"
            anchors.centerIn: parent
            text: tab.text
            weight: Font.DemiBold
            color: Theme.textSecondary

            BadgeDot { id: dot; x: parent.width + 2; y: -8; ringColor: Theme.well; visible: false }
        }
    }

    width: 672
    height: list.y + (list.children.length > 0 ? list.children.length * 120 : 240) + 12

    Rectangle {
        objectName: "UpBg"
        x: 24
        y: 22
        width: 624
        height: 66
        radius: 33
        color: Theme.well

        Rectangle {
            x: weekly.selected ? weekly.x : daily.x
            y: daily.y
            width: daily.width
            height: daily.height
            radius: height / 2
            color: Theme.text

            Behavior on x {
                enabled: panel.visible
                NumberAnimation { duration: Theme.tabTime; easing.type: Easing.OutCubic }
            }
        }

        Tab { id: daily; objectName: "DailyTabButton"; x: 4; y: 4; text: "Daily missions"; dotName: "__DailyRedPoint" }
        Tab { id: weekly; objectName: "WeeklyTabButton"; x: 312; y: 4; text: "Weekly missions"; dotName: "__WeeklyRedPoint" }
    }

    Label {
        objectName: "__EmptyText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: list.y + 160
        text: "No missions for now. Come back later!"
        color: Theme.textSecondary
        visible: false

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -128
            width: 112
            height: 112
            source: "Art/missions"
            grey: true
            opacity: 0.6
        }
    }

    Column { id: list; objectName: "__Content"; y: 98 }
}
