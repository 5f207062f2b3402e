#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "asset_baker/pictures/values.h"

namespace asset_baker {

/// The attributes of an element, as written.
Values valuesOf(pugi::xml_node element);

/// The parsed manifests (`*.xml`) and templates (`templates/*.svg`) of a folder. What a manifest declares at
/// its top (`<values>`, `<list>`, `<defs>`) serves all of them. Everything here throws a `BakeError` on bad
/// sources.
class PictureSources {
public:
    explicit PictureSources(const std::string& folder);

    /// The top-level elements of that name, of all manifests.
    std::vector<pugi::xml_node> declarations(const char* name) const;
    const Values& sharedValues() const { return shared_; }
    /// The root element of a template; its attributes are the template's default values.
    pugi::xml_node findTemplate(const std::string& name) const;
    /// Where an element of a manifest or a template is written, as "path:line", for whoever edits it.
    std::string placeOf(pugi::xml_node element) const;

    /// The rows of a declared list, each with the list's own values.
    const std::vector<Values>& list(const std::string& id) const;
    /// The values of each repetition that the element's `each` asks for, and that its `if` lets pass. `each`
    /// names lists ("cities"), parts of lists ("cities[0..2]") and counters ("frame=0..22"); several
    /// multiply.
    std::vector<Values> repetitions(pugi::xml_node element, const Values& values) const;

    /// A parsed file, with its text, in which its elements know their offsets.
    struct File {
        std::string path;
        std::string text;
        pugi::xml_document document;
    };

private:
    void addList(pugi::xml_node list);
    std::vector<Values> rowsOf(const std::string& term) const;

    std::map<std::string, File> manifests_;
    std::map<std::string, File> templates_;
    std::map<std::string, std::vector<Values>> lists_;
    Values shared_;
};

}  // namespace asset_baker
