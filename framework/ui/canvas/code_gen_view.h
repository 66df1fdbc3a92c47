// The base of the view binders, which look up a template's named nodes once and keep typed handles to them.
#pragma once

#include "platform/ui/transform.h"

namespace brisko {

class CodeGenView {
public:
    Node viewNode;
    Transform transform;

    virtual ~CodeGenView() = default;

    // Starts with Attach.
    virtual void FindChildren(const Transform& node, bool resetPosition = false) = 0;

protected:
    void Attach(const Transform& node, bool resetPosition) {
        viewNode = transform = node;
        if (resetPosition) transform.SetLocalPosition({});
    }
};

}  // namespace brisko
