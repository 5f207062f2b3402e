#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace base {

class JsonArray;
class JsonObject;

/// The compact JSON text of one value; everything that can be written converts to it.
class JsonText {
public:
    JsonText(std::nullptr_t) : text_("null") {}
    JsonText(bool value) : text_(value ? "true" : "false") {}
    template <std::integral T>
    JsonText(T value) : text_(std::to_string(value)) {}
    template <class T>
    requires std::is_enum_v<T> JsonText(T value) : JsonText(static_cast<std::int64_t>(value)) {}
    /// Written with a fraction even when whole; null when not finite.
    JsonText(double value);
    JsonText(std::string_view value);
    JsonText(const std::string& value) : JsonText(std::string_view(value)) {}
    JsonText(const char* value) : JsonText(std::string_view(value)) {}
    JsonText(const JsonArray& array);
    JsonText(const JsonObject& object);
    template <class T>
    JsonText(const std::vector<T>& values);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class JsonArray {
public:
    JsonArray& add(const JsonText& value);
    std::string text() const { return '[' + elements_ + ']'; }

private:
    std::string elements_;
};

/// Members are written in the order of adding: `JsonObject().add("game_id", 7).add("cards", cards).text()`.
class JsonObject {
public:
    JsonObject& add(std::string_view name, const JsonText& value);
    std::string text() const { return '{' + members_ + '}'; }

private:
    std::string members_;
};

template <class T>
JsonText::JsonText(const std::vector<T>& values) {
    JsonArray array;
    for (const T& value : values) array.add(value);
    text_ = array.text();
}

}  // namespace base
