#include "gamehost/web/hybird.h"

#include "gamehost/web/h5_manager.h"

namespace brisko {

H5Manager* Hybird::H5() { return Instance().GetManager<H5Manager>(kH5Game); }

Node Hybird::GameGlobal() {
    constexpr const char* kMainName = "Global";
    if (!gameGlobal_) gameGlobal_ = Engine::Current().Root().FindDeep(kMainName);
    if (!gameGlobal_) gameGlobal_ = Node::Create(kMainName);
    return gameGlobal_;
}

void Hybird::AddManager(const std::string& name, Component& manager) {
    if (!Find(name)) managers_[name] = manager.weak_from_this();
}

void Hybird::RemoveManager(const std::string& name) {
    if (Component* manager = Find(name)) manager->DestroyComponent();
    managers_.erase(name);
}

Component* Hybird::Find(const std::string& name) const {
    const auto found = managers_.find(name);
    const auto manager = found == managers_.end() ? nullptr : found->second.lock();
    return manager && !manager->IsDestroyed() ? manager.get() : nullptr;
}

}  // namespace brisko
