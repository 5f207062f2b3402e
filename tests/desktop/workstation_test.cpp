#include "desktop/phone/workstation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

#include "base/files.h"
#include "base/temporary_folder.h"

namespace desktop {
namespace {

TEST(Workstation, TheBrowserStartsWithNoSignalBlocked) {
    const base::TemporaryFolder folder;
    // Stands in for the opener, and writes which signals it was started with blocked to the "link".
    ASSERT_TRUE(base::writeFileAtomically(folder.path() + "xdg-open",
                                          "#!/bin/sh\n"
                                          "while read -r name mask; do [ \"$name\" = SigBlk: ] && echo "
                                          "\"$mask\" > \"$1\"; done < /proc/self/status\n"));
    ASSERT_EQ(chmod((folder.path() + "xdg-open").c_str(), 0700), 0);
    const std::string told = folder.path() + "told";
    ASSERT_EQ(mkfifo(told.c_str(), 0600), 0);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder.path() + ":" + path).c_str(), 1);

    // As the game blocks them, so that only its watcher sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    const bool opened = realWorkstation()->openInBrowser(told);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    setenv("PATH", path.c_str(), 1);

    ASSERT_TRUE(opened);
    EXPECT_EQ(base::readFile(told), "0000000000000000\n");
}

}  // namespace
}  // namespace desktop
