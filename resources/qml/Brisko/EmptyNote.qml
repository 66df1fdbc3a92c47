import QtQuick

// Says that a list is empty: a `title` and a `hint` under an optional picture. Hidden until C++ shows "Empty".
Column {
    property alias source: picture.source
    property alias title: heading.text
    property alias hint: paragraph.text

    objectName: "Empty"
    width: 520
    spacing: 12
    visible: false

    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: width
        visible: source !== ""
    }

    Heading {
        id: heading
        width: parent.width
        size: Theme.cardTitleSize
        horizontalAlignment: Text.AlignHCenter
    }

    Paragraph {
        id: paragraph
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
}
