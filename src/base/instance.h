#pragma once

#include <functional>

namespace base {

namespace detail {
void atDestroyInstances(std::function<void()> destroy);
}

/// The process-wide `T`, built on first use: the body of every `getInstance`. For the main thread only.
template <class T>
T& instance() {
    static T* object = nullptr;
    if (!object) {
        object = new T;
        detail::atDestroyInstances([] {
            delete object;
            object = nullptr;
        });
    }
    return *object;
}

/// Destroys every instance, youngest first, as the end of the process would. The next use builds a new one,
/// which is how a test starts afresh or restarts the game.
void destroyInstances();

}  // namespace base
