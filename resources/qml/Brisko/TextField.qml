import QtQuick

// A box to type in; what a C++ InputField binds to.
Rectangle {
    id: field

    property alias text: editor.text
    property string placeholder
    // A line icon from Art/Line in front of the text.
    property string icon
    property bool multiline: false
    // Room kept free under the text, for a counter.
    property real footer: 0

    implicitWidth: 480
    implicitHeight: 88
    radius: Theme.inputRadius
    color: editor.activeFocus ? Theme.card : Theme.well
    border.width: editor.activeFocus ? 3 : 0
    border.color: Theme.accent

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onClicked: editor.forceActiveFocus()
    }

    Picture {
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        visible: field.icon !== ""
        source: field.icon ? "Art/Line/" + field.icon : ""
        color: Theme.textSecondary
    }

    Label {
        id: hint
        anchors.fill: editor
        visible: editor.length === 0 && editor.preeditText === ""
        text: field.placeholder
        color: Theme.textSecondary
        wrapMode: editor.wrapMode
        verticalAlignment: editor.verticalAlignment
        Accessible.ignored: true
    }

    TextInput {
        id: editor
        anchors.fill: parent
        anchors.leftMargin: field.icon ? 76 : Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.topMargin: field.multiline ? 20 : 0
        anchors.bottomMargin: field.multiline ? 12 + field.footer : 0
        clip: true
        font: hint.font
        color: Theme.text
        selectionColor: Theme.accentTint
        selectedTextColor: Theme.text
        selectByMouse: true
        activeFocusOnTab: true
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        Accessible.name: field.placeholder

        onVisibleChanged: if (!visible) focus = false
    }

    readonly property Item input: editor
}
