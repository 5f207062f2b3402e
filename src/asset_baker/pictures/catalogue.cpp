/*
 * Turns the `<sheet>` elements of the manifests into sheets with finished drawings. `listSheets()`
 * opens each sheet, and `addDrawings()` walks down its groups, handing inherited values along,
 * until `compose()` builds each picture. One `Problems` object goes through the whole walk and
 * collects failures, so a bad picture does not hide the next one. Names are checked only once the
 * walk has found no problem.
 */
#include "asset_baker/pictures/catalogue.h"

#include <map>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

/// What is wrong with the sources, each with the place of the element that it was found in. Listing them all
/// at once spares whoever edits the sources a bake for each.
class Problems {
public:
    explicit Problems(const PictureSources& sources) : sources_(sources) {}

    /// Runs `step`, and notes its `BakeError` as one of the problems of `element`.
    template <class Step>
    void tryWith(pugi::xml_node element, Step&& step) {
        // Only a `BakeError` is collected; other exceptions still end the bake.
        try {
            step();
        } catch (const BakeError& error) {
            list_ +=
                base::format("%s%s: %s", list_.empty() ? "" : "\n", sources_.placeOf(element), error.what());
        }
    }

    /// Throws them all as one `BakeError`, a line each.
    void throwAny() const {
        if (!list_.empty()) throw BakeError(list_);
    }

private:
    const PictureSources& sources_;
    std::string list_;
};

void addDrawings(const PictureSources& sources, pugi::xml_node parent, const Values& inherited, Sheet& sheet,
                 Problems& problems) {
    for (const pugi::xml_node child : parent.children()) {
        // This outer guard catches what concerns the element as a whole, such as a wrong kind or a
        // failing repetition.
        problems.tryWith(child, [&] {
            const std::string_view kind = child.name();
            if (kind != "picture" && kind != "group")
                throw BakeError(
                    base::format("sheet %s holds <%s>, not a picture or a group", sheet.name, kind));
            for (const Values& repeated : sources.repetitions(child, inherited)) {
                const Values values = repeated.with(valuesOf(child));
                if (kind == "picture") {
                    // Guarded again for each copy, so that one failing repetition does not keep
                    // the later ones from being tried.
                    problems.tryWith(child,
                                     [&] { sheet.drawings.push_back(compose(sources, child, values)); });
                } else {
                    addDrawings(sources, child, values, sheet, problems);
                }
            }
        });
    }
}

void checkNames(const std::vector<Sheet>& sheets) {
    // From frame name to the sheet that used it first. It spans all sheets, so a name must be
    // unique across them and not just within its own.
    std::map<std::string, std::string> homes;
    for (const Sheet& sheet : sheets) {
        if (sheet.drawings.empty()) throw BakeError(base::format("sheet %s has no pictures", sheet.name));
        for (const Drawing& drawing : sheet.drawings) {
            // `emplace` leaves an existing entry alone, so `home` still tells the first sheet when
            // the name is taken.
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
    Problems problems(sources);
    for (const pugi::xml_node element : sources.declarations("sheet")) {
        problems.tryWith(element, [&] {
            for (const Values& repeated : sources.repetitions(element, {})) {
                const Values values = repeated.with(valuesOf(element));
                // Shared values serve only to read the sheet's own name and scale. The children
                // get `values` without them, because `compose()` puts the shared values before
                // those of the template; passed down here, they would come after.
                const Values all = sources.sharedValues().with(values);
                // The reference stays valid because nothing is added to `sheets` until this
                // sheet's drawings are done.
                Sheet& sheet =
                    sheets.emplace_back(Sheet{.name = all.text("name"), .scale = all.number("scale")});
                addDrawings(sources, element, values, sheet, problems);
            }
        });
    }
    // Has to come before `checkNames()`: a sheet whose pictures all failed is empty, and would be
    // reported as having none.
    problems.throwAny();
    checkNames(sheets);
    return sheets;
}

}  // namespace asset_baker
