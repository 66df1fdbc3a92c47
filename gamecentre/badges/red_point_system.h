// The tree of counts behind the red dots. Modules set the leaves; an inner node is the sum of its children.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"
#include "platform/base/signal.h"

namespace brisko {

namespace RedPointConst {

inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view MissionGroup = "Main.MissionGroup";
inline constexpr std::string_view MissionGroupLogin = "Main.MissionGroup.Login";
inline constexpr std::string_view Spin = "Main.MissionGroup.Spin";
inline constexpr std::string_view SignIn = "Main.MissionGroup.SignIn";
inline constexpr std::string_view Mission = "Main.MissionGroup.Mission";
inline constexpr std::string_view MissionDaily = "Main.MissionGroup.Mission.Daily";
inline constexpr std::string_view MissionWeekly = "Main.MissionGroup.Mission.Weekly";
inline constexpr std::string_view Vip = "Main.MissionGroup.Vip";
inline constexpr std::string_view VipClaim = "Main.MissionGroup.Vip.Claim";

}  // namespace RedPointConst

class RedPointNode {
public:
    const std::string& NodeName() const { return name_; }
    int PointNum() const { return count_; }

    // Only on a leaf. Tells its callbacks even when the count is the same.
    void SetRedPointNum(int count);
    // Sums the children again, here and in every ancestor.
    void ChangeRedPointNum();
    void NotifyPointNumChange() const { changed_(*this); }
    // Whether any callback is still registered here; a dot whose node is gone must have left.
    bool HasCallbacks() const { return !changed_.Empty(); }

private:
    friend class RedPointSystem;

    std::string name_;
    int count_ = 0;
    RedPointNode* parent_ = nullptr;
    std::map<std::string, RedPointNode> children_;
    Signal<const RedPointNode&> changed_;
};

// A path that is not in the tree is logged and otherwise ignored.
class RedPointSystem : public Singleton<RedPointSystem> {
public:
    using OnPointNumChange = std::function<void(const RedPointNode&)>;
    using CallbackId = int;

    RedPointSystem();

    void SetInvoke(std::string_view path, int count);
    // The root itself can't be addressed.
    RedPointNode* GetRedPointNode(std::string_view path);

    CallbackId RegisterRedPointNodeCallback(std::string_view path, OnPointNumChange callback);
    void UnregisterRedPointNodeCallback(std::string_view path, CallbackId id);

private:
    RedPointNode root_;
};

}  // namespace brisko
