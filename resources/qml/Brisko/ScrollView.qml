import QtQuick

// Scrolls its one child (name it "Content") by touch, mouse drag and wheel. The child's path is
// "Viewport/Content". A drag across the view's axis goes to the scroll view around it.
Flickable {
    id: view

    property bool horizontal: false
    property bool vertical: !horizontal
    readonly property Item content: contentItem.children[0] ?? null
    readonly property real range: Math.max(0, vertical ? contentHeight - height : contentWidth - width)
    readonly property bool wheeling: glide.running

    signal wheeled(real delta)

    function wheelBy(delta) {
        const axis = vertical ? "contentY" : "contentX"
        const start = glide.running ? glide.to : view[axis]
        stop()
        glide.property = axis
        glide.to = Math.max(0, Math.min(range, start - delta))
        glide.start()
    }

    function stop() {
        glide.stop()
        cancelFlick()
    }

    clip: true
    contentWidth: horizontal && content ? content.width : width
    contentHeight: vertical && content ? content.height : height
    flickableDirection: !horizontal ? Flickable.VerticalFlick
                      : vertical ? Flickable.HorizontalAndVerticalFlick : Flickable.HorizontalFlick
    flickDeceleration: 3000
    maximumFlickVelocity: 6000
    Accessible.role: Accessible.Pane

    Component.onCompleted: {
        contentItem.objectName = "Viewport"
        // In front of the wheel area, so that a nested view is asked first.
        contentItem.z = 1
    }
    onDragStarted: glide.stop()
    onVisibleChanged: if (!visible) stop()

    NumberAnimation {
        id: glide
        target: view
        duration: Theme.tabTime
        easing.type: Easing.OutCubic
    }

    // Flickable turns a notch into a flick of uneven length; here a notch is a fixed distance.
    readonly property MouseArea wheelArea: MouseArea {
        parent: view
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const delta = view.vertical ? wheel.angleDelta.y : wheel.angleDelta.x
            wheel.accepted = view.interactive && delta !== 0 && view.range > 0
            if (!wheel.accepted)
                return
            view.wheelBy(delta)
            view.wheeled(delta)
        }
    }
}
