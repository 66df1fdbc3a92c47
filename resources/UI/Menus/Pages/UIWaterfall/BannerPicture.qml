import QtQuick
import Brisko

// A title and a note beside a piece of art, on a ground that runs `from` one colour `to` another.
Rectangle {
    id: picture

    property alias title: heading.text
    property alias titleColor: heading.color
    property alias note: body.text
    property alias art: drawing.source
    property color from
    property color to

    anchors.fill: parent
    radius: Theme.feedRadius
    gradient: Gradient {
        GradientStop { position: 0; color: picture.from }
        GradientStop { position: 1; color: picture.to }
    }

    Picture { id: drawing; x: 172; y: 34; width: 148; height: 148; rotation: 10 }
    Sparkle { x: 284; y: 22; width: 26; color: heading.color }
    Sparkle { x: 286; y: 170; width: 16; color: heading.color }
    Label { id: heading; x: 24; y: 28; size: 48; weight: Font.Black; color: "white" }
    Label { id: body; x: 24; y: 96; size: Theme.noteSize; weight: Font.DemiBold; color: "white" }
}
