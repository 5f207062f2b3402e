/*
 * Sets up what the game stands on: allocator limits, the assets, a writable folder and the
 * services. Without a service address it starts a server inside this process and points the game
 * there; otherwise the game gets the address and certificate from the options. The folder is
 * claimed before all else, and a failure in any step leaves the constructor as an exception.
 */
#include "desktop/installation.h"

#include <malloc.h>

#include "engine/net/http_client.h"
#include "engine/storage/file_system.h"
#include "game/app/application_delegate.h"
#include "game/core/languages.h"
#include "game/core/service_addresses.h"

namespace desktop {

Installation::Installation(const Options& options) : folder_(options.dataFolder) {
    // Decoded sheets are megabytes that live for a moment; left to itself, the allocator would learn to keep
    // them.
    constexpr int kMegabyte = 1024 * 1024;
    // Setting a threshold switches off glibc's own adjusting of it. Blocks of a megabyte or more
    // then get a mapping of their own, which goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * kMegabyte);

    auto& files = engine::FileSystem::getInstance();
    // One file stands for all the assets: if the default language is there, the rest is not looked
    // for.
    if (!engine::FileSystem::exists(files.assetPath(sanvoria::kDefaultLanguage.file))) {
        throw std::runtime_error("the assets are missing from " + files.assetPath(""));
    }
    files.setWritablePath(folder_.forPlayer(options.service));

    if (options.service.empty())
        ownServices_.emplace(service::ServerOptions{.dataFolder = folder_.forServices()});
    auto& addresses = sanvoria::ServiceAddresses::getInstance();
    // Has to follow the start of the own server, which is asked for its address here and for its
    // certificate below.
    addresses.gameHost = addresses.leaderboardHost = ownServices_ ? ownServices_->address() : options.service;
    engine::HttpClient::getInstance().trustCertificate(ownServices_ ? ownServices_->certificatePath()
                                                                    : options.trustedCertificate);
}

// The members go after this body, in reverse order: the game stops while its server still runs,
// then the server ends, and last the folder gives up its lock.
Installation::~Installation() {
    sanvoria::shutDownGame();
}

}  // namespace desktop
