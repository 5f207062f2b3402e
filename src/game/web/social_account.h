#pragma once

#include <string>

namespace sanvoria {

/// The outcome of a social log-in. It is read from the platform once, so that every attempt to link it sends
/// the same values.
struct SocialAccount {
    static SocialAccount facebook();
    static SocialAccount apple();

    /// One attempt to link it to the user: `WebPlayerManager::ON_SOCIAL_ACCOUNT_ASSOCIATED`.
    void associate() const;

    std::string provider;
    std::string userId;
    std::string accessToken;
    /// The user's own, with which he logs in to the linked account.
    std::string password;
};

}  // namespace sanvoria
