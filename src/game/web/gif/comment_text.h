#pragma once

#include <string>
#include <string_view>

namespace sanvoria::gif {

/// Turns a GIF comment (code page 437, DOS or Mac line ends) into PNG text (Latin-1, line feeds).
std::string convertComment(std::string_view comment);

}  // namespace sanvoria::gif
