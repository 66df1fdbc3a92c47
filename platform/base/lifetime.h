// Ties callbacks and registrations to the life of their owner.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace brisko {

// Inherit it (virtually) or hold it as a member. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    // A copy is another object, with a life of its own.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    // Wraps `callback` so that it does nothing (and gives a default result) once the owner is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [alive = Watch(), callback = std::move(callback)]<class... Args>(
                   Args&&... args) mutable -> std::invoke_result_t<Callback&, Args...> {
            if (alive.expired()) return std::invoke_result_t<Callback&, Args...>();
            return callback(std::forward<Args>(args)...);
        };
    }

    // Expires with the owner.
    std::weak_ptr<void> Watch() const { return token_; }

    // Silences everything guarded or registered so far; later guards work again.
    void CancelCallbacks() { token_ = std::make_shared<char>(); }

protected:
    // For an owner that is finished although its memory lives on.
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

// Runs a one-shot callback. It is moved out first, so it may store its successor in the same place.
template <class Callback, class... Args>
void CallOnce(Callback& callback, Args&&... args) {
    if (auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

}  // namespace brisko
