#include "desktop/termination.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

namespace desktop {
namespace {

using namespace std::chrono_literals;

enum class Game { EndsUnasked, ClosesWhenAsked, IsStuck };

/// The status of a child process whose game behaves so, given SIGTERM unless it ends unasked.
int statusOfChild(Game game, std::chrono::milliseconds deadline) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);  // A game that nothing ends shows as SIGALRM, rather than holding the test up.
        std::atomic<bool> asked = false;
        {
            const Termination termination(
                [&] {
                    asked = true;
                    asked.notify_all();
                },
                deadline);
            if (game != Game::EndsUnasked) {
                kill(getpid(), SIGTERM);
                asked.wait(false);
            }
            if (game == Game::IsStuck) pause();
        }
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

TEST(Termination, ASignalClosesTheGameOrEndsItAtTheDeadline) {
    EXPECT_EQ(statusOfChild(Game::EndsUnasked, 1h), 0);
    EXPECT_EQ(statusOfChild(Game::ClosesWhenAsked, 1h), 0);

    const int stuck = statusOfChild(Game::IsStuck, 0ms);
    EXPECT_TRUE(WIFSIGNALED(stuck) && WTERMSIG(stuck) == SIGTERM) << stuck;
}

}  // namespace
}  // namespace desktop
