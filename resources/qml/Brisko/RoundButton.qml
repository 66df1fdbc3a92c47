import QtQuick

// A round button with a line icon from Art/Line. Give it a `text` for assistive technology.
Pressable {
    id: button

    // Light stands on a page, Well on a card, Glass on a dark ground; Primary is the accent.
    enum Kind { Light, Well, Glass, Primary }

    property int kind: RoundButton.Light
    property string icon: "close"

    readonly property var look: [
        { top: "#FFFFFF", bottom: "#FFFFFF", lip: "#F0E4D4", icon: "#2B1F47" },
        { top: "#F8F0E5", bottom: "#F8F0E5", lip: "", icon: "#2B1F47" },
        { top: "#29FFFFFF", bottom: "#29FFFFFF", lip: "", icon: "#FFFFFF" },
        { top: "#FF9420", bottom: "#F56E00", lip: "#C75400", icon: "#FFFFFF" }
    ][kind]

    implicitWidth: 64
    implicitHeight: width
    opacity: interactable ? 1 : 0.5

    Slab {
        anchors.fill: parent
        radius: height / 2
        lip: button.look.lip ? 4 : 0
        lipColor: button.look.lip || "transparent"
        gradient: Gradient {
            GradientStop { position: 0; color: button.look.top }
            GradientStop { position: 1; color: button.look.bottom }
        }
    }

    Picture {
        anchors.centerIn: parent
        width: button.width * 0.6
        height: width
        source: "Art/Line/" + button.icon
        color: button.look.icon
    }
}
