#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// A view of one value of a `JsonDocument`, which must outlive it. Reading never fails: a value that is
/// missing or of another type gives the fallback, and so does everything below it.
class Json {
public:
    Json() = default;

    /// False only for a member or element that is not there; a JSON null exists.
    bool exists() const { return value_ != nullptr; }
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    /// A number written without fraction or exponent that fits 32 bits.
    bool isInt() const;
    /// A number written without fraction or exponent that fits 64 bits.
    bool isInt64() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool(bool fallback = false) const;
    std::int32_t asInt(std::int32_t fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    /// The first member of that name.
    Json operator[](std::string_view name) const;
    std::vector<std::pair<std::string_view, Json>> members() const;

    /// The number of elements of an array.
    std::size_t size() const;
    Json at(std::size_t index) const;
    std::vector<Json> elements() const;

private:
    friend class JsonDocument;
    explicit Json(const void* value) : value_(value) {}

    const void* value_ = nullptr;  // Opaque, to keep the parser's headers out of every other file.
};

/// A parsed JSON text, of any depth. Copies share the tree.
class JsonDocument {
public:
    /// Nothing unless the whole text is one JSON value.
    static std::optional<JsonDocument> parse(std::string_view text);
    /// Nothing unless the whole text is one JSON object.
    static std::optional<JsonDocument> parseObject(std::string_view text);

    Json root() const;
    Json operator[](std::string_view name) const { return root()[name]; }

private:
    struct Tree;
    std::shared_ptr<const Tree> tree_;
};

}  // namespace base
