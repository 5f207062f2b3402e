#include "asset_baker/pictures/catalogue.h"

#include <map>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

void addDrawings(const PictureSources& sources, pugi::xml_node parent, const Values& inherited,
                 Sheet& sheet) {
    for (const pugi::xml_node child : parent.children()) {
        const std::string_view kind = child.name();
        if (kind != "picture" && kind != "group")
            throw BakeError(base::format("sheet %s holds <%s>, not a picture or a group", sheet.name, kind));
        for (const Values& repeated : sources.repetitions(child, inherited)) {
            const Values values = repeated.with(valuesOf(child));
            if (kind == "picture") {
                sheet.drawings.push_back(compose(sources, child, values));
            } else {
                addDrawings(sources, child, values, sheet);
            }
        }
    }
}

void checkNames(const std::vector<Sheet>& sheets) {
    std::map<std::string, std::string> homes;
    for (const Sheet& sheet : sheets) {
        if (sheet.drawings.empty()) throw BakeError(base::format("sheet %s has no pictures", sheet.name));
        for (const Drawing& drawing : sheet.drawings) {
            if (const auto [home, isNew] = homes.emplace(drawing.name, sheet.name); !isNew) {
                throw BakeError(base::format("duplicate frame %s, in the sheets %s and %s", drawing.name,
                                             home->second, sheet.name));
            }
        }
    }
}

}  // namespace

std::vector<Sheet> listSheets(const PictureSources& sources) {
    std::vector<Sheet> sheets;
    for (const pugi::xml_node element : sources.declarations("sheet")) {
        for (const Values& repeated : sources.repetitions(element, {})) {
            const Values values = repeated.with(valuesOf(element));
            const Values all = sources.sharedValues().with(values);
            Sheet& sheet = sheets.emplace_back(Sheet{.name = all.text("name"), .scale = all.number("scale")});
            addDrawings(sources, element, values, sheet);
        }
    }
    checkNames(sheets);
    return sheets;
}

}  // namespace asset_baker
