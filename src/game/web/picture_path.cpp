#include "game/web/picture_path.h"

#include "engine/crypto/md5.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

bool isPlain(std::string_view name) {
    constexpr std::size_t kLongestName = 100;
    constexpr std::string_view kPlainCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.";
    return !name.empty() && name.size() <= kLongestName && !name.starts_with('.') &&
           name.find_first_not_of(kPlainCharacters) == std::string_view::npos;
}

}  // namespace

std::string picturePath(std::string_view fileName) {
    // No plain name holds a "~", so none can pose as a digested one.
    return Utils::imagePath() +
           (isPlain(fileName) ? std::string(fileName) : "~" + engine::md5Hex(fileName) + ".png");
}

}  // namespace sanvoria
