/*
 * Builds the names of translated pictures and voice recordings by putting the language's prefix in
 * front, and answers simple questions about the file system.
 */
#include "engine/storage/file_system.h"
#include "game/core/languages.h"
#include "game/core/utils.h"

namespace sanvoria {

std::string Utils::translate(std::string_view name, Settings::Language language) {
    return std::string(languageOf(language).prefix).append(name);
}

std::string Utils::translateVoiceOver(std::string_view name, Settings::VoiceOver voiceOver) {
    return std::string(languageOf(voiceOver).prefix).append(name);
}

std::string Utils::imagePath() {
    // Ends in a slash, so a file name can be appended directly.
    return engine::FileSystem::getInstance().writablePath() + "images/";
}

bool Utils::isFileExist(const std::string& path) {
    return engine::FileSystem::exists(path);
}

}  // namespace sanvoria
