// The items of ours below an item, for the walks over the tree.
#pragma once

#include <QQuickItem>

namespace brisko {

// A web view's insides are the web engine's own: nothing of ours lies there, and they come from a library
// built without type information, whose objects the sanitizer's check of virtual calls takes for broken.
inline QList<QQuickItem*> SceneChildren(const QQuickItem& item) {
    return item.inherits("QQuickWebEngineView") ? QList<QQuickItem*>() : item.childItems();
}

}  // namespace brisko
