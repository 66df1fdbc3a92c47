import Brisko

// The month's last box, the mystery gift.
UISignInPrizeBox {
    size: 104
    color: Theme.grape
}
