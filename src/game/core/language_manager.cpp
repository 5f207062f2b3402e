/*
 * Loads the session language's texts from its JSON asset and looks them up for `getStringForKey`
 * to format.
 */
#include "game/core/language_manager.h"

#include "base/json.h"
#include "engine/storage/file_system.h"
#include "engine/storage/missing_assets.h"
#include "game/core/languages.h"
#include "game/core/session.h"

namespace sanvoria {

void LanguageManager::refresh() {
    const std::string_view file = languageOf(Session::getInstance().settings.language).file;
    const auto document =
        base::JsonDocument::parseObject(engine::FileSystem::getInstance().readAsset(file).value_or(""));
    // A file that cannot be read counts as empty text and ends here too.
    if (!document) return;

    // Starts from an empty table, so that no text of the former language lingers.
    table_.emplace();
    for (const auto& [key, value] : document->root().members())
        if (value.isString()) table_->emplace(key, value.asString());
}

std::string_view LanguageManager::valueOf(std::string_view key) const {
    // Before the first load, no key is reported as missing.
    if (!table_) return {};
    if (const auto found = table_->find(key); found != table_->end()) return found->second;
    engine::reportMissingAsset("text", key);
    return {};
}

}  // namespace sanvoria
