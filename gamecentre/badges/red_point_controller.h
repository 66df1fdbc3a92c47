// Shows its node, a red dot, while the count at a path of the badge tree is above zero.
#pragma once

#include <string>
#include <string_view>

#include "gamecentre/badges/red_point_system.h"
#include "platform/engine/component.h"

namespace brisko {

class RedPointController : public Component {
public:
    // Gives `dot` a controller unless it has one, and binds it.
    static void Bind(const Node& dot, std::string_view path) {
        dot.GetOrAddComponent<RedPointController>().Init(path);
    }

    // Replaces any earlier binding.
    void Init(std::string_view path);
    void Refresh(const RedPointNode& node) { GetNode().SetActive(node.PointNum() > 0); }

private:
    void OnDestroy() override { Unbind(); }
    void Unbind();

    std::string path_;
    RedPointSystem::CallbackId callback_ = 0;
};

}  // namespace brisko
