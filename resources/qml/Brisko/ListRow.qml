import QtQuick

// A row of a card: icon tile, `text` and chevron. Children (a value, a BadgeDot) line up before the chevron.
Pressable {
    id: row

    default property alias trailing: extras.data
    property alias icon: tile.source
    property alias tint: tile.color
    property alias divider: line.visible

    width: parent ? parent.width : 0
    height: Theme.rowHeight
    pressedScale: 1

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: Theme.inputRadius
        color: Theme.well
        visible: row.pressed
    }

    IconTile {
        id: tile
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        id: label
        anchors.left: tile.right
        anchors.leftMargin: 22
        anchors.right: extras.left
        height: parent.height
        text: row.text
        size: Theme.rowSize
        weight: Font.DemiBold
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Row {
        id: extras
        anchors.right: chevron.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }

    Picture {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        source: "Art/Line/next"
        color: Theme.chevron
    }

    Divider {
        id: line
        anchors.left: label.left
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
    }
}
