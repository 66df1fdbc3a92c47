import QtQuick

// A coloured icon on a tile of its tint (`color`). The picture is the node `iconName`.
Rectangle {
    property alias source: icon.source
    property alias iconName: icon.objectName
    property alias grey: icon.grey

    width: 72
    height: width
    radius: Theme.tileRadius
    color: Theme.accentTint

    // The art has a clear margin of its own, which leaves the drawing at about 70% of the tile.
    Picture {
        id: icon
        anchors.centerIn: parent
        width: parent.width * 0.86
        height: width
    }
}
