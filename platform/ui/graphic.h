// A node that draws in a colour: a label, an image or a rectangle.
#pragma once

#include <string>

#include "platform/ui/transform.h"

namespace brisko {

struct Material {
    std::string name;
    Color color;
    bool grey = false;
};

// Like every typed handle, it is empty when made from a node of another kind.
class Graphic : public Transform {
public:
    Graphic() = default;
    Graphic(const Node& node) : Transform(Having(node, "color")) {}

    Color GetColor() const;
    void SetColor(Color color) const;
    void SetAlpha(float alpha) const;
    bool IsGrey() const { return Flag("grey"); }
    void SetGrey(bool grey) const;
};

}  // namespace brisko
