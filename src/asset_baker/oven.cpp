/*
 * Decides which jobs must run, runs them on several threads and records in a ledger which
 * fingerprint each output was made from. bake first rejects clashing jobs and removes stale files,
 * then compares every job with the ledger as it was at the start. Workers read that copy without a
 * lock; the new ledger and the report are changed under a mutex.
 */
#include "asset_baker/oven.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "asset_baker/files.h"
#include "base/files.h"
#include "base/json_writer.h"
#include "base/temporary_folder.h"

namespace asset_baker {
namespace {

namespace fs = std::filesystem;

/// For each baked file, the fingerprint of the job that made it.
using Ledger = std::map<std::string, std::string>;
constexpr const char* kLedgerName = ".ledger.json";

// A missing or unreadable ledger counts as empty, so every job runs.
Ledger readLedger(const std::string& folder) {
    Ledger ledger;
    if (const auto document = base::JsonDocument::parse(base::readFile(folder + kLedgerName).value_or(""))) {
        for (const auto& [output, fingerprint] : document->root().members()) {
            ledger.emplace(output, fingerprint.asString());
        }
    }
    return ledger;
}

void writeLedger(const Ledger& ledger, const std::string& folder) {
    base::JsonObject object;
    for (const auto& [output, fingerprint] : ledger) object.add(output, fingerprint);
    writeFile(folder + kLedgerName, object.text());
}

// Clashes must be found before any job starts, since two jobs making one file would write it at
// the same time.
std::set<std::string> distinctOutputs(const Jobs& jobs) {
    std::set<std::string> names;
    std::set<std::string> outputs;
    for (const Job& job : jobs) {
        if (!names.insert(job.name).second) throw BakeError("two jobs are named " + job.name);
        for (const std::string& output : job.outputs) {
            if (!outputs.insert(output).second)
                throw BakeError(job.name + ": another job also makes " + output);
        }
    }
    return outputs;
}

// Deletes only files that the ledger lists, so anything else in the folder stays. A file that is
// already gone is no error.
void removeStaleOutputs(Ledger& ledger, const std::set<std::string>& wanted, const std::string& folder) {
    std::erase_if(ledger, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        fs::remove(folder + entry.first);
        return true;
    });
}

// Digesting each part first gives plain numbers between spaces, so text cannot run from one part
// into the next. An input that cannot be read throws, which fails this job alone.
std::string fingerprintOf(const Job& job, const std::string& bakerVersion) {
    std::string parts = bakerVersion + ' ' + digest(job.recipe);
    for (const std::string& input : job.inputs) parts += ' ' + digest(readFile(input));
    return digest(parts);
}

bool isUpToDate(const Job& job, const std::string& fingerprint, const Ledger& ledger,
                const std::string& folder) {
    // all_of is true for an empty list, so without the first test a job with no outputs would
    // never run.
    return !job.outputs.empty() && std::ranges::all_of(job.outputs, [&](const std::string& output) {
        return ledger.contains(output) && ledger.at(output) == fingerprint && fs::exists(folder + output);
    });
}

/// Outputs are renamed into place, so that a running game never reads half a file.
void run(const Job& job, const std::string& folder) {
    const base::TemporaryFolder workbench;
    job.bake(workbench.path());
    // All outputs are checked before the first is put in place, so a job that misses one leaves
    // the old files untouched.
    for (const std::string& output : job.outputs) {
        if (!fs::exists(workbench.path() + output)) throw BakeError("did not make " + output);
    }
    for (const std::string& output : job.outputs) {
        // The draft lies beside its target because a rename cannot cross file systems, and the
        // workbench may be on another one.
        const fs::path draft = folder + output + ".new";
        fs::create_directories(draft.parent_path());
        fs::copy_file(workbench.path() + output, draft, fs::copy_options::overwrite_existing);
        fs::rename(draft, folder + output);
    }
}

// Returns when all jobs are done. `work` must not let an exception out, as that would end the
// program.
void forEachInParallel(const Jobs& jobs, const std::function<void(const Job&)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the minimum of one. The threads join when this
    // vector is destroyed, which comes before `next` goes, as it was declared earlier.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment gives each index to exactly one worker, in the order of the
            // list.
            for (std::size_t index = next++; index < jobs.size(); index = next++) work(jobs[index]);
        });
    }
}

}  // namespace

std::string digest(std::string_view content) {
    return std::to_string(std::hash<std::string_view>()(content));
}

BakeReport bake(const Jobs& jobs, const std::string& folder, const std::string& bakerVersion) {
    const std::set<std::string> outputs = distinctOutputs(jobs);
    fs::create_directories(folder);
    const Ledger before = readLedger(folder);
    Ledger after = before;
    removeStaleOutputs(after, outputs, folder);

    BakeReport report;
    std::mutex mutex;
    forEachInParallel(jobs, [&](const Job& job) {
        try {
            const std::string fingerprint = fingerprintOf(job, bakerVersion);
            const bool needed = !isUpToDate(job, fingerprint, before, folder);
            // Runs outside the lock, or the jobs would wait for one another.
            if (needed) run(job, folder);
            const std::lock_guard lock(mutex);
            ++(needed ? report.baked : report.upToDate);
            // A job that throws does not get here and keeps its old entry, so a changed input
            // still counts as changed next time.
            for (const std::string& output : job.outputs) after[output] = fingerprint;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            report.errors.push_back(job.name + ": " + error.what());
        }
    });
    // The workers have finished, so no lock is needed. Writing even after errors saves the
    // successful jobs from running again.
    writeLedger(after, folder);
    // Errors arrive in the order in which jobs fail, which varies between runs.
    std::ranges::sort(report.errors);
    return report;
}

}  // namespace asset_baker
