#pragma once

#include <map>
#include <string>
#include <string_view>

namespace asset_baker {

/// The named texts that a picture is drawn with. One value may mention others, which are looked up only when
/// it is used, so a group can say `words="{{language}}"` and leave the languages to its pictures.
class Values {
public:
    void set(const std::string& name, std::string text) { texts_[name] = std::move(text); }
    bool has(const std::string& name) const { return texts_.contains(name); }
    /// These values, and `others` in place of those of the same name.
    Values with(const Values& others) const;

    // Each throws a `BakeError` for an unknown name, a bad formula or a value that mentions itself.

    /// The text with each `{name}` and `{formula}` replaced, inner braces first.
    std::string fill(std::string_view text) const { return fill(text, 0); }
    std::string text(const std::string& name) const { return text(name, 0); }
    double number(const std::string& name) const { return calculate(name, 0); }

private:
    std::string fill(std::string_view text, int depth) const;
    std::string text(const std::string& name, int depth) const;
    double calculate(std::string_view formula, int depth) const;

    std::map<std::string, std::string> texts_;
};

}  // namespace asset_baker
