/*
 * Checks the two steps before a game is up: command line arguments become either Options to start
 * with or a Reply carrying a text, and a DataFolder claims its path for as long as it lives.
 * parseCommandLine returns a variant, so std::get on the wrong alternative throws and fails the
 * test. What the arguments leave out is filled in, the data folder from the environment.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "desktop/data_folder.h"
#include "desktop/options.h"

namespace desktop {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CommandLine, ReadsEveryOption) {
    const auto options = std::get<Options>(parseCommandLine(
        {"--data-dir", "here", "--size", "768x1024", "--service", "poker.example:8443", "--verbose"}));
    EXPECT_EQ(options.dataFolder, "here");
    EXPECT_EQ(options.screenSize, (engine::Size{768, 1024}));
    EXPECT_EQ(options.service, "poker.example:8443");
    EXPECT_TRUE(options.verbose);

    // Without --data-dir the folder is derived from this variable, so /somewhere becomes
    // /somewhere/sanvoria.
    setenv("XDG_DATA_HOME", "/somewhere", 1);
    EXPECT_EQ(std::get<Options>(parseCommandLine({})).dataFolder, "/somewhere/sanvoria");
    EXPECT_THAT(std::get<Reply>(parseCommandLine({"--help"})).text, HasSubstr("--data-dir"));
    EXPECT_FALSE(std::get<Reply>(parseCommandLine({"--version"})).isError);
}

TEST(CommandLine, ABadOptionGetsOneLine) {
    // Being well formed is not enough: 1920x1080 reads as a size and is refused all the same.
    const std::vector<std::vector<std::string>> cases = {
        {"--colour"},
        {"--size"},
        {"--size", "big"},
        {"--size", "1920x1080"},
        {"--size", "640x1136x2"},
        {"--service", "no-port"},
        {"--service", "host:99999"},
        {"--service", "../../etc:1"},
        {"--service", "host:1", "--trust", "no-such-file.pem"},
    };
    for (const auto& arguments : cases) {
        const auto reply = std::get<Reply>(parseCommandLine(arguments));
        EXPECT_TRUE(reply.isError) << arguments.back();
        EXPECT_THAT(reply.text, testing::AllOf(HasSubstr("--"), testing::Not(HasSubstr("\n"))));
    }
}

TEST(DataFolder, ServesOneGameAtATimeAndEachServiceApart) {
    const base::TemporaryFolder temporary;
    const std::string path = temporary.path() + "deep/data";
    {
        const DataFolder folder(path);
        EXPECT_THAT([&] { DataFolder second(path); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
        EXPECT_NE(folder.forPlayer("a:1"), folder.forPlayer("b:1"));
        EXPECT_NE(folder.forPlayer("a:1"), folder.forPlayer(""));
    }
    // The first DataFolder ended with the scope above and must have given the path up by then.
    EXPECT_NO_THROW(DataFolder again(path));

    // A plain file where a folder is needed stops the creation even for root, whom file
    // permissions would not stop.
    ASSERT_TRUE(base::writeFileAtomically(temporary.path() + "file", ""));
    EXPECT_THAT([&] { DataFolder inside(temporary.path() + "file/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace desktop
