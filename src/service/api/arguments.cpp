/*
 * Turns the text of a request's body into checked values. The constructor parses it once; the
 * readers then look members up in that document and throw a `Refusal` naming the member that does
 * not fit.
 */
#include "service/api/arguments.h"

#include "base/format.h"
#include "base/utf8.h"
#include "service/refusal.h"

namespace service {
namespace {

base::JsonDocument parseBody(std::string_view body) {
    // An empty body counts as an object without members, so a request that needs no arguments may
    // leave it out.
    const auto document = base::JsonDocument::parseObject(body.empty() ? "{}" : body);
    require(document.has_value(), Fault::Malformed, "the body is not a JSON object");
    return *document;
}

template <class... Details>
void expect(bool condition, std::string_view reason, const Details&... details) {
    if (!condition) throw Refusal(Fault::Invalid, base::format(reason, details...));
}

bool isWithin(std::int64_t value, Bounds bounds) {
    return value >= bounds.least && value <= bounds.most;
}

std::int64_t integerOf(base::Json value, std::string_view name, Bounds bounds) {
    // The type is tested before the value, and both bounds are inclusive.
    expect(value.isInt64() && isWithin(value.asInt64(), bounds), "%s: expected an integer from %d to %d",
           name, bounds.least, bounds.most);
    return value.asInt64();
}

}  // namespace

Arguments::Arguments(std::string_view body) : body_(parseBody(body)) {}

bool Arguments::flag(std::string_view name) const {
    expect(body_[name].isBool(), "%s: expected true or false", name);
    return body_[name].asBool();
}

std::int64_t Arguments::int64(std::string_view name, Bounds bounds) const {
    return integerOf(body_[name], name, bounds);
}

std::int32_t Arguments::int32(std::string_view name, Bounds bounds) const {
    // The cast keeps the value only if `bounds` lie within 32 bits, as the default does:
    // 2147483648 is refused before it gets here.
    return static_cast<std::int32_t>(int64(name, bounds));
}

std::vector<std::int32_t> Arguments::int32s(std::string_view name, Bounds bounds) const {
    expect(body_[name].isArray(), "%s: expected an array", name);
    std::vector<std::int32_t> values;
    // One bad element refuses the whole array, under the array's name; an empty array gives an
    // empty vector.
    for (const base::Json element : body_[name].elements()) {
        values.push_back(static_cast<std::int32_t>(integerOf(element, name, bounds)));
    }
    return values;
}

std::string Arguments::text(std::string_view name, Bounds bytes) const {
    std::string value = body_[name].asString();
    // The length counts bytes, not characters: "é" takes two in UTF-8, so it exceeds a bound of 1.
    const bool isText = body_[name].isString() && base::isValidUtf8(value) && value.find('\0') == value.npos;
    expect(isText && isWithin(std::ssize(value), bytes), "%s: expected a text of %d to %d bytes", name,
           bytes.least, bytes.most);
    return value;
}

}  // namespace service
