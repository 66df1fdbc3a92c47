import QtQuick
import Brisko

// One reward on its tile. Without its amount it is the bare icon, as it is when it flies.
Item {
    id: cell

    property bool spinCoin: false

    width: 192
    height: 214

    Rectangle {
        anchors.fill: parent
        radius: Theme.feedRadius
        color: cell.spinCoin ? Theme.grapeTint : Theme.sunTint
        visible: amount.visible

        Rectangle { x: 28; y: 14; width: 136; height: 136; radius: 68; color: "#B3FFFFFF" }
        Sparkle { x: 148; y: 18; width: 24; color: cell.spinCoin ? Theme.grape : Theme.accent }
    }

    Picture {
        objectName: "__Icon"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: amount.visible ? -26 : 0
        width: 120
        height: 120
    }

    Label {
        id: amount
        objectName: "__NumText"
        x: 8
        y: 154
        width: parent.width - 2 * x
        height: 48
        size: Theme.titleSize
        weight: Font.ExtraBold
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
}
