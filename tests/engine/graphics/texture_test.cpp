#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "support/await.h"

namespace engine {
namespace {

/// The threads of this program.
int threadCount() {
    const std::string status = base::readFile("/proc/self/status").value();
    constexpr std::string_view kField = "Threads:";
    return std::stoi(status.substr(status.find(kField) + kField.size()));
}

TEST(Texture, AScreenOfManyPicturesIsFetchedOnTheSameFewThreads) {
    // Each fetch waits until the test lets it end, so none of their threads has ended when they are counted.
    struct Held {
        std::promise<void> let;
        std::shared_future<void> let_go = let.get_future().share();
        std::atomic<int> fetched = 0;
        MainThread::Handle mainThread = MainThread::getInstance().handle();
    };
    const auto held = std::make_shared<Held>();
    const auto heldPicture = [held] {
        held->let_go.wait();
        ++held->fetched;
        held->mainThread.post([] {});
        return std::optional(Image::filled(1, 1));
    };
    constexpr int kPictures = 3 * Texture::kFetchThreads;
    std::vector<std::unique_ptr<Texture>> textures;
    for (int picture = 0; picture < kPictures; ++picture)
        textures.push_back(std::make_unique<Texture>(heldPicture));
    // The first picture starts the fetching threads, and the rest start none.
    textures.front()->prepare();

    const int before = threadCount();
    for (const auto& texture : textures) texture->prepare();
    EXPECT_EQ(threadCount(), before);

    held->let.set_value();
    // A texture that ends before its pixels have come leaves its fetch to end by itself.
    textures.clear();
    EXPECT_TRUE(support::await([&] { return held->fetched == kPictures; }));
}

}  // namespace
}  // namespace engine
