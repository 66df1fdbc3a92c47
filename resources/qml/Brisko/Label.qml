import QtQuick
import Brisko.Native

// One line of body text. `text` is shown as it stands; `markup` and texts set from C++ may hold
// <color=#RRGGBB> and <sprite name=...> tags.
Text {
    id: label

    property string markup
    property int size: Theme.bodySize
    property int weight: Font.Medium
    // Whether coloured spans are also set in extra bold.
    property bool boldAccents: true
    // Set along with tagged text: the same without its tags.
    property string spoken

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: weight
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: spoken || text

    onMarkupChanged: Toolkit.showMarkup(label, markup)
    onFontChanged: if (spoken) Toolkit.refreshMarkup(label)
    Component.onCompleted: if (markup) Toolkit.showMarkup(label, markup)
}
