import QtQuick
import Brisko

// A gift box over its stop on the bar: closed, glowing while it can be claimed, or opened.
Pressable {
    id: box

    property int stateParameter: 0
    property real centerX: width / 2
    property color color: Theme.berry
    property real size: 76
    readonly property bool claimable: stateParameter === 1
    readonly property bool opened: stateParameter === 2

    component Caption: Label {
        y: 122
        width: parent.width
        height: 34
        size: Theme.tabSize
        weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }

    x: centerX - width / 2
    width: 120
    height: 156
    text: "Gift, " + days.text + (claimable ? ", ready to claim" : opened ? ", received" : "")

    onStateParameterChanged: if (visible) hop.restart()

    Item {
        id: gift

        x: (box.width - width) / 2
        y: 96 - height
        width: box.claimable ? Math.max(box.size, 88) : box.size
        height: width

        Pulse { item: gift; active: box.claimable }

        Item {
            anchors.fill: parent
            visible: box.claimable

            Rectangle { anchors.fill: parent; anchors.margins: 2; radius: width / 2; color: Theme.sunTint }
            Sparkle { x: -8; y: 6; width: 22; color: Theme.accent }
            Sparkle { x: parent.width - 8; y: 52; width: 16; color: Theme.accent }
        }

        Item {
            id: art

            anchors.fill: parent
            rotation: box.claimable ? -8 : 0

            Picture { anchors.fill: parent; source: "Art/gift_box"; color: box.color; visible: !box.opened }
            Picture { anchors.fill: parent; source: "Art/gift_ribbon"; visible: !box.opened }
            Picture { anchors.fill: parent; anchors.margins: -6; source: "Art/gift_open"; visible: box.opened }

            NumberAnimation on scale {
                id: hop
                running: false
                from: 0.5
                to: 1
                duration: 360
                easing.type: Easing.OutBack
                easing.overshoot: 3
            }
        }
    }

    Rectangle {
        x: (box.width - width) / 2
        y: 91
        width: 26
        height: 26
        radius: 13
        border.width: 5
        border.color: box.stateParameter > 0 ? Theme.accent : "#E6D5BD"
    }

    Caption { id: days; objectName: "TextBox" }
    Caption { objectName: "TextBox_Received"; text: "Received"; color: Theme.textSecondary; visible: false }
    Caption {
        objectName: "TextBox_Claim"
        text: "Claim"
        color: "white"
        weight: Font.ExtraBold
        visible: false

        Rectangle { z: -1; anchors.centerIn: parent; width: 90; height: 34; radius: 17; color: Theme.accentLip }
    }
}
