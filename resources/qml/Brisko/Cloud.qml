Picture {
    width: 128
    height: width * 72 / 130
    source: "Art/Decor/cloud"
}
