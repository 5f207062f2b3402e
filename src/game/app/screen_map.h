#pragma once

namespace sanvoria {

/// Binds each of the `Routes` to its screen.
void bindRoutes();

}  // namespace sanvoria
