import QtQuick
import Brisko

// One slot of the wheel, standing on the wheel's centre. The wheel turns it to its place.
Item {
    width: 120
    height: 248

    Picture { objectName: "__Icon"; x: 22; y: 30; width: 76; height: 76 }
    Sparkle { objectName: "__star"; x: 82; y: 22; width: 26; color: Theme.berry; visible: false }
    Label {
        objectName: "__Text"
        y: 110
        width: parent.width
        size: 28
        weight: Font.ExtraBold
        color: Theme.wheelLabel
        horizontalAlignment: Text.AlignHCenter
        visible: false
    }
}
