import QtQuick
import Brisko

Card {
    GameIconGroup { x: 22; y: 22; width: 112 }

    Heading {
        id: name
        objectName: "GameNameText"
        x: 158
        y: 36
        width: button.x - x - 20
        size: Theme.cardTitleSize
    }

    Row {
        objectName: "PackageSizeGroup"
        x: name.x - 2
        y: 86
        spacing: 8

        Picture { width: 32; height: 32; source: "Art/folder" }
        Label { objectName: "SizeText"; height: 32; size: Theme.noteSize; color: Theme.textSecondary }
    }

    Pressable {
        id: button
        objectName: "DestoryButton"
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchSize
        height: width
        text: "Delete " + name.text

        Rectangle { anchors.fill: parent; radius: Theme.feedRadius; color: Theme.berryTint }
        Picture { anchors.centerIn: parent; width: 56; height: 56; source: "Art/Line/delete"; color: Theme.danger }
    }
}
