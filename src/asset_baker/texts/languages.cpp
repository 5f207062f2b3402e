/*
 * Plans one job for each language file, which checks the texts and then copies the file. Planning
 * only collects the names; the tables are read when a job bakes. There the table is compared with
 * the first language's, then each text is typeset and measured against its box. A fault throws
 * `BakeError` before anything is written.
 */
#include "asset_baker/texts/languages.h"

#include <map>

#include "asset_baker/files.h"
#include "asset_baker/fonts/typeset_text.h"
#include "asset_baker/pictures/sources.h"
#include "base/format.h"

namespace asset_baker {
namespace {

constexpr const char* kLabelFamily = "Noto Sans CJK SC";
constexpr std::string_view kPlaceholder = "%%s";
constexpr std::string_view kPerCentSign = "%%";
/// As wide as anything that a caller fills in.
constexpr std::string_view kWidestFilling = "$1,000, $5,000, $100,000";

using Table = std::map<std::string, std::string>;

[[noreturn]] void reject(const std::string& key, const std::string& reason) {
    throw BakeError('"' + key + "\" " + reason);
}

// A value that is not a string reads as empty, so it is rejected as having no text.
Table readTable(const std::string& path) {
    const base::JsonDocument document = readJson(path);
    Table table;
    // `members` keeps repeated names, which lets `emplace` notice the second one; a lookup by name
    // would hide it.
    for (const auto& [name, value] : document.root().members()) {
        const std::string key(name);
        if (value.asString().empty()) reject(key, "has no text");
        if (!table.emplace(key, value.asString()).second) reject(key, "appears twice");
    }
    return table;
}

// Steps over two characters at a time, or the second sign of a pair would look like a lone one. In
// "%%s of 5 %%" the pair at 0 counts as a placeholder and the pair at 9 does not, which gives 1.
int countPlaceholders(const std::string& key, std::string_view text) {
    int count = 0;
    for (auto at = text.find('%'); at != text.npos; at = text.find('%', at + kPerCentSign.size())) {
        if (!text.substr(at).starts_with(kPerCentSign))
            reject(key, "has a lone %; a placeholder is written %%s");
        count += text.substr(at).starts_with(kPlaceholder);
    }
    return count;
}

/// Names every difference at once, since a new language's file lacks many texts.
void requireSameKeysAndPlaceholders(const Table& table, const Table& first, const std::string& firstName) {
    std::string faults;
    const auto note = [&faults](const std::string& key, const std::string& reason) {
        faults += (faults.empty() ? "\"" : "\n\"") + key + "\" " + reason;
    };
    for (const auto& [key, text] : first) {
        if (!table.contains(key)) note(key, "is missing");
    }
    for (const auto& [key, text] : table) {
        // This test comes first because `first.at` throws for a key that is not there.
        if (!first.contains(key)) {
            note(key, "is not a key of " + firstName);
        } else if (countPlaceholders(key, text) != countPlaceholders(key, first.at(key))) {
            note(key, "has other placeholders than in " + firstName);
        }
    }
    if (!faults.empty()) throw BakeError(faults);
}

/// The first box holds every text that no other claims.
void requireFit(const Table& table, base::Json boxes) {
    // Maps a key to its box. When two boxes name the same key, the later one wins.
    std::map<std::string, base::Json> claimed;
    for (const base::Json& box : boxes.elements()) {
        for (const base::Json& key : box["keys"].elements()) {
            // Catches a key that was renamed or removed in the texts but not in the boxes.
            if (!table.contains(key.asString())) reject(key.asString(), "has a box but no text");
            claimed[key.asString()] = box;
        }
    }
    for (const auto& [key, text] : table) {
        const base::Json box = claimed.contains(key) ? claimed.at(key) : boxes.at(0);
        // The inner call turns "%%s" into "%s" and the outer one fills that, so "Bet %%s" is
        // measured as "Bet $1,000, $5,000, $100,000".
        const std::string shown = base::format(base::format(text), kWidestFilling);
        const int lines =
            TypesetText(shown, kLabelFamily, box["size"].asInt()).linesWhenWrappedTo(box["width"].asInt());
        if (lines > box["lines"].asInt()) {
            reject(key,
                   base::format("takes %d lines and does not fit the %s", lines, box["name"].asString()));
        }
    }
}

/// The file of each language that the pictures are drawn in; the first is the one that the others follow.
std::vector<std::string> textFiles(const std::string& sources) {
    std::vector<std::string> files;
    const PictureSources pictures(sources + "pictures/");  // Outlives the list that it lends.
    for (const Values& language : pictures.list("languages")) files.push_back(language.text("texts"));
    // `planLanguages` takes the front of this list, which an empty one does not have.
    if (files.empty()) throw BakeError("the pictures name no language");
    return files;
}

}  // namespace

Jobs planLanguages(const std::string& sources) {
    const std::vector<std::string> files = textFiles(sources);
    const std::string first = sources + "languages/" + files.front();
    const std::string boxes = sources + "languages/boxes.json";
    Jobs jobs;
    for (const std::string& name : files) {
        const std::string path = sources + "languages/" + name;
        // Captures copies, because the job keeps this function after the locals here are gone.
        const auto bake = [=](const std::string& folder) {
            const Table table = readTable(path);
            // The first language is compared with itself too: its keys match trivially, but its
            // texts are still searched for a lone percent sign.
            requireSameKeysAndPlaceholders(table, readTable(first), files.front());
            // The temporary document lives until the call returns, which keeps the views of the
            // boxes valid.
            requireFit(table, readJson(boxes).root());
            // Copies the bytes of the file, not the table, so order and spacing stay as they were.
            writeFile(folder + name, readFile(path));
        };
        jobs.push_back({.name = name, .inputs = {path, first, boxes}, .outputs = {name}, .bake = bake});
    }
    return jobs;
}

}  // namespace asset_baker
