/*
 * Extracts single faces from font collections into font files of their own. Each manifest entry
 * becomes a job that finds the face by its PostScript name, then rebuilds a font from that face's
 * tables.
 */
#include "asset_baker/fonts/outline_fonts.h"

#include <hb-ot.h>

#include <array>
#include <memory>

#include "asset_baker/files.h"

namespace asset_baker {
namespace {

using Blob = std::unique_ptr<hb_blob_t, decltype([](hb_blob_t* blob) { hb_blob_destroy(blob); })>;
using Face = std::unique_ptr<hb_face_t, decltype([](hb_face_t* face) { hb_face_destroy(face); })>;

std::string postScriptName(const Face& face) {
    std::array<char, 128> name{};
    // Goes in as the buffer's capacity. HarfBuzz ends the text with a zero, so a name longer than
    // 127 bytes is cut, and a face without one gives an empty string.
    unsigned size = name.size();
    hb_ot_name_get_utf8(face.get(), HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name.data());
    return name.data();
}

// The returned face holds its own reference to the file's data, so it outlives the local blob. A
// file that cannot be read gives an empty blob with no faces, and ends in the same error as an
// unknown name.
Face findFace(const std::string& collection, const std::string& name) {
    const Blob file(hb_blob_create_from_file(collection.c_str()));
    for (unsigned index = 0; index < hb_face_count(file.get()); ++index) {
        Face face(hb_face_create(file.get(), index));
        if (postScriptName(face) == name) return face;
    }
    throw BakeError(collection + " has no face " + name);
}

/// Copying the tables as they are takes a moment, where subsetting 65,000 glyphs takes seconds.
void writeAlone(const Face& face, const std::string& path) {
    // This first call only asks for the number of tables; the second fills the list.
    unsigned count = hb_face_get_table_tags(face.get(), 0, nullptr, nullptr);
    std::vector<hb_tag_t> tags(count);
    hb_face_get_table_tags(face.get(), 0, &count, tags.data());

    const Face copy(hb_face_builder_create());
    for (const hb_tag_t tag : tags) {
        // The builder takes its own reference, so the temporary blob can go at the end of the
        // statement.
        hb_face_builder_add_table(copy.get(), tag, Blob(hb_face_reference_table(face.get(), tag)).get());
    }
    const Blob file(hb_face_reference_blob(copy.get()));
    writeFile(path, {hb_blob_get_data(file.get(), nullptr), hb_blob_get_length(file.get())});
}

}  // namespace

Jobs planOutlineFonts(const std::string& sources) {
    const base::JsonDocument manifest = readJson(sources + "fonts/outline_fonts.json");
    Jobs jobs;
    for (const auto& [name, font] : manifest.root().members()) {
        const std::string output(name);
        const std::string collection = font["collection"].asString();
        const std::string face = font["face"].asString();
        // The face is the recipe and the manifest is not an input, so editing one entry leaves the
        // other fonts up to date.
        jobs.push_back({.name = output,
                        .inputs = {collection},
                        .recipe = face,
                        .outputs = {output},
                        .bake = [=](const std::string& folder) {
                            writeAlone(findFace(collection, face), folder + output);
                        }});
    }
    return jobs;
}

}  // namespace asset_baker
