/*
 * Parses text with RapidJSON and hands out light views of the tree. A `JsonDocument` shares
 * ownership of the tree, while a `Json` is a bare pointer into it, valid only as long as some copy
 * of the document lives. A view of nothing is read as a null value, so the type tests fail and the
 * readers give their fallbacks without checks of their own.
 */
#include "base/json.h"

#include <rapidjson/document.h>

namespace base {
namespace {

const rapidjson::Value& valueOf(const void* value) {
    static const rapidjson::Value missing;
    return value ? *static_cast<const rapidjson::Value*>(value) : missing;
}

// Passes the length along, since a string may hold an escaped zero character.
std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

bool Json::isNull() const {
    // `valueOf` gives a null for a missing value too, so existence has to be tested as well.
    return exists() && valueOf(value_).IsNull();
}

bool Json::isBool() const {
    return valueOf(value_).IsBool();
}

bool Json::isNumber() const {
    return valueOf(value_).IsNumber();
}

bool Json::isInt() const {
    return valueOf(value_).IsInt();
}

bool Json::isInt64() const {
    return valueOf(value_).IsInt64();
}

bool Json::isString() const {
    return valueOf(value_).IsString();
}

bool Json::isArray() const {
    return valueOf(value_).IsArray();
}

bool Json::isObject() const {
    return valueOf(value_).IsObject();
}

bool Json::asBool(bool fallback) const {
    return isBool() ? valueOf(value_).GetBool() : fallback;
}

std::int32_t Json::asInt(std::int32_t fallback) const {
    // 3000000000 does not fit 32 bits, so it gives the fallback here but is returned by `asInt64`.
    return isInt() ? valueOf(value_).GetInt() : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    return isInt64() ? valueOf(value_).GetInt64() : fallback;
}

double Json::asDouble(double fallback) const {
    // Integers count as numbers here: 5 gives 5.0.
    return isNumber() ? valueOf(value_).GetDouble() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return std::string(isString() ? textOf(valueOf(value_)) : fallback);
}

Json Json::operator[](std::string_view name) const {
    if (!isObject()) return {};
    // Searches from the front, so each lookup takes time in proportion to the members; `members`
    // suits a walk over all of them.
    for (const auto& member : valueOf(value_).GetObject()) {
        if (textOf(member.name) == name) return Json(&member.value);
    }
    return {};
}

// Keeps the order of the text and repeated names. The names are views into the document and end
// with it.
std::vector<std::pair<std::string_view, Json>> Json::members() const {
    std::vector<std::pair<std::string_view, Json>> result;
    if (!isObject()) return result;
    for (const auto& member : valueOf(value_).GetObject()) {
        result.emplace_back(textOf(member.name), Json(&member.value));
    }
    return result;
}

std::size_t Json::size() const {
    return isArray() ? valueOf(value_).Size() : 0;
}

Json Json::at(std::size_t index) const {
    // `size` is 0 for anything but an array, so this one test also covers the wrong type.
    return index < size() ? Json(valueOf(value_).Begin() + index) : Json();
}

std::vector<Json> Json::elements() const {
    std::vector<Json> result(size());
    for (std::size_t index = 0; index < result.size(); ++index) result[index] = at(index);
    return result;
}

struct JsonDocument::Tree {
    rapidjson::Document document;
};

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    // The parser takes a zero byte for the end of the text and would overlook what follows it.
    if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;

    // Iterative parsing and the pooled allocator keep both building and freeing off the stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag;
    auto tree = std::make_shared<Tree>();
    // Text after the first value is a parse error, so "1 2" gives nothing.
    if (tree->document.Parse<kFlags>(text.data(), text.size()).HasParseError()) return std::nullopt;
    JsonDocument result;
    // From here on the tree is const, so copies of the document can share it without seeing
    // changes.
    result.tree_ = std::move(tree);
    return result;
}

std::optional<JsonDocument> JsonDocument::parseObject(std::string_view text) {
    auto document = parse(text);
    if (document && !document->root().isObject()) document.reset();
    return document;
}

Json JsonDocument::root() const {
    // Converted to the base class before it becomes an untyped pointer, because `valueOf` casts
    // back to exactly that type. A default-built document has no tree and gives a missing value.
    return tree_ ? Json(static_cast<const rapidjson::Value*>(&tree_->document)) : Json();
}

}  // namespace base
