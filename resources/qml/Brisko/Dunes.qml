// The soft hills along the bottom of a page.
Picture {
    anchors.bottom: parent.bottom
    width: parent.width
    height: 180
    fillMode: Picture.Stretch
    source: "Art/Decor/dunes"
    color: "#FFD9A8"
}
