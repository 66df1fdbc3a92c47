import QtQuick
import Brisko

// Takes its size and the colour of its ring from the grid that it is put in.
Pressable {
    id: cell
    text: "Avatar"
    Accessible.checked: mark.visible

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: width / 2
        color: cell.parent?.ringColor ?? "transparent"
        visible: !mark.visible
    }

    Picture { objectName: "AvatarImage"; anchors.fill: parent; anchors.margins: 10 }

    Rectangle {
        id: mark
        objectName: "SelectedImage"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 6
        border.color: Theme.accent

        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: parent.width * 0.32
            height: width
            radius: width / 2
            color: Theme.accent
            border.width: 4
            border.color: "white"

            Picture { anchors.centerIn: parent; width: parent.width * 0.66; height: width; source: "Art/Line/check" }
        }
    }
}
