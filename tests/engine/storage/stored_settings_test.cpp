/*
 * Checks how settings survive restarts, damaged files, failed writes and a killed process. store()
 * gives the shared instance, which reads its file when it is created; restart() drops that
 * instance with its changes saved, so that the next store() reads from disk again. Tests therefore
 * put a file in place before store() loads it.
 */
#include "engine/storage/stored_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "base/files.h"
#include "engine/storage/file_system.h"
#include "support/sandbox.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct StoredSettingsTest : testing::Test, support::Sandbox {
    StoredSettings& store() { return StoredSettings::getInstance(); }

    const std::string file = path() + std::string(StoredSettings::kFileName);
};

TEST_F(StoredSettingsTest, ValuesOutlastTheProcessInAPrivateFile) {
    // Holds a NUL, which the s suffix keeps, and the byte 0xFF, which is not valid UTF-8; both
    // have to come back unchanged.
    const std::string awkward = "{\"名\":\\ \n\0\xFF}"s;
    store().setString("players", awkward);
    store().setInteger("playerID", -7);
    restart();

    EXPECT_EQ(store().getString("players"), awkward);
    EXPECT_EQ(store().getInteger("playerID", 101), -7);
    EXPECT_EQ(store().getInteger("players", 101), 101);
    EXPECT_EQ(store().getString("settings", "none"), "none");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoredSettingsTest, NothingIsWrittenForAnUnchangedValueOrHalfAGroup) {
    store().setString("a", "same");
    ASSERT_TRUE(store().flush());
    // With the file gone, a needless write would show by bringing it back.
    ASSERT_TRUE(fs::remove(file));

    store().setString("a", "same");
    store().changeTogether([&] {
        // Closing the inner group writes nothing, nor does a flush inside the outer one.
        store().changeTogether([&] { store().setInteger("b", 1); });
        store().flush();
        EXPECT_FALSE(fs::exists(file));
    });
    store().flush();
    EXPECT_EQ(base::readFile(file), R"({"a":"same","b":1})");
}

TEST_F(StoredSettingsTest, EveryUnreadableFileIsSetAside) {
    // The suffix counts up so that a file set aside earlier is not overwritten.
    for (const auto& [content, suffix] : {std::pair{R"({"players":"cut sh)", ".unreadable"},
                                          {"[]", ".unreadable-2"},
                                          {"", ".unreadable-3"}}) {
        ASSERT_TRUE(base::writeFileAtomically(file, content));
        store().setInteger("playerID", 5);
        restart();
        EXPECT_EQ(base::readFile(file + suffix), content);
        EXPECT_EQ(base::readFile(file), R"({"playerID":5})");
    }
}

TEST_F(StoredSettingsTest, AFileWithoutEndOrOfManyMegabytesIsSetAside) {
    // The first never ends, the second can block a reader because it has no writer, and the third
    // is well-formed but longer than the store accepts.
    const std::function<void()> makers[] = {
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] {
            ASSERT_TRUE(base::writeFileAtomically(file, R"({"a":")" + std::string(5'000'000, 'x') + "\"}"));
        },
    };
    for (int made = 0; made < 3; ++made) {
        // Leaves nothing pending, as restart could otherwise write over the file made below.
        ASSERT_TRUE(store().flush());
        fs::remove(file);
        makers[made]();
        restart();
        EXPECT_EQ(store().getString("a", "none"), "none");
        store().setInteger("playerID", 5);
        ASSERT_TRUE(store().flush());
        EXPECT_TRUE(fs::exists(fs::symlink_status(
            file + (made == 0 ? ".unreadable" : ".unreadable-" + std::to_string(made + 1)))));
        EXPECT_EQ(base::readFile(file), R"({"playerID":5})");
    }
}

TEST_F(StoredSettingsTest, AFailedWriteIsReportedAndTriedAgain) {
    FileSystem::getInstance().setWritablePath(path() + "later");
    store().setInteger("a", 1);
    EXPECT_FALSE(store().flush());
    ASSERT_TRUE(FileSystem::createDirectory(path() + "later"));
    EXPECT_TRUE(store().flush());
    // A new object reads from disk, so this does not just see the value in memory.
    EXPECT_EQ(StoredSettings().getInteger("a"), 1);
}

TEST_F(StoredSettingsTest, AKillWhileWritingLeavesOneWholeVersion) {
    // Long, so that a write takes time, and derived from version: 27 gives all 'b', so a text that
    // belongs to another version shows.
    const auto textOf = [](int version) { return std::string(200'000, 'a' + version % 26); };
    const auto saveForever = [&] {
        for (int version = 1;; ++version) {
            store().changeTogether([&] {
                store().setInteger("version", version);
                store().setString("text", textOf(version));
            });
        }
    };

    for (int round = 0; round < 8; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Ends the writer even if the test stops before it reaches kill.
            alarm(60);
            saveForever();
        }
        // A draft beside the file is a later write in progress.
        while (!fs::exists(file) || !fs::exists(file + ".new"))
            ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        // The parent has not used store() earlier in the round, so it now loads what the writer
        // left on disk.
        const int version = store().getInteger("version");
        EXPECT_GT(version, 0);
        // Compared inside EXPECT_TRUE so that a failure does not print both long texts.
        EXPECT_TRUE(store().getString("text") == textOf(version));
        restart();
        fs::remove(file);
    }
}

}  // namespace
}  // namespace engine
