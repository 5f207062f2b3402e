/*
 * Runs the baker from the command line: plans the jobs for a source folder, bakes them into an
 * output folder and prints the totals. When all jobs succeed and a stamp is named, it also writes
 * a make rule that ties the stamp to the inputs and outputs. Any failed job or exception makes the
 * program exit with a failure.
 */
#include <cstdio>
#include <cstdlib>

#include "asset_baker/files.h"
#include "asset_baker/oven.h"
#include "asset_baker/plan.h"
#include "base/log.h"

namespace asset_baker {
namespace {

constexpr const char* kProgram = "bake-assets";

std::string escapeForMake(const std::string& path) {
    std::string escaped;
    for (const char letter : path) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

/// The stamp depends on the baked files too, which makes the build notice when one of them is deleted.
void writeStamp(const std::string& stamp, const Jobs& jobs, const std::string& folder) {
    std::string rule = escapeForMake(stamp) + ':';
    for (const Job& job : jobs) {
        for (const std::string& input : job.inputs) rule += ' ' + escapeForMake(input);
        for (const std::string& output : job.outputs) rule += ' ' + escapeForMake(folder + output);
    }
    writeFile(stamp + ".d", rule + '\n');
    // Written after the outputs, so that it is not older than the files it depends on.
    writeFile(stamp, "");
}

bool bakeAll(const std::string& sources, const std::string& folder, const std::string& stamp) {
    const Jobs jobs = planJobs(sources);
    // The program's own bytes serve as its version, so a changed baker bakes everything again.
    const BakeReport report = bake(jobs, folder, digest(readFile("/proc/self/exe")));
    for (const std::string& error : report.errors) base::logError(kProgram, error);
    std::printf("%d baked, %d up to date, %zu failed\n", report.baked, report.upToDate, report.errors.size());
    // Leaves the stamp alone, so the next build runs the baker again.
    if (!report.errors.empty()) return false;
    if (!stamp.empty()) writeStamp(stamp, jobs, folder);
    return true;
}

}  // namespace
}  // namespace asset_baker

int main(int count, char** arguments) {
    using namespace asset_baker;
    try {
        if (count != 3 && count != 4)
            throw BakeError("usage: bake-assets SOURCE_FOLDER OUTPUT_FOLDER [STAMP_FILE]");
        const std::string stamp = count == 4 ? arguments[3] : "";
        // The separators are added because file names are appended directly to both folders.
        if (bakeAll(arguments[1] + std::string("/"), arguments[2] + std::string("/"), stamp))
            return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        base::logError(kProgram, error.what());
    }
    return EXIT_FAILURE;
}
