#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"

namespace sanvoria {

/// A member of an answer and the test of its type: `{"id", &base::Json::isInt}`.
struct ExpectedMember {
    std::string_view name;
    bool (base::Json::*hasType)() const;
};

/// Whether this is an object in which each of the members is missing, null or of its expected type.
inline bool hasShape(base::Json object, std::initializer_list<ExpectedMember> members) {
    for (const auto& [name, hasType] : members) {
        const base::Json member = object[name];
        if (member.exists() && !member.isNull() && !(member.*hasType)()) return false;
    }
    return object.isObject();
}

/// The elements of an array as `read` makes them out; nothing when `read` refuses one of them.
template <class T>
std::optional<std::vector<T>> readEach(base::Json array, std::optional<T> (*read)(base::Json)) {
    std::vector<T> items;
    for (const base::Json element : array.elements()) {
        std::optional<T> item = read(element);
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

/// The same for an answer, which must be an array.
template <class T>
std::optional<std::vector<T>> readListAnswer(std::string_view text, std::optional<T> (*read)(base::Json)) {
    const auto answer = base::JsonDocument::parse(text);
    if (!answer || !answer->root().isArray()) return std::nullopt;
    return readEach(answer->root(), read);
}

}  // namespace sanvoria
