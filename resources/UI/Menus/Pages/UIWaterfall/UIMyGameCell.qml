import QtQuick
import Brisko

// A game of the my-games row.
Pressable {
    width: 160
    height: 172
    text: name.text

    Rectangle {
        objectName: "Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 112
        height: 112
        radius: width / 4
        color: icon.ready ? "transparent" : Theme.accentTint

        Picture { anchors.fill: parent; anchors.margins: 16; source: "Art/Tabs/games"; opacity: 0.4; visible: !icon.ready }
        Picture { id: icon; objectName: "__Icon"; anchors.fill: parent; radius: parent.radius; fillMode: Picture.Crop }
    }
    Label {
        id: name
        objectName: "__NameText"
        y: 128
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.tabSize
        weight: Font.DemiBold
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
