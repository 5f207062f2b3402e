#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class BackgroundFile;

/// Texts and integers by key that outlast the process, in one file of the writable folder that only its owner
/// can read. A change reaches the disk in the background, at the latest when the store is destroyed. A file
/// that cannot be read is set aside, never overwritten.
class StoredSettings {
public:
    static constexpr std::string_view kFileName = "stored-settings.json";
    /// A longer file is unreadable: the game's own never comes near it.
    static constexpr std::size_t kMostBytes = 4 * 1024 * 1024;

    static StoredSettings& getInstance();
    StoredSettings();
    ~StoredSettings();

    /// The fallback when the key is missing or holds the other type.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::int32_t getInteger(std::string_view key, std::int32_t fallback = 0) const;

    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setInteger(std::string_view key, std::int32_t value) { set(key, value); }

    /// Everything that `changes` sets is written at once: a kill leaves all of it or none.
    void changeTogether(const std::function<void()>& changes);

    /// Waits for the disk; false when the file could not be written.
    bool flush();

private:
    using Value = std::variant<std::string, std::int32_t>;

    bool load(const std::string& path);
    void set(std::string_view key, Value value);
    void saveIfChanged();

    template <class T>
    const T* find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    int openGroups_ = 0;
    std::unique_ptr<BackgroundFile>
        file_;  ///< None when an unreadable file could not be moved out of the way.
};

}  // namespace engine
