import QtQuick
import Brisko
import "../UISignIn"
import "../UIMission"

// The Task tab: the wheel, the sign-in calendar and the missions scroll under a fixed header.
Rectangle {
    id: tab

    component StageButton: Pressable {
        id: button

        property alias caption: caption.text
        default property alias face: circle.data

        width: 88
        height: 104

        Rectangle {
            id: circle
            x: 12
            width: 64
            height: 64
            radius: 32
            color: "#29FFFFFF"
        }
        Label {
            id: caption
            y: 68
            width: parent.width
            size: Theme.tabSize
            weight: Font.DemiBold
            color: "white"
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component Shortcut: Pressable {
        property alias caption: caption.text
        property alias icon: tile.source
        property alias tint: tile.color
        property alias grey: tile.grey

        width: 88
        height: 104

        IconTile { id: tile; x: 8; y: 4; width: 72 }
        BadgeDot { objectName: "RedPoint"; x: 66; y: 0; visible: false }
        Label {
            id: caption
            y: 78
            width: parent.width
            size: Theme.tabSize
            weight: Font.DemiBold
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
        }
    }

    width: parent ? parent.width : 720
    height: parent ? parent.height : 1156
    color: Theme.page

    ScrollView {
        objectName: "ScrollView"
        y: header.height
        width: tab.width
        height: tab.height - header.height

        Column {
            objectName: "Content"
            width: tab.width
            bottomPadding: 24

            Item {
                objectName: "WheelGroup"
                width: tab.width
                height: 846

                // The stage reaches under the first card, which overlaps it.
                Rectangle {
                    width: parent.width
                    height: parent.height + 48
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.stageTop }
                        GradientStop { position: 1; color: Theme.stageBottom }
                    }
                    clip: true

                    Rays { centerY: 450; opacity: 0.1 }
                    Sparkle { x: 92; y: 200; width: 28; color: Theme.sun }
                    Sparkle { x: 604; y: 214; width: 24 }
                    Sparkle { x: 40; y: 480; width: 16 }
                    Sparkle { x: 652; y: 640; width: 26; color: Theme.sun }
                    Picture { x: 40; y: 700; width: 56; height: 56; source: "Art/coin" }
                    Picture { x: 96; y: 756; width: 36; height: 36; source: "Art/coin"; rotation: 18 }
                    Picture { x: 626; y: 736; width: 48; height: 48; source: "Art/spin_coin"; rotation: -12 }
                    Cloud { x: 560; y: 770; width: 200; opacity: 0.18 }
                    Cloud { x: -60; y: 800; width: 180; opacity: 0.14 }
                }

                LipLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 26
                    text: "Lucky Wheel"
                    size: Theme.heroSize
                    lipColor: Theme.grapeShade
                    lip: 4
                }

                StageButton {
                    objectName: "SpinExplainButton"
                    x: 24
                    y: 18
                    caption: "Rules"
                    text: "Rules"

                    Label {
                        anchors.centerIn: parent
                        text: "?"
                        size: 36
                        weight: Font.ExtraBold
                        color: "white"
                    }
                }

                StageButton {
                    objectName: "SpinRecordButton"
                    x: tab.width - width - 24
                    y: 18
                    caption: "History"
                    text: "History"

                    Picture { anchors.centerIn: parent; width: 40; height: 40; source: "Art/Line/history"; color: "white" }
                }

                UIWheel { objectName: "UIWheel"; x: 60; y: 134 }

                Picture {
                    id: hand
                    objectName: "__GuideHand"
                    x: 360
                    y: 474
                    width: 120
                    height: 120
                    rotation: -18
                    source: "Art/hand"
                    visible: false

                    Pulse { item: hand; peak: 1.12 }
                }
            }

            Item {
                objectName: "SignGroup"
                width: tab.width
                height: sign.height + 20

                UISignInBig { id: sign; objectName: "UISignInBig"; x: Theme.margin }
            }

            Item {
                objectName: "TaskGroup"
                width: tab.width
                height: missions.height

                UIMission { id: missions; objectName: "UIMission"; x: Theme.margin }
            }
        }
    }

    Slab {
        id: header

        objectName: "AvatarGroup"
        width: tab.width
        height: 140
        lip: 3

        Pressable {
            objectName: "__AvatarIcon"
            x: Theme.margin
            y: 22
            width: 96
            height: 96
            text: "Mine"

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sunTint; border { width: 4; color: Theme.accentLight } }
            Picture { objectName: "Image"; anchors.fill: parent; anchors.margins: 6; radius: width / 2 }
        }

        Rectangle {
            objectName: "Money"
            x: 140
            y: 38
            width: 232
            height: 64
            radius: 32
            color: Theme.well

            Picture { x: 6; y: 4; width: 56; height: 56; source: "Art/coin" }
            Label {
                objectName: "__TextMoney"
                x: 70
                width: 100
                height: 64
                size: 30
                weight: Font.ExtraBold
            }
            Pressable {
                objectName: "ButtonMoney"
                x: parent.width - width - 8
                y: 8
                width: 48
                height: 48
                text: "More coins"

                Rectangle { y: 3; width: 48; height: 48; radius: 24; color: Theme.accentLip }
                Rectangle { width: 48; height: 48; radius: 24; color: Theme.accent }
                Picture { anchors.centerIn: parent; width: 30; height: 30; source: "Art/Line/next"; color: "white" }
            }
        }

        Shortcut {
            objectName: "ButtonSignin"; x: 416; y: 14
            caption: "Sign-in"; text: "Sign-in"; icon: "Art/calendar"; tint: Theme.berryTint
        }
        Shortcut {
            objectName: "ButtonMission"; x: 512; y: 14
            caption: "Missions"; text: "Missions"; icon: "Art/missions"; tint: Theme.skyTint
        }
        Shortcut {
            objectName: "ButtonVip"; x: 608; y: 14
            caption: "VIP"; text: "VIP"; icon: "Art/crown"; tint: Theme.text; visible: false
        }
        Shortcut {
            objectName: "ButtonNotVip"; x: 608; y: 14
            caption: "VIP"; text: "VIP"; icon: "Art/crown"; tint: Theme.text; grey: true; visible: false
        }
    }
}
