#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

/// One of the built programs as a process of its own, killed at the end if it still runs.
class Program {
public:
    Program(const std::string& name, std::vector<std::string> arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Waits for a line of its output, on either stream, that holds the text. Empty when it ends without one.
    std::string awaitLine(std::string_view text);
    /// Gives the status of `waitpid`.
    int stop(int signal);

private:
    pid_t process_ = 0;
    int output_ = -1;
};

}  // namespace support
