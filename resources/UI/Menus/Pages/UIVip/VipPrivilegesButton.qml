import QtQuick
import Brisko

// One privilege of the membership: a picture in a gold ring, over the label "__Text".
Rectangle {
    property alias source: icon.source
    property alias iconSize: icon.width
    property alias text: label.text

    width: 208
    height: 260
    radius: Theme.feedRadius
    color: Theme.vipPanel

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        width: 120
        height: width
        radius: width / 2
        color: Theme.vipPage
        border.width: 3
        border.color: Theme.gold

        Picture { id: icon; anchors.centerIn: parent; width: 88; height: width }
    }

    Paragraph {
        id: label
        objectName: "__Text"
        x: 8
        y: 164
        width: parent.width - 2 * x
        size: Theme.noteSize
        weight: Font.DemiBold
        color: "white"
        horizontalAlignment: Text.AlignHCenter
    }
}
