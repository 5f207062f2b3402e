/*
 * Starts a program with its output and error streams joined in one pipe, which `awaitLine` reads.
 * `stop` signals the process and reaps it, and the destructor does so with SIGKILL.
 */
#include "support/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

#include "base/files.h"

namespace support {

Program::Program(const std::string& name, std::vector<std::string> arguments) {
    std::string path = base::programFolder() + name;
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    std::array<int, 2> pipeEnds{};
    // The flag keeps the pipe's own descriptors out of the program; the copies made by `dup2` stay
    // open in it.
    EXPECT_EQ(pipe2(pipeEnds.data(), O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], stream);
    EXPECT_EQ(posix_spawn(&process_, path.c_str(), &actions, nullptr, words.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open, `read` would never report the end of the output, and `awaitLine`
    // would hang.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

Program::~Program() {
    stop(SIGKILL);
    close(output_);
}

std::string Program::awaitLine(std::string_view text) {
    std::string line;
    // Reads single bytes so that nothing past the matching line is consumed. A last line without a
    // newline is never matched.
    for (char byte = 0; read(output_, &byte, 1) == 1;) {
        if (byte != '\n') {
            line += byte;
        } else if (line.find(text) != std::string::npos) {
            return line;
        } else {
            line.clear();
        }
    }
    return {};
}

int Program::stop(int signal) {
    int status = -1;
    // Clearing the id keeps a second call, such as the destructor's, from signalling a process
    // that has been reaped; it returns -1.
    if (process_ > 0 && kill(process_, signal) == 0) waitpid(std::exchange(process_, 0), &status, 0);
    return status;
}

}  // namespace support
