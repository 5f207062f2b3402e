#include <span>

#include "engine/storage/file_system.h"
#include "game/core/utils.h"

namespace sanvoria {
namespace {

// Indexed by the stored number, which may name a language that the game does not offer yet.
constexpr const char* kPicturePrefixes[] = {"e_", "e_", "s_", "c_", "i_"};
constexpr const char* kVoicePrefixes[] = {"e_", "e_", "s_", "c_", "i_", "tl_", "ceb_"};

std::string prefixed(std::string_view name, std::span<const char* const> prefixes, std::size_t language) {
    return std::string(language < prefixes.size() ? prefixes[language] : "e_").append(name);
}

}  // namespace

std::string Utils::translate(std::string_view name, Settings::Language language) {
    return prefixed(name, kPicturePrefixes, static_cast<std::size_t>(language));
}

std::string Utils::translateVoiceOver(std::string_view name, Settings::VoiceOver voiceOver) {
    return prefixed(name, kVoicePrefixes, static_cast<std::size_t>(voiceOver));
}

std::string Utils::imagePath() {
    return engine::FileSystem::getInstance().writablePath() + "images/";
}

bool Utils::isFileExist(const std::string& path) {
    return engine::FileSystem::exists(path);
}

}  // namespace sanvoria
