import QtQuick
import Brisko

// The face of the membership card: gold for a member, grey for anyone else.
Card {
    id: card
    property bool member

    anchors.fill: parent
    lip: 6
    lipColor: member ? "#A67B35" : "#A9A6B0"
    gradient: Gradient {
        GradientStop { position: 0; color: card.member ? Theme.vipCardTop : "#F4F3F6" }
        GradientStop { position: 1; color: card.member ? Theme.vipCardBottom : Theme.vipCardGrey }
    }

    Label {
        x: 40
        y: 32
        text: "VIP"
        size: 72
        weight: Font.Black
        color: card.member ? "#5C3F0E" : Theme.vipTextGrey
    }

    Picture { anchors.fill: parent; radius: card.radius; source: "Art/Decor/vip_shine" }
    Picture { x: 436; y: 30; width: 196; height: 196; rotation: 10; source: "Art/crown"; grey: !card.member }
    Sparkle { x: 596; y: 24; width: 36 }
    Sparkle { x: 420; y: 178; width: 24 }
}
