import QtQuick
import Brisko

// A card of ListRows, as high as they are.
Card {
    default property alias rows: column.data

    x: Theme.margin
    width: 672
    height: column.height + 2 * column.y

    Column { id: column; y: 7; width: parent.width }
}
