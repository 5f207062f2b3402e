#include "game/core/retried_request.h"

#include "game/core/web_request.h"

namespace sanvoria {

void RetriedRequest::start(std::string_view event, const Steps& steps) {
    // The listener owns the steps, and the bus keeps it alive while it runs, whatever they do to this object.
    listener_ = engine::EventBus::getInstance().listen(
        event, [this, steps](const engine::Event& answer) { onAnswer(answer, steps); });
    attempts_ = 1;
    steps.send();
}

void RetriedRequest::onAnswer(const engine::Event& answer, const Steps& steps) {
    if (steps.id && answer.word(1) != *steps.id) return;
    const int result = answer.result();
    if (result == kSucceeded) {
        cancel();
        if (steps.done) steps.done();
        if (steps.received) steps.received(answer.word(1));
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
