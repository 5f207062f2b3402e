/*
 * Builds a test's surroundings by destroying the singletons and wiring new ones to the sandbox's
 * folder, peer and effect list. The constructor and `restart` share this path, and the destructor
 * ends the singletons while the members they use still exist.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/instance.h"
#include "engine/audio/sound_device.h"
#include "engine/net/http_client.h"
#include "engine/storage/file_system.h"

namespace support {

using engine::FileSystem;

Sandbox::Sandbox() {
    restart();
}

Sandbox::~Sandbox() {
    base::destroyInstances();
}

void Sandbox::restart() {
    base::destroyInstances();
    peer_->dropHeld();

    FileSystem::getInstance().setWritablePath(path());
    // The new file system does not know of earlier `writeAsset` calls; the folder on disk tells.
    if (FileSystem::exists(ownAssetFolder())) FileSystem::getInstance().setAssetFolder(ownAssetFolder());
    engine::HttpClient::getInstance().setTransport(peer_);
    auto& sound = engine::SoundDevice::getInstance();
    sound.keepSilent();
    sound.observeEffects([this](std::string_view name) { playedEffects_.emplace_back(name); });
}

void Sandbox::writeAsset(std::string_view name, std::string_view content) {
    // Comes first, since `assetPath` resolves against it.
    FileSystem::getInstance().setAssetFolder(ownAssetFolder());
    const std::string file = FileSystem::getInstance().assetPath(name);
    FileSystem::createDirectory(file.substr(0, file.rfind('/')));
    ASSERT_TRUE(base::writeFileAtomically(file, content)) << file;
}

}  // namespace support
