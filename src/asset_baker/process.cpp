/*
 * Starts a program with its output going to a transcript in a temporary folder, waits for it, and
 * reads the transcript only if the program fails. The command needs at least one word, as the
 * first names the program.
 */
#include "asset_baker/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "asset_baker/files.h"
#include "asset_baker/job.h"
#include "base/format.h"
#include "base/temporary_folder.h"

namespace asset_baker {
namespace {

pid_t spawn(std::vector<std::string>& command, const std::string& transcript) {
    std::vector<char*> arguments;
    // These pointers lead into the caller's strings, which must stay unchanged until the program
    // is spawned.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, transcript.c_str(), O_WRONLY | O_CREAT, 0600);
    // Has to follow the opening of standard output: errors then share its transcript and mix with
    // the other output in the order written.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        throw BakeError(base::format("cannot run %s (%s); scripts/setup installs it", command.front(),
                                     std::generic_category().message(error)));
    }
    return child;
}

bool endsWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal to this process merely interrupts the wait, which is then taken up again.
        if (errno != EINTR) return false;
    }
    // A program killed by a signal has no exit code, and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void runProgram(std::vector<std::string> command) {
    const base::TemporaryFolder folder;
    const std::string transcript = folder.path() + "transcript";
    if (!endsWell(spawn(command, transcript)))
        throw BakeError(command.front() + " failed: " + readFile(transcript));
}

}  // namespace asset_baker
