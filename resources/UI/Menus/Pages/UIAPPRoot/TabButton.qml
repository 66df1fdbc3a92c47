import QtQuick
import Brisko

// A tab of the hub's bar. The page shows one of its two looks.
Pressable {
    id: button

    property string icon

    component Look: Item {
        id: look

        property bool selected
        property alias icon: picture.source
        property alias text: label.text

        anchors.fill: parent

        Rectangle {
            anchors.centerIn: picture
            width: look.visible ? 112 : 64
            height: 60
            radius: 30
            color: Theme.accentTint
            visible: look.selected

            Behavior on width {
                enabled: look.selected
                NumberAnimation { duration: Theme.tabTime; easing.type: Easing.OutCubic }
            }
        }
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 13
            width: 62
            height: 62
            grey: !look.selected
            color: look.selected ? "white" : "#EFE6FF"
            opacity: look.selected ? 1 : 0.7
        }
        Label {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            size: Theme.tabSize
            weight: look.selected ? Font.ExtraBold : Font.DemiBold
            color: look.selected ? Theme.link : Theme.textSecondary
            Accessible.ignored: true
        }
    }

    width: 240
    height: 124
    Accessible.role: Accessible.PageTab

    Item {
        objectName: "StateGroup"
        anchors.fill: parent

        Look { objectName: "EnableState"; icon: button.icon; text: button.text; selected: true; visible: false }
        Look { objectName: "DisableState"; icon: button.icon; text: button.text }
    }
}
