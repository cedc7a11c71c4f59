#pragma once

#include <cassert>
#include <utility>

namespace platform {

/// Owns a service and, for as long as it lives, makes it the one that `service<T>()` returns. Services
/// stay plain classes that a test can build alone.
template <class T>
class Provided {
public:
    template <class... Args>
    explicit Provided(Args&&... args)
        : value_(std::forward<Args>(args)...), outer_(std::exchange(current, &value_)) {}
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;
    ~Provided() { current = outer_; }

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

    static inline T* current = nullptr;

private:
    T value_;
    T* outer_;
};

template <class T>
T& service() {
    assert(Provided<T>::current != nullptr);
    return *Provided<T>::current;
}

}  // namespace platform
