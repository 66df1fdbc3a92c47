import QtQuick

// The title of a page or dialog; at Theme.cardTitleSize, of a card.
Label {
    size: Theme.titleSize
    weight: Font.ExtraBold
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
}
