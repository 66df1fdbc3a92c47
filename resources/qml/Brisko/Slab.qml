import QtQuick

// A rounded face on its lip, the look's only kind of depth. The lip hangs below the item.
Rectangle {
    id: face

    property real lip: 5
    property color lipColor: Theme.divider

    color: Theme.card

    Rectangle {
        z: -1
        y: face.lip
        width: face.width
        height: face.height
        radius: face.radius
        color: face.lipColor
        visible: face.lip > 0
    }
}
