import QtQuick
import Brisko

ChatBubble {
    Picture { width: 66; height: 66; source: "Export/SpriteAtlas/AvatarIconAtlas/avatar_fox" }
}
