import QtQuick
import Brisko

// A card of the feed. The preview plays over the cover, which lies over a stand-in for both.
Item {
    width: 328
    height: 360
    scale: bg.pressed ? 0.96 : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.pressTime; easing.type: Easing.OutCubic }
    }

    Pressable {
        id: bg
        objectName: "Bg"
        anchors.fill: parent
        text: name.text
        pressedScale: 1

        Card { anchors.fill: parent; radius: Theme.feedRadius }
        Rectangle {
            width: cover.width
            height: cover.height
            color: Theme.accentTint
            visible: !cover.ready

            Picture { anchors.centerIn: parent; width: 140; height: 140; source: "Art/Tabs/games"; opacity: 0.25 }
        }
    }

    Picture { id: cover; objectName: "__BigIcon"; width: parent.width; height: 248; fillMode: Picture.Crop }
    Picture { objectName: "__Video"; anchors.fill: cover; fillMode: Picture.Crop; visible: false }
    Spinner { objectName: "__LoadingIcon"; anchors.centerIn: cover; width: 56; visible: false }

    // Painting the page over two corners is cheaper than rounding every frame of the video.
    Repeater {
        model: 2

        Picture {
            required property int index

            x: index === 0 ? -1 : cover.width - width + 1
            y: -1
            width: Theme.feedRadius + 2
            height: width
            rotation: 90 * index
            source: "Art/Decor/corner"
            color: Theme.page
        }
    }

    Rectangle {
        objectName: "SmallIcon"
        x: 12
        y: 198
        width: 80
        height: 80
        radius: 22
        color: Theme.well
        border { width: 6; color: Theme.card }

        Picture { anchors.fill: parent; anchors.margins: 14; source: "Art/Tabs/games"; opacity: 0.4; visible: !icon.ready }
        Picture { id: icon; objectName: "__SmallIcon"; anchors.fill: parent; anchors.margins: 5; radius: 17; fillMode: Picture.Crop }
    }
    Heading { id: name; objectName: "__Name"; x: 20; y: 281; width: 216; size: Theme.rowSize }
    Row {
        objectName: "PersonGroup"
        x: 18
        y: 319
        spacing: 5

        Picture { width: 24; height: 26; source: "Art/Line/person"; color: Theme.chevron }
        Label { objectName: "__PersionNumText"; width: 180; size: Theme.tabSize; color: Theme.textSecondary; elide: Text.ElideRight }
    }
    RoundButton { objectName: "PlayButton"; x: 245; y: 270; kind: RoundButton.Primary; icon: "play"; text: "Play" }
}
