/*
 * Logs what `resultOf` caught. The exception is thrown again because only a catch clause can tell
 * its type; one that is no `std::exception` gets a fixed text.
 */
#include "engine/events/background_work.h"

#include "base/instance.h"
#include "base/log.h"

namespace engine {

BackgroundWork& BackgroundWork::getInstance() {
    return base::instance<BackgroundWork>();
}

void BackgroundWork::reportFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        base::logError("background work", exception.what());
    } catch (...) {
        base::logError("background work", "failed with an unknown exception");
    }
}

}  // namespace engine
