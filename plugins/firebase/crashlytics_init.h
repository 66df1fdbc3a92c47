// Brings Firebase up: checks its dependencies, listens for messages and links, and names the player to it.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace brisko::Adaptix {

class CrashlyticsInit : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDependenciesChecked(const std::string& status);

    bool userIdSet_ = false;
};

}  // namespace brisko::Adaptix
