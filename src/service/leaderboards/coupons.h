#pragma once

#include <cstddef>
#include <string>

#include "service/accounts/user.h"
#include "service/storage/database.h"

namespace service {

/// The codes of the operator's "coupons.json", an object such as {"WELCOME": 5000}. The file may be missing,
/// and may be edited while the service runs.
class Coupons {
public:
    /// A longer file, or one that is not a regular file, holds no codes.
    static constexpr std::size_t kMostBytes = 1 << 20;

    /// Guessed over many addresses, a short code is found however each address is held back.
    static constexpr std::size_t kShortestSafeCode = 12;

    /// Warns of the codes in the file that are shorter than `kShortestSafeCode`.
    Coupons(Database& database, const std::string& dataFolder);

    /// What the code is worth. Refuses one that is unknown or has been redeemed.
    Chips redeem(const std::string& code);

private:
    Chips worthOf(const std::string& code) const;

    Database& database_;
    std::string path_;
};

}  // namespace service
