// The typed bus of the service layer:
//
//   EventManager::Instance().Trigger<ProfileResolvedEvent>().Data(true).Trigger();
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "framework/core/manager.h"
#include "framework/events/subject.h"

namespace brisko {

// Keeps one template subject per event class. Takes no lock.
class SubjectAggregation {
public:
    template <class T>
    bool Subscribe(IEventHandler<T>& handler) {
        return TemplateOf<T>().Subscribe(handler);
    }

    // Keep the result only if you mean to unsubscribe.
    template <class T>
    std::shared_ptr<IEventHandler<T>> Subscribe(std::function<void(const T&)> function) {
        std::shared_ptr<IEventHandler<T>> functor = std::make_shared<EventFunctor<T>>(std::move(function));
        TemplateOf<T>().Subscribe(functor);
        return functor;
    }

    template <class T>
    bool Unsubscribe(IEventHandler<T>& handler) {
        return TemplateOf<T>().Unsubscribe(handler);
    }

    // A fresh event that will reach those subscribed now. Triggers nothing itself.
    template <class T>
    [[nodiscard]] T Trigger() const {
        const auto found = templates_.find(typeid(T));
        return found == templates_.end() ? T() : static_cast<const T&>(*found->second).Clone();
    }

private:
    template <class T>
    T& TemplateOf() {
        auto& subject = templates_[typeid(T)];
        if (!subject) subject = std::make_unique<T>();
        return static_cast<T&>(*subject);
    }

    std::unordered_map<std::type_index, std::unique_ptr<ISubject>> templates_;
};

class EventManager : public SubjectAggregation {
public:
    static EventManager& Instance() { return Engine::Current().Slot<EventManager>(); }
};

// Triggers subjects on the main thread.
class EventSpawner : public Manager<EventSpawner> {
public:
    // From any thread.
    void TriggerInMainThread(std::shared_ptr<ISubject> subject);
    static void Trigger(ISubject* subject);

private:
    void OnFrame() override;

    std::mutex mutex_;
    std::deque<std::shared_ptr<ISubject>> queue_;
};

// Gives a node a bus of its own.
class NodeSubject : public Component, public SubjectAggregation {
public:
    template <class T>
    T Notification() const {
        return Trigger<T>();
    }
};

// Reaches a node's NodeSubject; without one, each warns and does nothing.
class NodeSubjectAccess {
public:
    template <class T>
    static bool Subscribe(const Node& node, IEventHandler<T>& handler) {
        NodeSubject* subject = Find(node);
        return subject && subject->Subscribe<T>(handler);
    }

    template <class T>
    static bool Unsubscribe(const Node& node, IEventHandler<T>& handler) {
        NodeSubject* subject = Find(node);
        return subject && subject->Unsubscribe<T>(handler);
    }

    template <class T>
    static T Notification(const Node& node) {
        const NodeSubject* subject = Find(node);
        return subject ? subject->Notification<T>() : T();
    }

private:
    static NodeSubject* Find(const Node& node);
};

}  // namespace brisko
