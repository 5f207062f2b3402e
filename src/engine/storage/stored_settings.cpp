/*
 * Keeps the settings in a map that is filled once from a JSON file and written back whole after a
 * change. Getters read only the map; a set() that alters a value marks the store as changed and
 * calls saveIfChanged(), which hands the map as text to the background file. Inside
 * changeTogether() that step waits until the outermost group closes. Without a background file the
 * settings still work in memory but are not saved.
 */
#include "engine/storage/stored_settings.h"

#include <cstdio>
#include <utility>

#include "base/files.h"
#include "base/format.h"
#include "base/instance.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/log.h"
#include "engine/storage/background_file.h"
#include "engine/storage/file_system.h"

namespace engine {
namespace {

// Tries ".unreadable", then ".unreadable-2", ".unreadable-3" and so on until a name is free, so
// that files kept earlier survive.
bool setAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int copy = 2; FileSystem::exists(aside); ++copy)
        aside = base::format("%s.unreadable-%d", path, copy);
    const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    base::logError("settings", moved ? base::format("cannot read %s; kept as %s", path, aside)
                                     : base::format("cannot read or move %s; nothing will be saved", path));
    return moved;
}

}  // namespace

StoredSettings& StoredSettings::getInstance() {
    return base::instance<StoredSettings>();
}

StoredSettings::StoredSettings() {
    const std::string path = FileSystem::getInstance().writablePath() + std::string(kFileName);
    // A missing file needs no loading, and only one that fails to load is moved away. If the move
    // fails too, file_ stays null and the old file is left as it is.
    if (!FileSystem::exists(path) || load(path) || setAside(path))
        file_ = std::make_unique<BackgroundFile>(path);
}

StoredSettings::~StoredSettings() = default;

bool StoredSettings::load(const std::string& path) {
    const auto document = base::JsonDocument::parse(base::readFile(path, kMostBytes).value_or(""));
    if (!document || !document->root().isObject()) return false;
    for (const auto& [key, value] : document->root().members()) {
        // Members of other types are passed over, so the next save no longer holds them.
        if (value.isString()) values_.emplace(key, value.asString());
        if (value.isInt()) values_.emplace(key, value.asInt());
    }
    return true;
}

template <class T>
const T* StoredSettings::find(std::string_view key) const {
    const auto entry = values_.find(key);
    // get_if() gives null for the other type, so the getters treat a mismatch like a missing key.
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

std::string StoredSettings::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::int32_t StoredSettings::getInteger(std::string_view key, std::int32_t fallback) const {
    const auto* value = find<std::int32_t>(key);
    return value ? *value : fallback;
}

void StoredSettings::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
    saveIfChanged();
}

void StoredSettings::changeTogether(const std::function<void()>& changes) {
    // A counter rather than a flag, so that groups can nest.
    ++openGroups_;
    changes();
    --openGroups_;
    saveIfChanged();
}

void StoredSettings::saveIfChanged() {
    // The exchange comes last, so the mark survives while a group is open and the save at its end
    // still sees it.
    if (!file_ || openGroups_ > 0 || !std::exchange(changed_, false)) return;
    base::JsonObject document;
    for (const auto& [key, value] : values_) {
        document.add(key, std::visit([](const auto& held) { return base::JsonText(held); }, value));
    }
    file_->replace(document.text());
}

bool StoredSettings::flush() {
    return file_ && file_->flush();
}

}  // namespace engine
