#pragma once

#include <string>
#include <string_view>

namespace sanvoria {

/// Where the downloaded picture of that file name lies, for its writer and every reader. File names hold what
/// other players typed, so only a short, plain one such as "avatar7_99.png" is used as it is; any other gets
/// a name of its own that cannot lead out of the picture folder.
std::string picturePath(std::string_view fileName);

}  // namespace sanvoria
