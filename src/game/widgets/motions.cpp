#include "game/widgets/motions.h"

#include "base/format.h"

namespace sanvoria {

using namespace engine;

void popIn(Node& node, float scale, std::function<void()> then) {
    node.setScale(0);
    const Action grow = easeBackOut(scaleTo(kPopSeconds, scale));
    node.run(then ? sequence({grow, call(std::move(then))}) : grow);
}

Action shrinkAway() {
    return spawn({easeBackIn(scaleTo(kPopSeconds, 0)), fadeOut(kPopSeconds)});
}

Action loopFrames(std::string_view pattern, int count, double secondsPerFrame) {
    std::vector<std::string> frames(count);
    for (int number = 0; number < count; ++number) frames[number] = base::format(pattern, number);
    return repeatForever(animate(std::move(frames), secondsPerFrame));
}

Action bob() {
    const Action dip = moveBy(0.5, {0, -18});
    return repeatForever(sequence({easeBackOut(dip), easeBackOut(reverse(dip))}));
}

}  // namespace sanvoria
