#include <cmath>

#include "framework/util/utils.h"
#include "platform/ui/animator.h"

namespace brisko::Utils {

void JumpToAnimation(const Animator& animator, std::string_view stateName, float normalizedTime,
                     int /*layer*/) {
    animator.PlayFrom(stateName, normalizedTime);
}

void AmendBuildingRotation(const Transform& node) {
    Vec3 angles = node.LocalEulerAngles();
    const float turn = angles.y - 360 * std::floor(angles.y / 360);
    angles.y = std::fmod(90 * std::ceil((turn + 315) / 90), 360.f);  // halfway goes to the lower quarter
    node.SetLocalEulerAngles(angles);
}

}  // namespace brisko::Utils
