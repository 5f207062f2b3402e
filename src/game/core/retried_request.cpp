#include "game/core/retried_request.h"

#include "engine/events/event_bus.h"
#include "game/core/web_request.h"

namespace sanvoria {

void RetriedRequest::start(std::string_view event, const Steps& steps) {
    // The listener owns the steps, and the bus keeps it alive while it runs, whatever they do to this object.
    listener_ = engine::EventBus::getInstance().listen(
        event, [this, steps](const engine::Event& answer) { onResult(answer.result(), steps); });
    attempts_ = 1;
    steps.send();
}

void RetriedRequest::onResult(int result, const Steps& steps) {
    if (result == kSucceeded) {
        cancel();
        if (steps.done) steps.done();
    } else if (result != kFailed && steps.refused) {
        cancel();
        steps.refused(result);
    } else if (attempts_ < kAttempts) {
        ++attempts_;
        steps.send();
    } else {
        cancel();
        if (steps.failed) steps.failed();
    }
}

}  // namespace sanvoria
