import QtQuick

// Makes `item` swell and shrink while it can be seen and is `active`: Pulse { item: gift }
SequentialAnimation {
    id: pulse

    required property Item item
    property bool active: true
    property real peak: 1.1
    // An item that is scrolled out of sight still counts as visible, and would keep the window redrawing.
    readonly property bool inSight: {
        let top = 0
        for (let node = item; node?.parent; node = node.parent) {
            top += node.y
            if (node.parent instanceof Flickable)
                return top + item.height > 0 && top < node.parent.height
        }
        return true
    }

    running: active && item.visible && inSight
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
