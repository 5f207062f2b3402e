/*
 * Replaces braces through three methods that call each other: fill() looks up a name with text()
 * or works out a formula with calculate(), and both lead back to fill() for the values they meet.
 */
#include "asset_baker/pictures/values.h"

#include <vector>

#include "asset_baker/job.h"
#include "asset_baker/pictures/arithmetic.h"
#include "base/format.h"

namespace asset_baker {
namespace {

constexpr int kDeepestMention = 32;

}  // namespace

Values Values::with(const Values& others) const {
    Values merged = *this;
    for (const auto& [name, text] : others.texts_) merged.set(name, text);
    return merged;
}

std::string Values::fill(std::string_view pattern, int depth) const {
    std::vector<std::string> open(1);  // The result so far, then the content of each brace still open.
    for (const char letter : pattern) {
        if (letter == '{') {
            open.emplace_back();
        } else if (letter == '}' && open.size() > 1) {
            // With language=en and en=Hello, "{{language}}" becomes the name en inside the outer
            // brace, and then Hello. A value of that exact name goes before a formula, and a
            // closing brace with none open is kept as a letter.
            const std::string inner = std::move(open.back());
            open.pop_back();
            open.back() += has(inner) ? text(inner, depth) : numberText(calculate(inner, depth));
        } else {
            open.back() += letter;
        }
    }
    if (open.size() > 1) throw BakeError(base::format("a brace is left open in \"%s\"", pattern));
    return open.front();
}

std::string Values::text(const std::string& name, int depth) const {
    if (!has(name)) throw BakeError(base::format("there is no value \"%s\"", name));
    // The depth grows with each mention, so a circle of values ends here instead of recursing for
    // ever.
    if (depth > kDeepestMention) throw BakeError(base::format("the value \"%s\" mentions itself", name));
    return fill(texts_.at(name), depth + 1);
}

double Values::calculate(std::string_view formula, int depth) const {
    return asset_baker::calculate(
        formula, [&](const std::string& name) { return calculate(text(name, depth), depth + 1); });
}

}  // namespace asset_baker
