#include "framework/events/event_manager.h"

#include "framework/core/debug_util.h"

namespace brisko {

void ISubject::HandToSpawner(std::shared_ptr<ISubject> subject) {
    // By way of the main thread, where alone the spawner can be made.
    Engine::Current().Post([subject] { EventSpawner::Instance().TriggerInMainThread(subject); });
}

void EventSpawner::TriggerInMainThread(std::shared_ptr<ISubject> subject) {
    std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(subject));
}

void EventSpawner::Trigger(ISubject* subject) {
    if (subject) subject->Trigger();
}

void EventSpawner::OnFrame() {
    // One at a time: when a handler throws, the rest are still queued for the next frame.
    for (std::unique_lock lock(mutex_); !queue_.empty(); lock.lock()) {
        const auto subject = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Trigger(subject.get());
    }
}

NodeSubject* NodeSubjectAccess::Find(const Node& node) {
    auto* subject = node.GetComponent<NodeSubject>();
    if (!node) {
        DebugUtil::LogWarning("The node is missing");
    } else if (!subject) {
        DebugUtil::LogWarning("No NodeSubject on the node {}", node.Name());
    }
    return subject;
}

}  // namespace brisko
