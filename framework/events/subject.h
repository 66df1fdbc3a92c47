// An event that is its own subject: it carries its data and the handlers that it will reach.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/lifetime.h"
#include "platform/base/weak_list.h"

namespace brisko {

class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void Trigger() = 0;

protected:
    static void HandToSpawner(std::shared_ptr<ISubject> subject);
};

template <class T>
class IEventHandler : public virtual Lifetime {
public:
    virtual void OnNotify(const T& message) = 0;
};

template <class T>
class EventFunctor : public IEventHandler<T> {
public:
    explicit EventFunctor(std::function<void(const T&)> functor) : functor_(std::move(functor)) {}

    void OnNotify(const T& message) override {
        if (functor_) functor_(message);
    }

private:
    std::function<void(const T&)> functor_;
};

// `struct FooEvent : Subject<FooEvent>`.
template <class T>
class Subject : public ISubject {
public:
    // The same handlers, with default data.
    T Clone() const {
        T copy;
        static_cast<Subject&>(copy) = *this;
        return copy;
    }

    bool Subscribe(IEventHandler<T>& handler) {
        handlers_.Add(handler);
        return true;
    }

    // The subject keeps this handler alive for as long as it is subscribed.
    bool Subscribe(std::shared_ptr<IEventHandler<T>> handler) {
        return Subscribe(*owned_.emplace_back(std::move(handler)));
    }

    bool Unsubscribe(IEventHandler<T>& handler) {
        handlers_.Remove(handler);
        std::erase_if(owned_, [&](const auto& owned) { return owned.get() == &handler; });
        return true;
    }

    void Trigger() override {
        handlers_.ForEach([this](IEventHandler<T>& handler) { Notify(&handler); });
    }

    void Notify(IEventHandler<T>* handler) {
        if (handler) handler->OnNotify(Self());
    }

    // Triggers a copy in the main thread's next frame.
    void TriggerInMainThread() { HandToSpawner(std::make_shared<T>(Self())); }

protected:
    T& Self() { return static_cast<T&>(*this); }

private:
    WeakList<IEventHandler<T>> handlers_;
    std::vector<std::shared_ptr<IEventHandler<T>>> owned_;
};

}  // namespace brisko
