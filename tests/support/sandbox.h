#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/chance.h"
#include "base/clock.h"
#include "base/temporary_folder.h"
#include "support/scripted_peer.h"

namespace support {

/// A fresh process for one test: new singletons, an empty writable folder, a clock stepped by hand, chance
/// that draws the same on every run, no sound, and a scripted peer in place of the network.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    /// Quits and starts again. The folder, the clock, the chance and the peer's rules stay; held requests are
    /// dropped.
    void restart();

    /// The writable folder, ending in a separator.
    const std::string& path() const { return folder_.path(); }
    base::ManualClock& clock() { return clock_; }
    base::SeededChance& chance() { return chance_; }
    ScriptedPeer& peer() { return *peer_; }

    /// The names of the sound effects asked for, oldest first.
    std::vector<std::string>& playedEffects() { return playedEffects_; }

    /// Writes an asset of the test's own. From the first one on, the baked assets are out of sight.
    void writeAsset(std::string_view name, std::string_view content);

private:
    std::string ownAssetFolder() const { return path() + "own-assets/"; }

    base::TemporaryFolder folder_;
    base::ManualClock clock_;
    base::SeededChance chance_;
    std::shared_ptr<ScriptedPeer> peer_ = std::make_shared<ScriptedPeer>();
    std::vector<std::string> playedEffects_;
};

}  // namespace support
