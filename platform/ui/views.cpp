
/*
 * Builds items from QML templates and hands them out as nodes. Instantiate and Copy create through
 * Build and note on the item the path or component it came from, which is what a later Copy reads
 * to make another. Layout can be forced over a whole subtree, and caches are emptied in a posted
 * job.
 */
#include "platform/ui/views.h"

#include <QQmlContext>

#include "platform/engine/resources.h"
#include "platform/qt/artwork.h"
#include "platform/qt/items.h"
#include "platform/qt/qml_host.h"
#include "platform/qt/scene_items.h"
#include "platform/ui/transform.h"

namespace brisko::Views {
namespace {

// Properties in which a built item remembers where it came from.
constexpr char kTemplatePath[] = "templatePath";
constexpr char kPattern[] = "pattern";

std::string ResourcePath(std::string_view path) {
    constexpr std::string_view kAssetPrefix = "Assets/Resources/";
    return std::string(path.starts_with(kAssetPrefix) ? path.substr(kAssetPrefix.size()) : path);
}

// The item gets its parent before its bindings first run, since most of them read `parent`.
Node Build(QQmlComponent& component, const Node& parent) {
    // A component declared inside a view has a context whose ids and properties its bindings need.
    // One without such a context gets the root context.
    QQmlContext* context = component.creationContext();
    std::unique_ptr<QObject> object(
        component.beginCreate(context ? context : component.engine()->rootContext()));
    if (!object) throw ViewError(component.errorString().toStdString());
    const Node node(qobject_cast<QQuickItem*>(object.get()));
    node.SetParent(parent);
    component.completeCreate();
    // Checked only now, because a begun creation has to be completed. On a throw, `object` still
    // owns the item and deletes it.
    if (!node || component.isError()) {
        throw ViewError(component.url().toString().toStdString() + " gives no item. " +
                        component.errorString().toStdString());
    }
    // Keeps QML's garbage collector from deleting the item once a script has touched it.
    QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
    return node;
}

void PlaceChildren(QQuickItem& item) {
    // Children go first, since a row or layout is placed by the sizes of what it holds.
    for (QQuickItem* child : SceneChildren(item)) PlaceChildren(*child);
    if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout")) item.ensurePolished();
}

}  // namespace

bool Exists(std::string_view path) { return Resources::Find(ResourcePath(path) + ".qml").has_value(); }

Node Instantiate(std::string_view path, const Node& parent) {
    const Transform view = Build(QmlHost::Current().Template(ResourcePath(path)), parent);
    view.SetName(std::string(path.substr(path.rfind('/') + 1)) + "(Clone)");
    view.SetString(kTemplatePath, path);
    return view;
}

Node Copy(const Node& node, const Node& parent) {
    if (!node) return {};
    const Transform original = node;
    Transform copy;
    if (auto* pattern = qobject_cast<QQmlComponent*>(Read(node, kPattern).value<QObject*>())) {
        copy = Build(*pattern, parent);
        // The copy can be copied in turn. The QPointer reads as null once the component is gone,
        // instead of dangling.
        Write(copy, kPattern, QVariant::fromValue(QPointer(pattern)));
    } else if (const std::string path = original.String(kTemplatePath); !path.empty()) {
        copy = Instantiate(path, parent);
    } else {
        copy = Node::Create({}, parent);
        copy.SetSize(original.Size());
        copy.SetTopLeft(original.TopLeft());
    }
    // Replaces the name given by Instantiate: a copy of "Coin(Clone)" is "Coin(Clone)(Clone)".
    copy.SetName(node.Name() + "(Clone)");
    return copy;
}

void FinishLayout(const Node& node) { PlaceChildren(*(node ? node : Engine::Current().Root()).Item()); }

void UnloadUnusedResources() {
    Engine::Current().Post([] {
        QmlHost::Current().ForgetTemplates();
        ForgetUnusedArtwork();
    });
}

}  // namespace brisko::Views
