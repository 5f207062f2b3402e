#include "base/instance.h"

#include <vector>

namespace base {
namespace {

std::vector<std::function<void()>>& destroyers() {
    // Never freed, so that it outlives whichever static object asks for an instance last.
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

}  // namespace

void detail::atDestroyInstances(std::function<void()> destroy) {
    destroyers().push_back(std::move(destroy));
}

void destroyInstances() {
    // A destructor may bring another instance back, so the list is read afresh each time.
    while (!destroyers().empty()) {
        const auto destroy = std::move(destroyers().back());
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace base
