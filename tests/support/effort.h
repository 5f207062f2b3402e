#pragma once

#include <cstdlib>

namespace support {

/// A number that the environment may raise, to turn a quick test into a long hunt.
inline unsigned numberFromEnvironment(const char* name, unsigned usual) {
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : usual;
}

}  // namespace support
