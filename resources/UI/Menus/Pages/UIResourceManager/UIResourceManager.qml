import QtQuick
import Brisko

PageView {
    Dunes { opacity: 0.6 }

    // A list that is long enough to reach the mascot takes its place.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: 400
        height: 220
        visible: bar.height + grid.height < y

        Picture { x: 22; y: 72; width: 150; height: 150; source: "Art/broom" }
        Picture { x: 86; width: 226; height: 220; source: "Art/mascot" }
        Picture { x: 296; y: 128; width: 92; height: 92; source: "Art/folder" }
        Sparkle { x: 296; y: 24; width: 26; color: Theme.sun }
        Sparkle { x: 2; y: 176; width: 22; color: Theme.accent }
    }

    TitleBar { id: bar; objectName: "TopGroup"; title: "Storage management"; backName: "BackButton" }

    ScrollView {
        property Item itemTemplate: cell

        objectName: "Scroll View"
        anchors.fill: parent
        anchors.topMargin: bar.height

        CellGrid {
            id: grid
            objectName: "Content"
            cellSize: Qt.size(672, 156)
            spacing: Qt.size(0, 20)
            leftPadding: Theme.margin
            bottomPadding: 40
        }

        Template { id: cell; ResourceManagerCell {} }
    }

    EmptyNote {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        title: "Nothing to clean up"
        hint: "No game files are stored on this device."
    }
}
