import QtQuick
import Brisko

Item {
    scale: button.pressed ? 0.96 : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.pressTime; easing.type: Easing.OutCubic }
    }

    Card { objectName: "SubBG"; anchors.fill: parent; radius: Theme.feedRadius }
    GameIconGroup { x: 24; y: 24; width: parent.width - 2 * x }

    Heading {
        id: name
        objectName: "GameNameText"
        x: 12
        y: 200
        width: parent.width - 2 * x
        size: Theme.bodySize
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        objectName: "PlayerQuantityGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        spacing: 4
        visible: quantity.text !== ""

        Picture { objectName: "Icon"; width: 28; height: 28; source: "Art/Line/person"; color: Theme.accent }

        Label {
            id: quantity
            objectName: "QuantityText"
            width: Math.min(implicitWidth, 150)
            height: 28
            size: Theme.tabSize
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }

    Pressable { id: button; objectName: "CollectionButton"; anchors.fill: parent; text: name.text; pressedScale: 1 }
}
