import QtQuick

// The centred message of a dialog.
Paragraph {
    width: parent.width
    size: Theme.rowSize
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 10
    elide: Text.ElideRight
}
