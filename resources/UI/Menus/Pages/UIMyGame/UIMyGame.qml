import QtQuick
import Brisko

PageView {
    Dunes { opacity: 0.6 }
    TitleBar { id: bar; objectName: "TopGroup"; title: "My games"; backName: "BackButton" }

    ScrollView {
        property Item itemTemplate: cell

        objectName: "Scroll View"
        anchors.fill: parent
        anchors.topMargin: bar.height

        CellGrid {
            objectName: "Content"
            columns: 3
            cellSize: Qt.size(212, 290)
            spacing: Qt.size(18, 22)
            leftPadding: Theme.margin
            bottomPadding: 40
        }

        Template { id: cell; MyGameCell {} }
    }

    EmptyNote {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        source: "Art/mascot_gamepad"
        title: "No games yet"
        hint: "The games you play will show up here."
    }
}
