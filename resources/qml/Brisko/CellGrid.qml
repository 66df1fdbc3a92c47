import QtQuick

// Lays its visible children out as equal cells, `columns` to a row; what a C++ GridLayout binds to.
// Unlike Grid it sizes the cells and can be switched off, as a recycling list needs.
Item {
    id: grid

    property size cellSize: Qt.size(100, 100)
    property size spacing: Qt.size(0, 0)
    property real leftPadding: 0
    property real rightPadding: 0
    property real topPadding: 0
    property real bottomPadding: 0
    property int columns: 1
    property bool arranging: true

    function arrange() {
        if (!arranging)
            return
        const perRow = Math.max(1, columns)
        const cells = visibleChildren
        for (let i = 0; i < cells.length; ++i) {
            cells[i].x = leftPadding + (i % perRow) * (cellSize.width + spacing.width)
            cells[i].y = topPadding + Math.floor(i / perRow) * (cellSize.height + spacing.height)
            cells[i].width = cellSize.width
            cells[i].height = cellSize.height
        }
        const rows = Math.ceil(cells.length / perRow)
        implicitHeight = topPadding + bottomPadding + Math.max(0, rows * (cellSize.height + spacing.height) - spacing.height)
    }

    implicitWidth: leftPadding + rightPadding + columns * (cellSize.width + spacing.width) - spacing.width

    onVisibleChildrenChanged: arrange()
    onArrangingChanged: arrange()
    Component.onCompleted: arrange()
}
