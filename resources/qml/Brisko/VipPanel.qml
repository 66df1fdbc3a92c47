import QtQuick

// The dark card that stands for VIP on a light page.
Card {
    gradient: Gradient {
        GradientStop { position: 0; color: "#43306B" }
        GradientStop { position: 1; color: Theme.vipPage }
    }
}
