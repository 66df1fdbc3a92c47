import QtQuick

// Pages in a ring, which are swiped and also advance by themselves. A C++ CarouselView sets `pageCount` and
// fills the holders "Page0", "Page1" and so on.
PathView {
    id: carousel

    property int pageCount: 0
    property int interval: 4000
    property real gap: 16
    readonly property real ring: pageCount * (width + gap)

    clip: true
    model: pageCount
    snapMode: PathView.SnapOneItem
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightMoveDuration: Theme.bannerTime
    flickDeceleration: 2000

    path: Path {
        startX: (carousel.width - carousel.ring) / 2
        startY: carousel.height / 2
        PathLine { relativeX: carousel.ring; relativeY: 0 }
    }
    delegate: Item {
        required property int index

        objectName: "Page" + index
        width: carousel.width
        height: carousel.height
    }

    Timer {
        running: carousel.visible && carousel.pageCount > 1 && !carousel.moving
        interval: carousel.interval
        repeat: true
        onTriggered: carousel.incrementCurrentIndex()
    }
}
