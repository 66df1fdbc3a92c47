import QtQuick
import Brisko

// One spin of the history.
Item {
    width: 544
    height: 96

    Divider { x: 24; width: parent.width - 48; visible: parent.y > 8 }

    Rectangle {
        x: 20
        y: 14
        width: 68
        height: 68
        radius: Theme.tileRadius
        color: Theme.card

        Picture { objectName: "__NameImage"; anchors.centerIn: parent; width: 52; height: 52 }
    }
    Label {
        objectName: "__TimeText"
        x: 108
        height: parent.height
        size: Theme.noteSize
        color: Theme.textSecondary
    }
    Label {
        objectName: "__NumText"
        x: parent.width - width - 28
        height: parent.height
        size: Theme.rowSize
        weight: Font.ExtraBold
        color: Theme.link
    }
}
