/*
 * Composes one picture into a complete SVG document. `compose()` settles the values and the size,
 * and `composeSvg()` sets up the root element and lets a `Composer` copy the template and then the
 * picture's own content into it. The composer calls itself for nested elements and for each
 * `<draw>`, with values filled in on the way. The shared definitions that the result refers to are
 * added last.
 */
#include "asset_baker/pictures/drawing.h"

#include <sstream>

#include "asset_baker/job.h"
#include "base/format.h"

namespace asset_baker {
namespace {

// Counts plain elements as well as templates, since each copied element passes through
// `copyContent()`. The root content is level 1.
constexpr int kDeepestNesting = 64;

/// Copies SVG, repeating elements, filling in values and replacing each `<draw>` by its template.
class Composer {
public:
    explicit Composer(const PictureSources& sources) : sources_(sources) {}

    void copyContent(pugi::xml_node from, pugi::xml_node to, const Values& values) {
        if (++depth_ > kDeepestNesting) throw BakeError("a template draws itself");
        for (const pugi::xml_node child : from.children()) {
            if (child.type() != pugi::node_element) {
                to.text() = values.fill(child.value()).c_str();
                continue;
            }
            const bool isDraw = std::string_view(child.name()) == "draw";
            // A repeated element yields one copy for each set of values, side by side in the same
            // parent.
            for (const Values& one : sources_.repetitions(child, values))
                isDraw ? drawTemplate(child, to, one) : copyElement(child, to, one);
        }
        --depth_;
    }

    void copyElement(pugi::xml_node element, pugi::xml_node parent, const Values& values) {
        pugi::xml_node copy = parent.append_child(element.name());
        for (const pugi::xml_attribute attribute : element.attributes())
            copy.append_attribute(attribute.name()) = values.fill(attribute.value()).c_str();
        copyContent(element, copy, values);
    }

private:
    void drawTemplate(pugi::xml_node draw, pugi::xml_node parent, const Values& values) {
        // Filled in here, so that `width="{width - 8}"` means the caller's width.
        Values arguments;
        for (const pugi::xml_attribute attribute : draw.attributes())
            arguments.set(attribute.name(), values.fill(attribute.value()));
        const auto placement = [&](const char* name, const char* fallback) {
            return arguments.has(name) ? arguments.text(name) : fallback;
        };

        // SVG applies the transforms from right to left: zoom, turn, then move. The position is
        // therefore not scaled: with x = 10 and zoom = 2, the template's point 3 lands at 16.
        pugi::xml_node group = parent.append_child("g");
        group.append_attribute("transform") =
            base::format("translate(%s %s) rotate(%s) scale(%s)", placement("x", "0"), placement("y", "0"),
                         placement("turn", "0"), placement("zoom", "1"))
                .c_str();
        const pugi::xml_node pattern = sources_.findTemplate(arguments.text("template"));
        // Three layers in this order: what the caller knows, the template's own attributes, and
        // the arguments of this `<draw>`.
        copyContent(pattern, group, values.with(valuesOf(pattern)).with(arguments));
    }

    const PictureSources& sources_;
    int depth_ = 0;
};

/// Only the shared gradients and filters that the picture uses, so that editing one bakes only its users
/// again.
void addDefinitions(const PictureSources& sources, pugi::xml_node svg) {
    // Taken once, before the loop adds anything, so a definition counts as used when the picture's
    // own content refers to it.
    const std::string content = toText(svg);
    for (const pugi::xml_node shared : sources.declarations("defs")) {
        for (const pugi::xml_node definition : shared.children()) {
            // The closing bracket is part of the search, so that `glow` is not found in
            // `url(#glow2)`.
            if (content.find(base::format("url(#%s)", definition.attribute("id").value())) != content.npos)
                Composer(sources).copyElement(definition, svg, sources.sharedValues());
        }
    }
}

std::string composeSvg(const PictureSources& sources, pugi::xml_node pattern, pugi::xml_node picture,
                       const Values& values) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // Puts the origin in the centre: a picture of 100 by 60 gets "-50 -30 100 60".
    svg.append_attribute("viewBox") = values.fill("{-width / 2} {-height / 2} {width} {height}").c_str();
    svg.append_attribute("preserveAspectRatio") = "none";  // The frame is rounded up to whole pixels.
    svg.append_attribute("color-interpolation-filters") = "sRGB";

    Composer composer(sources);
    // Later elements are painted over earlier ones in SVG, so the template goes first and the
    // picture's content lies on top.
    composer.copyContent(pattern, svg, values);
    composer.copyContent(picture, svg, values);
    // Comes after both copies, because it searches the finished content for references.
    addDefinitions(sources, svg);
    return toText(document);
}

}  // namespace

Drawing compose(const PictureSources& sources, pugi::xml_node picture, const Values& given) {
    // Read outside the `try`, as the handler below needs the name for its message.
    Drawing drawing{.name = given.text("name")};
    try {
        // Without a template this is a null node. It has no children, so copying its content adds
        // nothing.
        const auto pattern =
            given.has("template") ? sources.findTemplate(given.text("template")) : pugi::xml_node();
        const Values values = sources.sharedValues().with(valuesOf(pattern)).with(given);
        drawing.width = values.number("width");
        drawing.height = values.number("height");
        if (drawing.width <= 0 || drawing.height <= 0) throw BakeError("its size must be above zero");
        drawing.svg = composeSvg(sources, pattern, picture, values);
    } catch (const BakeError& error) {
        throw BakeError(drawing.name + ": " + error.what());
    }
    return drawing;
}

// The raw format adds no line breaks or indentation, so text inside elements stays as it is.
std::string toText(pugi::xml_node node, unsigned format) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return text.str();
}

}  // namespace asset_baker
