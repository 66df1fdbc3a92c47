import QtQuick

// A Pressable that is on or off; draw it from `checked`. Among siblings that are `exclusive`, one is on.
Pressable {
    id: toggle

    property bool checked: false
    property bool exclusive: false

    Accessible.role: exclusive ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.checked: checked

    onClicked: checked = exclusive || !checked
    onCheckedChanged: {
        if (!checked || !exclusive || !parent)
            return
        for (let i = 0; i < parent.children.length; ++i) {
            const sibling = parent.children[i]
            if (sibling !== toggle && sibling.exclusive)
                sibling.checked = false
        }
    }
}
