import QtQuick
import Brisko

// The feed's banner: a carousel and the dots that count its pages.
Item {
    width: 328
    height: 224

    Template { objectName: "UIBannerSubCell"; UIBannerSubCell {} }
    Carousel { id: carousel; objectName: "SubCells"; anchors.fill: parent }

    Row {
        objectName: "__ProgressGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 194
        spacing: 8

        Repeater {
            model: carousel.pageCount

            Rectangle {
                required property int index
                readonly property bool current: index === carousel.currentIndex

                width: current ? 28 : 10
                height: 10
                radius: 5
                color: current ? "white" : "#80FFFFFF"

                Behavior on width {
                    NumberAnimation { duration: Theme.bannerTime; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
