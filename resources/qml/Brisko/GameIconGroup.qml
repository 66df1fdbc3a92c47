import QtQuick

// A game's icon (the node "IconGroup/Icon") over a placeholder, which shows until the picture has arrived.
Item {
    objectName: "IconGroup"
    height: width

    IconTile {
        anchors.fill: parent
        anchors.margins: 2
        radius: parent.width / 4
        color: Theme.well
        source: "Art/gamepad"
        grey: true
    }

    Picture {
        objectName: "Icon"
        anchors.fill: parent
        radius: width / 4
        fillMode: Picture.Crop
    }
}
