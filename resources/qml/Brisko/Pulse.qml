import QtQuick

// Makes `item` swell and shrink while it is visible and `active`: Pulse { item: gift }
SequentialAnimation {
    id: pulse

    required property Item item
    property bool active: true
    property real peak: 1.1

    running: active && item.visible
    loops: Animation.Infinite
    onStopped: item.scale = 1

    NumberAnimation {
        target: pulse.item; property: "scale"; from: 1; to: pulse.peak
        duration: Theme.pulseTime / 2; easing.type: Easing.InOutSine
    }
    NumberAnimation {
        target: pulse.item; property: "scale"; to: 1
        duration: Theme.pulseTime / 2; easing.type: Easing.InOutSine
    }
}
