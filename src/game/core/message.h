#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace sanvoria {

/// One line of a table's chat.
struct Message {
    Message(std::int64_t sentAt, std::string name, std::string message)
        : sent_at(sentAt), name(std::move(name)), message(std::move(message)) {}

    bool operator==(const Message&) const = default;

    std::int64_t sent_at;  ///< Seconds since the epoch.
    std::string name;      ///< The sender's.
    std::string message;
};

}  // namespace sanvoria
