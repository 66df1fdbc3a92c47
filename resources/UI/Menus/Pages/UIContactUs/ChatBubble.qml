import QtQuick
import Brisko

// A message ("Content/BG/Text") over its time ("TimerText"): the player's on the right, a reply on the left.
Item {
    id: bubble
    property bool mine
    readonly property real indent: mine ? 0 : 80
    readonly property real widestText: 456

    width: 624
    height: time.y + time.height

    Item {
        id: content
        objectName: "Content"
        x: bubble.mine ? bubble.width - width : bubble.indent
        width: Math.max(message.contentWidth, 24) + 2 * message.x
        height: message.height + 2 * message.y - 4

        Slab {
            id: face
            objectName: "BG"
            anchors.fill: parent
            radius: Theme.feedRadius
            color: bubble.mine ? Theme.grape : Theme.card
            lip: bubble.mine ? 0 : 4

            // The corner that points at the speaker.
            Rectangle { x: bubble.mine ? face.width - width : 0; width: 32; height: 32; radius: 8; color: face.color }

            Paragraph {
                id: message
                objectName: "Text"
                x: 24
                y: 18
                width: bubble.widestText
                horizontalAlignment: Text.AlignLeft
                color: bubble.mine ? "white" : Theme.text
                boldAccents: false
            }
        }
    }

    Label {
        id: time
        objectName: "TimerText"
        x: bubble.mine ? bubble.width - width - 4 : bubble.indent + 6
        y: content.height + 12
        size: Theme.captionSize
        color: Theme.textSecondary
    }
}
