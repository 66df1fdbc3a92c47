import QtQuick

// Anything that can be tapped: the base of every button, and what a C++ Button binds to.
Item {
    id: control

    // The name that assistive technology reads out.
    property string text
    property bool interactable: true
    // Return presses the front view's `main` button, Escape its `back` button.
    property bool main: false
    property bool back: false
    property real pressedScale: 0.96
    readonly property bool pressed: interactable && area.containsPress

    signal clicked

    function click() {
        if (interactable && enabled)
            clicked()
    }

    scale: pressed ? pressedScale : 1
    Behavior on scale {
        NumberAnimation { duration: Theme.pressTime; easing.type: Easing.OutCubic }
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: click()

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(control.width, Theme.touchSize)
        height: Math.max(control.height, Theme.touchSize)
        cursorShape: control.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: control.click()
    }
}
