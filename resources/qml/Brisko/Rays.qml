// Faint rays that fade outwards from the point (centerX, centerY) of the parent. Clip the parent if they must not spill.
Picture {
    property real centerX: parent.width / 2
    property real centerY: parent.height / 2

    x: centerX - width / 2
    y: centerY - height / 2
    width: 1200
    height: width
    opacity: 0.5
    resolution: 0.75
    source: "Art/Decor/rays"
}
