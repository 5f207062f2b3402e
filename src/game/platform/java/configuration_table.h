#pragma once

#include <map>
#include <string>

namespace sanvoria::java {

/// The build settings that the Java layer reads by number: the store's public keys, the ad network's
/// identifiers and seven tokens. The game itself uses none of them.
class ConfigurationTable {
public:
    static ConfigurationTable& getInstance();

    void fill();

    /// Empty for an unknown key, and before `fill`.
    std::string valueOf(int key) const;

private:
    std::map<int, std::string> configurationValues_;
};

}  // namespace sanvoria::java
