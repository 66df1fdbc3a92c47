// Components of a few lines each. They read their settings from properties of their node.
#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/ui/geometry.h"

namespace brisko {

// Hides its node once it has come close to the node `reference`, or that is gone.
class DistanceWatcher : public Component {
    void OnFrame() override;
};

// Keeps its node on the node `reference`.
class PositionFollower : public Component {
    void OnFrame() override;
};

// Keeps its node clear of the notch of one screen, that of 1125 x 2436 pixels.
class AutoSetAnchorPosForIphonex : public Component {
    void OnCreate() override;
};

// Makes its button open the link `url` outside the app.
class OpenLinkBehaviour : public Component {
public:
    void Open();

private:
    void OnFirstFrame() override;
};

// Backgrounds for list cells, and the text colour that goes with each.
namespace ColorDefine {

inline constexpr std::array CELL_BG_COLOR = {Color::FromBytes(238, 251, 236), Color::FromBytes(236, 246, 255),
                                             Color::FromBytes(251, 247, 236),
                                             Color::FromBytes(243, 241, 253)};
inline constexpr std::array CELL_TEXT_COLOR = {
    Color::FromBytes(171, 217, 163), Color::FromBytes(146, 202, 252), Color::FromBytes(234, 206, 128),
    Color::FromBytes(199, 188, 253)};

}  // namespace ColorDefine
}  // namespace brisko
