/*
 * Pictures are fetched through the download manager and checked by its final state, its one posted
 * event and the file left in the picture folder. Most tests go over real HTTP to a loopback server
 * that serves a fixed table of good and bad replies. The last one uses the sandbox's scripted peer
 * instead, so that it can decide when each request is answered.
 */
#include "game/web/download_manager.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "engine/graphics/image.h"
#include "engine/net/http_client.h"
#include "engine/storage/file_system.h"
#include "game/core/utils.h"
#include "game/web/gif/gif_builder.h"
#include "game/web/gif/gif_to_png.h"
#include "game/web/picture_path.h"
#include "support/await.h"
#include "support/event_log.h"
#include "support/loopback_server.h"
#include "support/png_file.h"
#include "support/sandbox.h"

namespace sanvoria {
namespace {

using enum DownloadState;
using support::LoopbackServer;

// The width tells the test pictures apart once they are stored.
std::string gifOfWidth(int width) {
    return gif::GifBuilder(gif::hues(4)).image(gif::noise(width, 2, 4)).bytes();
}

/// A few kilobytes that claim more pixels than a player's picture may have.
const std::string& hugeGif() {
    // 2049 x 2048 is 4'196'352 pixels, all of index 0, which LZW packs into very few bytes.
    constexpr int kWidth = 2049;
    static const std::string bytes =
        gif::GifBuilder(gif::hues(2))
            .image({.width = kWidth, .pixels = std::vector<std::uint8_t>(kWidth * 2048)})
            .bytes();
    return bytes;
}

class AvatarDownload : public testing::Test {
protected:
    AvatarDownload() { engine::FileSystem::createDirectory(Utils::imagePath()); }

    /// Downloads over loopback, and waits for the one event that ends it.
    DownloadState download(const std::string& target, const std::string& fileName) {
        // This lets requests reach the loopback server rather than the sandbox's peer.
        engine::HttpClient::getInstance().setTransport(nullptr);
        manager.downloadAvatar(server.url(target), fileName);
        EXPECT_TRUE(support::await([&] { return manager.downloadHasFinished(fileName); }));
        // Success and failure alike must post exactly this one event.
        EXPECT_EQ(log.take(), support::PostedEvents{DownloadManager::ON_AVATAR_DOWNLOADED});
        return manager.downloads.at(fileName);
    }

    support::Sandbox sandbox;
    support::EventLog log;
    DownloadManager& manager = DownloadManager::getInstance();
    const std::string png = pngFromGif(gifOfWidth(5)).value();
    // The 404 carries a valid GIF, so only its status can make it fail. The GIF cut at 38 bytes
    // has 13 of header, 12 of colours, 10 of image descriptor, the code size, a block length and a
    // single byte of data. The map is declared before the server that reads it, so it is built
    // first and destroyed last.
    const std::map<std::string, LoopbackServer::Reply> replies{
        {"/png", {.body = png}},
        {"/gif", {.body = gifOfWidth(7)}},
        {"/missing", {.status = 404, .body = gifOfWidth(9)}},
        {"/page", {.body = "<html>Please log in</html>"}},
        {"/half-a-png", {.body = png.substr(0, png.size() / 2)}},
        {"/half-a-gif", {.body = gifOfWidth(7).substr(0, 38)}},
        {"/huge-png", {.body = support::blackPng(2049, 2048)}},
        {"/huge-gif", {.body = hugeGif()}},
    };
    LoopbackServer server{
        [this](const LoopbackServer::Request& request) { return replies.at(request.target); }};
};

TEST_F(AvatarDownload, APictureIsStoredAsItIsAndAGifAsAPng) {
    EXPECT_EQ(download("/png", "avatar7_99.png"), Finished);
    EXPECT_EQ(base::readFile(Utils::imagePath() + "avatar7_99.png"), png);

    // The same name is used again, so a width of 7 proves that the GIF replaced the earlier
    // picture, which was 5 wide.
    EXPECT_EQ(download("/gif", "avatar7_99.png"), Finished);
    EXPECT_EQ(engine::loadImage(picturePath("avatar7_99.png")).value().width, 7);
}

// Each bad reply is tried on a name that has a picture and on one that has none. The count of one
// file at the end also rules out leftovers of failed downloads.
TEST_F(AvatarDownload, WhatIsNoPictureNeitherStaysNorReplacesOne) {
    download("/png", "old.png");
    for (const char* target : {"/missing", "/page", "/half-a-png", "/half-a-gif", "/huge-png", "/huge-gif"}) {
        EXPECT_EQ(download(target, "old.png"), Failed) << target;
        EXPECT_EQ(download(target, "new.png"), Failed) << target;
    }
    EXPECT_EQ(base::readFile(picturePath("old.png")), png);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Utils::imagePath())), 1);
}

TEST_F(AvatarDownload, HostileNamesGetFilesOfTheirOwnInsideThePictureFolder) {
    // The two long names differ only in their last character, so cutting them to a common length
    // would make them collide.
    const std::string longName(5'000, 'x');
    // Replacing separators alone would merge the three a-b names, and stopping at the zero byte
    // would merge the one built with length 3 with the plain a.
    const std::string names[] = {"../settings",
                                 "..",
                                 "",
                                 "a/b.png",
                                 "a\\b.png",
                                 "a_b.png",
                                 "avatar张三_1.png",
                                 "avatar李四_1.png",
                                 std::string("a\0b", 3),
                                 "a",
                                 longName + "1",
                                 longName + "2"};
    for (const std::string& name : names) {
        EXPECT_EQ(download("/png", name), Finished) << name;
        EXPECT_EQ(base::readFile(picturePath(name)), png) << name;
    }
    // One file per name: a collision would give fewer, and a file outside the folder would be
    // missing from the count.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Utils::imagePath())),
              std::ssize(names));
}

TEST_F(AvatarDownload, FailsWhenThePictureCannotBeWritten) {
    // The folder is still empty here, which is what lets a plain remove delete it.
    std::filesystem::remove(Utils::imagePath());
    EXPECT_EQ(download("/png", "avatar.png"), Failed);
}

TEST_F(AvatarDownload, SeveralRunSideBySideEachWithItsOwnState) {
    // The general timeout of 5 must not reach picture requests, which keep their own 60.
    engine::HttpClient::getInstance().setReadTimeout(5);
    manager.downloadAvatar("https://pictures.example/ann", "ann.png");
    manager.downloadAvatar("https://pictures.example/bob", "bob.png");
    EXPECT_EQ(sandbox.peer().last("ann").readTimeout, 60);

    sandbox.peer().fail("bob");
    EXPECT_TRUE(manager.downloadHasFinished("bob.png"));
    EXPECT_FALSE(manager.downloadHasFinished("ann.png"));
    // A name that was never requested counts as not finished.
    EXPECT_FALSE(manager.downloadHasFinished("never.png"));

    // An answer alone does not finish the download, since the picture is still to be checked on
    // another thread; hence the wait below.
    sandbox.peer().answer("ann", png);
    EXPECT_FALSE(manager.downloadHasFinished("ann.png")) << "the picture is judged off the main thread";
    EXPECT_TRUE(support::await([&] { return manager.downloadHasFinished("ann.png"); }));
    EXPECT_THAT(manager.downloads,
                testing::ElementsAre(testing::Pair("ann.png", Finished), testing::Pair("bob.png", Failed)));
    EXPECT_EQ(log.events().size(), 2U);
}

}  // namespace
}  // namespace sanvoria
