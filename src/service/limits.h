#pragma once

#include <cstddef>
#include <cstdint>

// Every limit that the service sets on its callers, each under one name, so that the code, the read-me and
// the protocol are held to the same figures.

namespace service {

/// How much one address may do: `allowed` attempts within any `windowSeconds`. The first attempt beyond that
/// makes the address wait `firstWaitSeconds`, and each one after a wait doubles it, up to
/// `longestWaitSeconds`.
struct AddressLimit {
    int allowed;
    double windowSeconds;
    double firstWaitSeconds;
    double longestWaitSeconds;
};

// Connections.

/// For a new connection's TLS handshake and first request.
inline constexpr double kGreetingSeconds = 5;
/// For the next request on a connection that is kept alive: longer than a player thinks or a long-poll is
/// held, so that his next action needs no new handshake.
inline constexpr double kIdleSeconds = 150;
/// For an answer to be taken.
inline constexpr double kAnswerSeconds = 30;
/// Enough for a house of players behind one router. A held long-poll counts as well.
inline constexpr std::size_t kConnectionsPerAddress = 32;
/// The largest request body, in bytes.
inline constexpr std::uint64_t kLargestBody = 16 * 1024;

// Long-polls.

/// The longest that a long-poll may ask to be held.
inline constexpr int kLongestPollSeconds = 100;
/// The polls that one account may have held at once: a client needs one, a few spare cover its reconnecting.
/// A further one answers the account's oldest at once.
inline constexpr std::size_t kPollsPerAccount = 4;

// What each address may attempt. An IPv6 address is counted by its first `kIpv6PrefixBits`, which one
// household or one server is usually given whole.

inline constexpr int kIpv6PrefixBits = 64;

/// A player who mistypes waits seconds; one who guesses is soon down to a few tries an hour. Only a password
/// that has been hashed and found wrong counts.
inline constexpr AddressLimit kFailedLogIns{
    .allowed = 5, .windowSeconds = 60, .firstWaitSeconds = 5, .longestWaitSeconds = 15 * 60};
/// Each account brings free chips, and a row that stays.
inline constexpr AddressLimit kSignUps{
    .allowed = 10, .windowSeconds = 60, .firstWaitSeconds = 60, .longestWaitSeconds = 60 * 60};
/// A game ends in two posts, and friends behind one address seldom finish more than a few games a minute.
inline constexpr AddressLimit kScorePosts{
    .allowed = 20, .windowSeconds = 60, .firstWaitSeconds = 60, .longestWaitSeconds = 60 * 60};
/// Like failed log-ins: one who mistypes a coupon code waits seconds, and one who guesses codes of eight
/// letters is soon down to a few tries an hour. A code that is redeemed does not count.
inline constexpr AddressLimit kWrongCouponCodes{
    .allowed = 5, .windowSeconds = 60, .firstWaitSeconds = 5, .longestWaitSeconds = 15 * 60};
/// Somebody who moves on to the next table opens one now and then; a new one is empty, and kept a while.
/// Counted for each account, since a whole crowd of friends may come from one address.
inline constexpr AddressLimit kTableOpenings{
    .allowed = 10, .windowSeconds = 60, .firstWaitSeconds = 60, .longestWaitSeconds = 60 * 60};

/// Each limit above on what an address or an account may attempt, named as the read-me and the protocol
/// name it. Every `AddressLimit` belongs here, so that the documents are held to it.
struct NamedLimit {
    const char* what;
    const AddressLimit& limit;
};
inline constexpr NamedLimit kAttemptLimits[] = {
    {"failed log-ins", kFailedLogIns},         {"sign-ups", kSignUps},         {"score posts", kScorePosts},
    {"wrong coupon codes", kWrongCouponCodes}, {"new tables", kTableOpenings},
};

// Tables.

/// The ids of tables that a caller may ask not to be sent to: more than a player moves on through in a
/// session, and within the largest body.
inline constexpr std::size_t kMostExceptedTables = 1000;

/// The passwords of one address that may wait for the hasher at once, beyond the one being hashed.
inline constexpr std::size_t kWaitingHashesPerAddress = 15;

// The log.

/// A refusal is logged once a minute for each address and reason.
inline constexpr double kRefusalLogSeconds = 60;

}  // namespace service
