/*
 * Builds compact JSON by joining finished pieces: a value becomes its own JSON text first, and
 * arrays and objects append that text after a comma. The outer brackets are put on only when the
 * text is asked for, so a container can be read and then added to further. Strings and names are
 * escaped by hand, while RapidJSON formats the doubles.
 */
#include "base/json_writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace base {
namespace {

template <class Write>
std::string written(Write write) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    write(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

/// Quoted and escaped as a JSON string, without a buffer of its own: the service writes many names and short
/// values for every answer. Bytes at or above 0x80 pass as they are.
void appendQuoted(std::string& into, std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    into += '"';
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        // Copies the plain bytes since the last escape in one go: for `a"b` that is `a`, then
        // comes the escaped quote, and `b` follows after the loop.
        into.append(value, plainFrom, at - plainFrom);
        plainFrom = at + 1;
        switch (byte) {
            case '"': into += "\\\""; break;
            case '\\': into += "\\\\"; break;
            case '\b': into += "\\b"; break;
            case '\f': into += "\\f"; break;
            case '\n': into += "\\n"; break;
            case '\r': into += "\\r"; break;
            case '\t': into += "\\t"; break;
            default: into.append("\\u00").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
        }
    }
    into.append(value, plainFrom).append(1, '"');
}

}  // namespace

// JSON has no number for NaN or infinity, and RapidJSON's `Double` by default writes nothing for
// them, which would leave a gap in the enclosing text.
JsonText::JsonText(double value)
    : text_(written([&](auto& writer) { std::isfinite(value) ? writer.Double(value) : writer.Null(); })) {}

JsonText::JsonText(std::string_view value) {
    appendQuoted(text_, value);
}

JsonText::JsonText(const JsonArray& array) : text_(array.text()) {}

JsonText::JsonText(const JsonObject& object) : text_(object.text()) {}

JsonArray& JsonArray::add(const JsonText& value) {
    // Empty means that nothing was added yet, since even an empty string adds its two quotes.
    if (!elements_.empty()) elements_ += ',';
    elements_ += value.text();
    return *this;
}

// Names are not compared with earlier ones: adding one twice writes it twice.
JsonObject& JsonObject::add(std::string_view name, const JsonText& value) {
    if (!members_.empty()) members_ += ',';
    appendQuoted(members_, name);
    members_.append(1, ':').append(value.text());
    return *this;
}

}  // namespace base
