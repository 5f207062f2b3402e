#include "engine/events/background_work.h"

#include "base/instance.h"

namespace engine {

BackgroundWork& BackgroundWork::getInstance() {
    return base::instance<BackgroundWork>();
}

}  // namespace engine
