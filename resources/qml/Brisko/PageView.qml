import QtQuick

// The root of a page's template: fills its layer and slides in whenever it comes on screen.
Rectangle {
    id: page

    // Return and Escape look for their button in the front-most modal item only.
    readonly property bool modal: true
    property bool slides: true
    readonly property bool shown: visible && parent !== null

    anchors.fill: parent
    color: Theme.page
    transform: Translate { id: shift }

    onShownChanged: shown && slides ? enter.restart() : enter.complete()

    ParallelAnimation {
        id: enter
        NumberAnimation {
            target: shift; property: "x"; from: 96; to: 0
            duration: Theme.pageTime; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: page; property: "opacity"; from: 0; to: 1
            duration: Theme.pageTime; easing.type: Easing.OutCubic
        }
    }

    Blocker {}
}
