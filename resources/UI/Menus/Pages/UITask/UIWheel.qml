import QtQuick
import Brisko

// The lucky wheel: its lamps, the turning face with eight slots, the pin that points at the prize and the
// spin button. The lamps blink while it rests ("normal") and chase round while it turns ("spin").
Item {
    id: wheel

    property string playedState: "normal"
    property real chase: 0
    readonly property bool spinning: playedState === "spin"

    width: 600
    height: 690

    NumberAnimation on chase {
        from: 0
        to: 16
        duration: wheel.spinning ? 1600 : 9600
        loops: Animation.Infinite
        running: wheel.visible
    }

    Item {
        id: stage

        property string playedState: "idle"
        property real flash: 0

        objectName: "Wheel"
        width: 600
        height: 600

        Clip {
            name: "win_receive"
            length: 1200

            SequentialAnimation {
                NumberAnimation { target: stage; property: "scale"; to: 1.05; duration: 240; easing.type: Easing.OutCubic }
                NumberAnimation { target: stage; property: "scale"; to: 1; duration: 360; easing.type: Easing.OutBack }
            }
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: stage; property: "flash"; from: 0; to: 1; duration: 200 }
                NumberAnimation { target: stage; property: "flash"; to: 0; duration: 200 }
            }
        }

        // The rim, on its lip.
        Rectangle { x: 10; y: 18; width: 580; height: 580; radius: 290; color: Theme.accentLip }
        Rectangle {
            x: 10
            y: 10
            width: 580
            height: 580
            radius: 290
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.accentLight }
                GradientStop { position: 1; color: Theme.accent }
            }
        }

        Repeater {
            model: 16

            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 8
                readonly property int step: Math.floor(wheel.chase)
                readonly property bool lit: wheel.spinning ? (index + step) % 4 === 0 : (index + step) % 2 === 0

                x: 300 + 271 * Math.sin(angle) - width / 2
                y: 300 - 271 * Math.cos(angle) - height / 2
                width: 16
                height: 16
                radius: 8
                color: lit ? "white" : Theme.sunTint
                opacity: lit ? 1 : 0.55
                border { width: lit ? 0 : 2; color: Theme.sunShade }
            }
        }

        Rectangle { x: 48; y: 48; width: 504; height: 504; radius: 252; color: Theme.accentLip }

        Picture {
            objectName: "__Wheel"
            x: 52
            y: 52
            width: 496
            height: 496
            source: "Art/Wheel/face"

            Repeater {
                model: 8

                UIWheelCell {
                    required property int index

                    objectName: "UIWheelCell0" + (index + 1)
                    x: 248 - width / 2
                    transformOrigin: Item.Bottom
                    // The slots follow one another counter-clockwise, so that the face turns clockwise onto each.
                    rotation: -45 * index
                }
            }
        }

        // The slot under the pin lights up when it wins.
        Rectangle {
            x: 240
            y: 56
            width: 120
            height: 150
            radius: 24
            color: Theme.sun
            opacity: 0.45 * stage.flash
            visible: opacity > 0
        }

        Picture { x: 264; y: -14; width: 72; height: 84; source: "Art/Wheel/pointer" }

        Pressable {
            id: spin

            property bool shine: true

            objectName: "SpinButton"
            x: 225
            y: 225
            width: 150
            height: 150
            text: "Spin"

            Rectangle {
                id: glow
                objectName: "glow"
                anchors.centerIn: parent
                width: 176
                height: 176
                radius: 88
                color: "transparent"
                border { width: 8; color: Theme.sun }
                opacity: 0.8

                Pulse { item: glow; peak: 1.08 }
            }

            Rectangle { y: 6; width: 150; height: 150; radius: 75; color: Theme.berryShade }
            Rectangle {
                width: 150
                height: 150
                radius: 75
                border { width: 8; color: "white" }
                gradient: Gradient {
                    GradientStop { position: 0; color: "#FF7A96" }
                    GradientStop { position: 1; color: Theme.berry }
                }
            }
            Rectangle { x: 34; y: 22; width: 44; height: 18; radius: 9; color: "white"; opacity: 0.35; rotation: -24 }
            LipLabel {
                anchors.centerIn: parent
                text: "SPIN"
                size: 40
                lipColor: Theme.berryShade
            }
            Sparkle { x: 112; y: 4; width: 26; visible: spin.shine }
            Sparkle { x: 8; y: 108; width: 18; color: Theme.sun; visible: spin.shine }
        }

        Rectangle {
            objectName: "SubBG (3)"
            x: (stage.width - width) / 2
            y: 624
            width: times.width + 112
            height: 64
            radius: 32
            color: "#2A1B66"
            border { width: 2; color: Theme.stageTop }

            Picture { x: 16; y: 8; width: 48; height: 48; source: "Art/spin_coin" }
            Label {
                id: times
                objectName: "__LeftTimes"
                x: 76
                height: 64
                size: 30
                weight: Font.ExtraBold
                color: "white"
            }
        }
    }
}
