#include "game/platform/java/configuration_table.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "base/build_settings.h"
#include "base/instance.h"

namespace sanvoria::java {
namespace {

using namespace base::settings;

std::string piece(std::string_view key, std::size_t start, std::size_t length = std::string_view::npos) {
    return std::string(key.substr(std::min(start, key.size()), length));
}

std::string adIdentifier(char separator, std::string_view number) {
    return std::string(kAdIdentifierPrefix).append(kAdPublisher).append(1, separator).append(number);
}

std::string adUnit(std::string_view number) {
    return adIdentifier('/', number);
}

}  // namespace

ConfigurationTable& ConfigurationTable::getInstance() {
    return base::instance<ConfigurationTable>();
}

void ConfigurationTable::fill() {
    const auto set = [this](std::initializer_list<int> keys, std::string_view value) {
        for (const int key : keys) configurationValues_[key] = value;
    };
    set({0}, piece(kStoreKey1, 0, 78));
    set({1}, piece(kStoreKey1, 78, 219));
    set({2}, piece(kStoreKey1, 78 + 219));
    set({3}, piece(kStoreKey2, 0, 237));
    set({4}, piece(kStoreKey2, 237, 164));
    set({5}, piece(kStoreKey2, 237 + 164));

    set({6}, std::string(kAdPublisherPrefix).append(kAdPublisher));
    set({7}, adIdentifier('~', kAdApplication));
    set({8, 28, 30, 33}, adUnit(kAdUnit1));
    set({9, 10, 14, 22, 34}, adUnit(kAdUnit2));
    set({11, 23, 24}, adUnit(kAdUnit3));
    set({12, 29, 31}, adUnit(kAdUnit4));
    set({13, 32, 36}, adUnit(kAdUnit5));
    set({15, 16, 17, 25, 35}, adUnit(kAdUnit6));
    set({18, 19, 26, 27}, adUnit(kAdUnit7));

    set({20}, kPlatformToken1);
    set({21}, kPlatformToken2);
    set({37}, kPlatformToken3);
    set({38}, kPlatformToken4);
    set({39}, kPlatformToken5);
    set({40}, kPlatformToken6);
    set({41}, kPlatformToken7);
}

std::string ConfigurationTable::valueOf(int key) const {
    const auto found = configurationValues_.find(key);
    return found == configurationValues_.end() ? std::string() : found->second;
}

}  // namespace sanvoria::java
