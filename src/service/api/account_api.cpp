#include "service/api/account_api.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <memory>

#include "base/build_settings.h"
#include "service/api/user_document.h"
#include "service/limits.h"

namespace service {
namespace {

constexpr Bounds kOccupationBytes{0, 120};
constexpr Bounds kNewPasswordBytes{1, kSecretBytes.most};
constexpr Bounds kIdentityBytes{1, 128};

void checkApiKey(const Call& call) {
    require(secretsMatch(call.text("key", kSecretBytes), base::settings::kWebApiKey), Fault::Forbidden,
            "wrong API key");
}

User readWish(const Call& call) {
    return {.portrait = readPortrait(call),
            .occupation = call.text("occupation", kOccupationBytes),
            .balance = call.int64("balance", kChipAmounts)};
}

Provider readProvider(const Call& call) {
    const std::string name = call.text("provider", kIdentityBytes);
    require(name == "facebook" || name == "apple", Fault::Invalid, "unknown provider");
    return name == "facebook" ? Provider::Facebook : Provider::Apple;
}

/// Other people's clients make a file name of it, hence the few characters allowed.
std::string readIdentity(const Call& call) {
    std::string identity = call.text("provider_user_id", kIdentityBytes);
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    require(std::ranges::all_of(identity, isPlain), Fault::Invalid, "provider_user_id: unexpected character");
    return identity;
}

/// Runs `slow` through `offload`, and replies with what `answer` makes of its result.
template <class Slow, class Answer>
void replyAfter(const Offload& offload, const Reply& reply, Slow slow, Answer answer) {
    const auto task = std::make_shared<std::packaged_task<decltype(slow())()>>(std::move(slow));
    const auto result = task->get_future().share();
    offload([task] { (*task)(); }, [=] { replyWith(reply, [&] { return answer(result.get()); }); });
}

}  // namespace

AccountApi::AccountApi(Accounts& accounts, const CardRoom& room, const Presence& presence, HashCost hashCost,
                       Offload offload)
    : accounts_(accounts),
      room_(room),
      presence_(presence),
      hashCost_(hashCost),
      hashTurns_(std::move(offload), kWaitingHashesPerAddress, hashCost.atOnce),
      failedLogIns_(kFailedLogIns),
      signUps_(kSignUps) {}

void AccountApi::addRoutes(Router& router) {
    using enum Access;
    router.deferred("sign-up", Anyone, std::bind_front(&AccountApi::signUp, this));
    router.deferred("log-in", Anyone, std::bind_front(&AccountApi::logIn, this));

    router.query("users/#", Members, [this](const Call& call) { return show(call.pathId, call.caller); });
    router.query("users/robot", Members, [this](const Call& call) { return show(kRobotId, call.caller); });
    // What the caller's seats may lose stays his until the deal is scored, and the answer says how much. That
    // floor keeps a balance from going down, never brings it up.
    router.query("users", Members, [this](const Call& call) {
        const Chips atStake = room_.chipsAtStake(call.caller);
        accounts_.update(call.caller, readWish(call), std::min(atStake, accounts_.get(call.caller).balance));
        base::JsonObject user = show(call.caller, call.caller);
        if (atStake > 0) user.add("chips_at_stake", atStake);
        return user;
    });
    router.query("users/add-chips", Members, [this](const Call& call) {
        const Chips amount = call.int64("amount", {1, std::numeric_limits<Chips>::max()});
        accounts_.pay({{call.caller, amount}});
        return show(call.caller, call.caller);
    });
    // Cards that are out are played and charged first: the account goes for good after their scoring.
    router.command("users/delete", Members, [this](const Call& call) {
        if (room_.holdsCards(call.caller)) return accounts_.retire(call.caller);
        accounts_.remove(call.caller);
    });

    // Like every request it shows that the caller is there; where he sits, the tables know better.
    router.command("statuses", Members, [](const Call& call) { call.int32("game_id"); });

    // A provider's access token cannot be verified here, so it opens no account and is not kept.
    router.query("social-account", Members, [this](const Call& call) {
        accounts_.link(call.caller, readProvider(call), readIdentity(call));
        return show(call.caller, call.caller);
    });
    router.command("update-social-account-token", Members, [this](const Call& call) {
        const User user = accounts_.get(call.caller);
        const std::string& linked = readProvider(call) == Provider::Facebook ? user.facebookId : user.appleId;
        require(linked == readIdentity(call), Fault::NotFound, "not linked to this account");
    });

    router.query("bags/get", Members, [this](const Call& call) {
        return base::JsonObject().add("unlocked_avatar_indices", accounts_.unlockedAvatars(call.caller));
    });
    router.command("bags", Members, [this](const Call& call) {
        accounts_.setUnlockedAvatars(call.caller, call.int32s("unlocked_avatar_indices", kAvatars));
    });
}

Offload AccountApi::hasherFor(const std::string& address, std::function<bool()> begin) {
    return [this, address, begin = std::move(begin)](std::function<void()> work, std::function<void()> done) {
        hashTurns_.enqueue(address, begin, std::move(work), std::move(done));
    };
}

void AccountApi::signUp(const Call& call, const Reply& reply) {
    checkApiKey(call);
    const User wish = readWish(call);
    const std::string password = call.text("password", kNewPasswordBytes);
    signUps_.admitOrRefuse(call.peer, "sign-ups");
    replyAfter(
        hasherFor(call.peer), reply, [password, cost = hashCost_] { return hashPassword(password, cost); },
        [this, wish](const std::string& hash) {
            const UserId id = accounts_.create(wish, hash).id;
            return show(id, id);
        });
}

/// Only a password that has been hashed and found wrong counts as a failure, so that a household's correct
/// log-ins at once are all let in; a flood waits in its address's queue, and is refused there once its first
/// wrong passwords have been counted.
void AccountApi::logIn(const Call& call, const Reply& reply) {
    constexpr const char* kNoEntry = "wrong e-mail or password";
    constexpr const char* kFailures = "failed log-ins";
    checkApiKey(call);
    const std::string password = call.text("password", kSecretBytes);
    const auto account =
        call.has("email") ? accounts_.credentialsOf(call.text("email", kSecretBytes)) : std::nullopt;
    failedLogIns_.checkOrRefuse(call.peer, kFailures);
    if (!account) {
        failedLogIns_.count(call.peer);
        throw Refusal(Fault::Unauthorised, kNoEntry);
    }
    const auto isStillAllowed = [this, peer = call.peer, reply] {
        try {
            failedLogIns_.checkOrRefuse(peer, kFailures);
            return true;
        } catch (const Refusal& refusal) {
            reply(Response::to(refusal));
            return false;
        }
    };
    replyAfter(
        hasherFor(call.peer, isStillAllowed), reply,
        [password, hash = account->passwordHash] { return passwordMatches(password, hash); },
        [this, id = account->user, peer = call.peer](bool matches) {
            if (!matches) failedLogIns_.count(peer);
            // The account may have been deleted meanwhile.
            require(matches && accounts_.find(id), Fault::Unauthorised, kNoEntry);
            return base::JsonObject().add("token", accounts_.issueToken(id));
        });
}

base::JsonObject AccountApi::show(UserId id, UserId viewer) {
    return userDocument(id == kRobotId ? robotUser() : accounts_.get(id), presence_.statusOf(id), viewer);
}

}  // namespace service
