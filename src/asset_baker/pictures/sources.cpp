/*
 * Parses a folder's XML manifests and SVG templates once, at construction, and answers from memory
 * afterwards. The order there matters: the files are parsed first, and only then are shared values
 * merged and lists expanded, since both steps walk the parsed manifests. repetitions() builds on
 * rowsOf(), which draws on those lists or counts through a range. The elements handed out point
 * into documents held here, so they are good only while the PictureSources object lives.
 */
#include "asset_baker/pictures/sources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "asset_baker/files.h"
#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

std::string placeIn(const PictureSources::File& file, std::ptrdiff_t offset) {
    const auto line = 1 + std::count(file.text.begin(), file.text.begin() + offset, '\n');
    return base::format("%s:%d", file.path, line);
}

/// Keyed by the file's name without its extension.
std::map<std::string, PictureSources::File> parseAll(const std::string& folder, std::string_view extension) {
    std::error_code error;
    const std::filesystem::directory_iterator files(folder, error);
    if (error) throw BakeError(base::format("cannot read %s: %s", folder, error.message()));

    std::map<std::string, PictureSources::File> parsedFiles;
    for (const std::filesystem::path& path : files) {
        if (path.extension() != extension) continue;
        // Filled in place, as a pugi::xml_document cannot be copied. The text is kept beside it
        // because the offsets of its elements count into that text.
        PictureSources::File& file = parsedFiles[path.stem()];
        file.path = path.string();
        file.text = readFile(path);
        if (const auto parsed = file.document.load_string(file.text.c_str()); !parsed)
            throw BakeError(base::format("%s: %s", placeIn(file, parsed.offset), parsed.description()));
    }
    return parsedFiles;
}

struct Range {
    int first = 0;
    int last = 0;
};

// Reads at most five characters a number, so neither can overflow an int. What follows the second
// number is ignored, which lets rowsOf() pass "0..2]" with its bracket.
Range parseRange(const std::string& text) {
    Range range;
    if (std::sscanf(text.c_str(), "%5d..%5d", &range.first, &range.last) != 2)
        throw BakeError(base::format("\"%s\" is no range such as 0..9", text));
    return range;
}

// Both ends count: frame=0..22 gives 23 rows, and a range that runs backwards gives none.
std::vector<Values> count(const std::string& counter, Range range) {
    std::vector<Values> rows;
    for (int number = range.first; number <= range.last; ++number)
        rows.emplace_back().set(counter, std::to_string(number));
    return rows;
}

}  // namespace

Values valuesOf(pugi::xml_node element) {
    Values values;
    for (const pugi::xml_attribute attribute : element.attributes())
        values.set(attribute.name(), attribute.value());
    return values;
}

PictureSources::PictureSources(const std::string& folder)
    : manifests_(parseAll(folder, ".xml")), templates_(parseAll(folder + "templates", ".svg")) {
    // Manifests come in the order of their file names, so where two set the same value, the later
    // name wins.
    for (const pugi::xml_node values : declarations("values")) shared_ = shared_.with(valuesOf(values));
    for (const pugi::xml_node list : declarations("list")) addList(list);
}

std::vector<pugi::xml_node> PictureSources::declarations(const char* name) const {
    std::vector<pugi::xml_node> found;
    for (const auto& [stem, manifest] : manifests_) {
        for (const pugi::xml_node element : manifest.document.document_element().children(name))
            found.push_back(element);
    }
    return found;
}

pugi::xml_node PictureSources::findTemplate(const std::string& name) const {
    if (!templates_.contains(name)) throw BakeError(base::format("there is no template \"%s\"", name));
    return templates_.at(name).document.document_element();
}

std::string PictureSources::placeOf(pugi::xml_node element) const {
    const std::ptrdiff_t offset = element.offset_debug();
    for (const auto* files : {&manifests_, &templates_}) {
        for (const auto& [stem, file] : *files) {
            if (element.root() == file.document && offset >= 0 && offset <= std::ssize(file.text))
                return placeIn(file, offset);
        }
    }
    return "(no file)";
}

void PictureSources::addList(pugi::xml_node list) {
    const std::string id = list.attribute("id").value();
    if (lists_.contains(id)) throw BakeError(base::format("there are two lists \"%s\"", id));
    // Made before any row is read, so that a list without rows is still known, and empty.
    std::vector<Values>& rows = lists_[id];
    for (const pugi::xml_node row : list.children("row")) {
        Values values = valuesOf(list).with(valuesOf(row));
        // The counter is the row's index from 0. It is set last, so it beats an attribute of the
        // same name from the list or the row.
        if (const auto counter = list.attribute("counter"))
            values.set(counter.value(), std::to_string(rows.size()));
        rows.push_back(std::move(values));
    }
}

const std::vector<Values>& PictureSources::list(const std::string& id) const {
    if (!lists_.contains(id)) throw BakeError(base::format("there is no list \"%s\"", id));
    return lists_.at(id);
}

std::vector<Values> PictureSources::rowsOf(const std::string& term) const {
    const std::size_t split = term.find_first_of("=[");
    const std::string name = term.substr(0, split);
    if (split != term.npos && term[split] == '=') return count(name, parseRange(term.substr(split + 1)));

    const std::vector<Values>& list = this->list(name);
    if (split == term.npos) return list;
    // A part that ran past the list and were cut short would leave a new row without its pictures.
    const Range part = parseRange(term.substr(split + 1));
    if (const int length = static_cast<int>(list.size()); part.first < 0 || part.last >= length) {
        throw BakeError(
            base::format("%s runs past the %d row%s of the list", term, length, length == 1 ? "" : "s"));
    }
    return {list.begin() + part.first, list.begin() + std::max(part.first, part.last + 1)};
}

std::vector<Values> PictureSources::repetitions(pugi::xml_node element, const Values& values) const {
    std::vector<Values> all{values};
    // Filled once, with the incoming values, so a term cannot use what an earlier term sets.
    // Without any term, the one set of values above is the result.
    std::istringstream terms(values.fill(element.attribute("each").value()));
    for (std::string term; terms >> term;) {
        const std::vector<Values> rows = rowsOf(term);
        std::vector<Values> multiplied;
        for (const Values& outer : all) {
            // The last term varies fastest: "a=0..1 b=0..2" gives six repetitions, the first three
            // with a=0 and b=0, 1 and 2. A row replaces outer values of the same name, and an
            // empty list leaves no repetitions at all.
            for (const Values& row : rows) multiplied.push_back(outer.with(row));
        }
        all = std::move(multiplied);
    }
    // The condition is filled for each repetition, so it can test the values of its rows. It is
    // compared as text: only an empty one or exactly "0" drops the repetition.
    std::erase_if(all, [&](const Values& one) {
        const std::string condition = one.fill(element.attribute("if").as_string("1"));
        return condition.empty() || condition == "0";
    });
    return all;
}

}  // namespace asset_baker
