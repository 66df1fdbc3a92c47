// A four-point star; white unless given a `color`.
Picture {
    width: 32
    height: width
    source: "Art/Decor/sparkle"
}
