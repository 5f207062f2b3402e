/*
 * Reads, parses and writes whole files, turning a failure into an exception so that callers need
 * no checks.
 */
#include "asset_baker/files.h"

#include <filesystem>
#include <fstream>

#include "asset_baker/job.h"
#include "base/files.h"

namespace asset_baker {

std::string readFile(const std::string& path) {
    auto content = base::readFile(path);
    if (!content) throw BakeError("cannot read " + path);
    return std::move(*content);
}

base::JsonDocument readJson(const std::string& path) {
    const auto document = base::JsonDocument::parse(readFile(path));
    if (!document) throw BakeError(path + " is not valid JSON");
    return *document;
}

void writeFile(const std::string& path, std::string_view content) {
    std::error_code ignored;
    // An error here is dropped because opening the file then fails too.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise wait in the buffer.
    if (!(file << content << std::flush)) throw BakeError("cannot write " + path);
}

}  // namespace asset_baker
