import QtQuick

// A heavy white label that stands on a darker copy of itself.
Label {
    id: label

    property color lipColor: Theme.accentLip
    property real lip: 2

    color: "white"
    weight: Font.ExtraBold

    Text {
        z: -1
        y: label.lip
        width: label.width
        height: label.height
        visible: label.lip > 0 && label.textFormat === Text.PlainText
        text: label.text
        textFormat: Text.PlainText
        font: label.font
        fontSizeMode: label.fontSizeMode
        minimumPixelSize: label.minimumPixelSize
        elide: label.elide
        wrapMode: label.wrapMode
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        color: label.lipColor
        Accessible.ignored: true
    }
}
