/*
 * Writes, replaces and reads files in a temporary folder, including the ways this can fail.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/temporary_folder.h"

namespace base {
namespace {

namespace fs = std::filesystem;

TEST(Files, AnAtomicWriteReplacesTheContentAndLeavesNoDraft) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "secret";
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    // The content holds a zero byte, so its length must be given and kept. The file already exists
    // with the default access, and the replacement must still end up readable by its owner only.
    ASSERT_TRUE(writeFileAtomically(path, std::string("n\0w", 3), FileAccess::OwnerOnly));

    EXPECT_EQ(readFile(path), std::string("n\0w", 3));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, FailuresAreReported) {
    const TemporaryFolder folder;
    EXPECT_FALSE(writeFileAtomically(folder.path() + "no/such/folder", "text"));
    EXPECT_FALSE(readFile(folder.path() + "missing"));
    EXPECT_FALSE(readFile(folder.path()));
}

}  // namespace
}  // namespace base
