/*
 * Shows avatars in a driven game and tells by the frame name of the face which picture has
 * arrived. A picture comes from a number, from a URL by way of a file on disk, or straight from a
 * file, and the last call decides what is shown even if an earlier load ends after it. The small
 * source.png that the fixture writes serves both as a local file and as the body of a download.
 */
#include "game/widgets/avatar_view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "base/files.h"
#include "game/web/picture_path.h"
#include "game/widgets/result_player_sprite.h"
#include "support/game_driver.h"
#include "support/png_file.h"

namespace sanvoria {
namespace {

class Avatars : public testing::Test {
protected:
    Avatars() {
        game.passGate();
        // Two pixels of four bytes each make the eight bytes. A constructor cannot use
        // ASSERT_TRUE, which returns from its function.
        EXPECT_TRUE(engine::savePng({2, 1, std::vector<std::uint8_t>(8, 255)}, game.path() + "source.png"));
    }

    void answer(std::string_view url) {
        game.peer().answer(url, *base::readFile(game.path() + "source.png"));
    }
    // The cast to a reference throws if the view's first child is no sprite, so a changed node
    // order ends the test instead of misleading it.
    const engine::Sprite& face() const { return dynamic_cast<engine::Sprite&>(*view.children().front()); }
    bool comesToShow(std::string_view frame) {
        return game.runUntil([&] { return face().frameName() == frame; });
    }

    support::GameDriver game;
    Screen& screen = game.showBackdrop();
    AvatarView& view = screen.add<AvatarView>({}, 90);
};

// The numbers with a picture are not one unbroken run: 69 and 100 have one, 70 does not.
TEST_F(Avatars, OnlyNumbersWithAPictureShowOne) {
    for (const auto& [index, frame] : {std::pair{0, "avatar0.png"},
                                       {69, "avatar69.png"},
                                       {100, "avatar100.png"},
                                       {70, "avatar_empty.png"},
                                       {-1, "avatar_empty.png"}}) {
        view.setAvatarIndex(index);
        EXPECT_EQ(face().frameName(), frame);
    }
}

TEST_F(Avatars, APictureIsFetchedOnceThenReadFromDiskUnlessTheViewRefreshes) {
    view.setAvatarUrl("7_99", "https://pictures.example/a");
    // Asks again while the first download is waiting. The count of 1 further down shows that this
    // call sent nothing, and neither did the one after the switch to avatar 1.
    view.setAvatarUrl("7_99", "https://pictures.example/a");
    EXPECT_EQ(face().frameName(), "avatar_empty.png");
    answer("/a");
    EXPECT_TRUE(comesToShow("avatar7_99.png"));
    // The picture is 2 by 1 pixels, yet it is scaled to fill the square view.
    EXPECT_EQ(face().scaledSize(), (engine::Size{90, 90}));

    view.setAvatarIndex(1);
    view.setAvatarUrl("7_99", "https://pictures.example/a");
    EXPECT_TRUE(comesToShow("avatar7_99.png"));
    EXPECT_EQ(game.peer().count(), 1U);

    // This view asks the peer although the file is on disk, which raises the count to 2.
    screen.add<AvatarView>({}, 103, AvatarView::Cache::Refresh)
        .setAvatarUrl("7_99", "https://pictures.example/a");
    EXPECT_EQ(game.peer().count(), 2U);
}

TEST_F(Avatars, ALateDownloadLeavesTheNextPlayersFaceAlone) {
    view.setAvatarUrl("../../7", "https://pictures.example/a");
    // The number is set while the download is waiting. The answer may still write its file but
    // must not change the face; the second of running gives a late picture time to appear.
    view.setAvatarIndex(3);
    answer("/a");
    game.run(1);
    EXPECT_EQ(face().frameName(), "avatar3.png");

    // The id contains path separators, so the test does not fix the name of the frame, only that
    // some picture comes.
    view.setAvatarUrl("../../7", "https://pictures.example/a");
    EXPECT_TRUE(game.runUntil([&] { return face().frameName() != "avatar_empty.png"; }))
        << "the reader finds what the downloader wrote";
}

TEST_F(Avatars, APictureIsReadOffTheMainThreadAndShowsOnALaterFrame) {
    view.setAvatarImage(game.path() + "source.png");
    EXPECT_EQ(face().frameName(), "avatar_empty.png") << "no frame waits for the file";
    game.step();
    EXPECT_EQ(face().frameName(), "source.png");

    view.setAvatarImage(game.path() + "source.png");
    // Replaces the picture while its file is still being read, so the finished read must be
    // dropped.
    view.setAvatarIndex(3);
    game.run(1);
    EXPECT_EQ(face().frameName(), "avatar3.png") << "what it was told last holds";
}

TEST_F(Avatars, APictureOfMoreThan2048By2048PixelsIsRefused) {
    // One pixel more than 2048 on one side is enough to be refused.
    for (const auto& [width, height, shown] : {std::tuple{2048, 2048, "large.png"},
                                               {2049, 2048, "avatar_empty.png"},
                                               {4000, 4000, "avatar_empty.png"}}) {
        ASSERT_TRUE(base::writeFileAtomically(game.path() + "large.png", support::blackPng(width, height)));
        view.setAvatarImage(game.path() + "large.png");
        game.run(0.1);
        EXPECT_EQ(face().frameName(), shown) << width << " x " << height;
        // Lets go of large.png before the next round writes another picture under the same name.
        view.setAvatarIndex(AvatarView::kNoAvatar);
    }
}

TEST_F(Avatars, ACachedPictureThatNeverEndsShowsTheEmptyFaceAndTheNextPictureStillComes) {
    const std::string cached = picturePath("avatar7_99.png");
    std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
    // Reading /dev/zero never reaches an end, and opening a pipe that has no writer blocks. A
    // reader without a guard against both would be stuck for good.
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_symlink("/dev/zero", cached); },
        [&] { ASSERT_EQ(mkfifo(cached.c_str(), 0600), 0); },
    };
    for (const auto& make : makers) {
        // Removes the link itself and not its target, and does nothing in the first round, when
        // there is no file yet.
        std::filesystem::remove(cached);
        make();
        view.setAvatarUrl("7_99", "https://pictures.example/a");
        game.run(1);
        EXPECT_EQ(face().frameName(), "avatar_empty.png");
        EXPECT_EQ(game.peer().count(), 0U) << "the cached file is taken as it is";

        view.setAvatarImage(game.path() + "source.png");
        EXPECT_TRUE(comesToShow("source.png")) << "the reader is free for the next picture";
    }
}

TEST_F(Avatars, AfterThreeFailuresItGivesUpUntilAskedAgain) {
    game.peer().alwaysAnswer("", "gone", 404);
    // The peer's count runs on over both rounds: three attempts for the first call, and three more
    // because the second call starts over.
    for (const std::size_t attempts : {3, 6}) {
        view.setAvatarUrl("7_99", "https://pictures.example/a");
        game.run(1);
        EXPECT_EQ(game.peer().count(), attempts);
        EXPECT_EQ(face().frameName(), "avatar_empty.png");
    }
}

TEST_F(Avatars, AResultRowEndsOnTheLatestAmount) {
    auto& row = screen.add<ResultPlayerSprite>({});
    row.setBalance(1500, false);
    row.setBalance(7, true);
    // Replaces the count towards 7 before it has moved. The label still shows the first amount,
    // and 0.3 seconds later it has to show the last one, now without the plus sign.
    row.setBalance(2'500'000'000, true, false);
    EXPECT_TRUE(game.seesText("+$1,500"));
    game.run(0.3);
    EXPECT_EQ(game.labels("$").front()->text(), "$2.5000000B");
}

}  // namespace
}  // namespace sanvoria
