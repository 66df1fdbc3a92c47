import QtQuick

// The text button. Its label is the node `labelName`.
Pressable {
    id: button

    enum Kind { Primary, Secondary, Gold }

    property int kind: PillButton.Primary
    property bool small: false
    property alias labelName: label.objectName
    property alias labelSize: label.size
    property alias radius: face.radius

    readonly property var look: [
        { top: "#FF9420", bottom: "#F56E00", lip: "#C75400", label: "#FFFFFF", pressed: "#E86800" },
        { top: "#FFE9CF", bottom: "#FFE9CF", lip: "#F5CFA0", label: "#A84700", pressed: "#FBD9AE" },
        { top: "#F8E0AE", bottom: "#E9C17C", lip: "#A67B35", label: "#33230A", pressed: "#D9AD62" }
    ][kind]
    readonly property int lip: small ? 5 : 6

    implicitWidth: small ? 132 : 320
    implicitHeight: small ? 62 : 96
    pressedScale: 1
    Accessible.name: label.Accessible.name

    Rectangle {
        y: button.lip
        width: face.width
        height: face.height
        radius: face.radius
        color: button.look.lip
        visible: button.interactable
    }

    Rectangle {
        id: face

        function shade(resting) {
            return !button.interactable ? Theme.disabled : button.pressed ? button.look.pressed : resting
        }

        y: button.pressed ? 4 : button.interactable ? 0 : button.lip / 2
        width: button.width
        height: button.height - button.lip
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: face.shade(button.look.top) }
            GradientStop { position: 1; color: face.shade(button.look.bottom) }
        }
        Behavior on y {
            NumberAnimation { duration: Theme.pressTime; easing.type: Easing.OutCubic }
        }

        LipLabel {
            id: label
            objectName: "Text"
            x: 14
            width: parent.width - 28
            height: parent.height
            text: button.text
            size: button.small ? Theme.bodySize : Theme.cardTitleSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: button.interactable ? button.look.label : Theme.disabledText
            lip: button.interactable && button.kind === PillButton.Primary ? 2 : 0
            Accessible.ignored: true
        }
    }
}
