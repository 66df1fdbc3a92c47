/*
 * Makes picture nodes and hands sprites and mesh builders to the PictureItem behind a node. Each
 * call looks that item up anew; where there is none, the getter gives an empty Sprite and the
 * setters do nothing.
 */
#include "platform/ui/image.h"

#include "platform/qt/picture_item.h"

namespace brisko {
namespace {

PictureItem* PictureOf(const Node& node) { return qobject_cast<PictureItem*>(node.Item()); }

}  // namespace

Image Image::Create(std::string_view name, const Node& parent) {
    // The node joins its parent last, when its name and size are already set.
    const Image image = Node(new PictureItem);
    image.SetName(name);
    image.SetSize({100, 100});
    image.SetParent(parent);
    return image;
}

Sprite Image::GetSprite() const {
    const PictureItem* picture = PictureOf(*this);
    return picture ? picture->GetSprite() : Sprite();
}

void Image::SetSprite(const Sprite& sprite) const {
    if (PictureItem* picture = PictureOf(*this)) picture->SetSprite(sprite);
}

void Image::SetMeshBuilder(std::function<Mesh()> build) const {
    if (PictureItem* picture = PictureOf(*this)) picture->SetMeshBuilder(std::move(build));
}

}  // namespace brisko
