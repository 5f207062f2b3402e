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

}  // namespace

JsonText::JsonText(double value)
    : text_(written([&](auto& writer) { std::isfinite(value) ? writer.Double(value) : writer.Null(); })) {}

JsonText::JsonText(std::string_view value)
    : text_(written([&](auto& writer) {
          writer.String(value.empty() ? "" : value.data(), static_cast<rapidjson::SizeType>(value.size()));
      })) {}

JsonText::JsonText(const JsonArray& array) : text_(array.text()) {}

JsonText::JsonText(const JsonObject& object) : text_(object.text()) {}

JsonArray& JsonArray::add(const JsonText& value) {
    if (!elements_.empty()) elements_ += ',';
    elements_ += value.text();
    return *this;
}

JsonObject& JsonObject::add(std::string_view name, const JsonText& value) {
    if (!members_.empty()) members_ += ',';
    members_.append(JsonText(name).text()).append(":").append(value.text());
    return *this;
}

}  // namespace base
