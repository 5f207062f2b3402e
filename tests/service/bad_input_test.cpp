/*
 * Posts malformed requests to the paths of the service and checks that they are refused with the
 * right status. kPaths drives the tests: a path's needsToken decides whether a bad token must give
 * 401, and its members are spoiled one at a time to get 422. Paths and tables that do not exist
 * give 404, and bodies that are no JSON object give 400. The requests of expectRefusal carry Ann's
 * valid token, so that her sign-in is not what gets refused.
 */
#include "base/format.h"
#include "rules/table_scheme.h"
#include "service/fixture.h"

namespace service {
namespace {

struct Path {
    std::string name;
    // A path without members here is left out of the test of wrong values, but still takes part in
    // those of tokens and of broken bodies.
    std::vector<std::string> members;  ///< Those that it cannot do without.
    bool needsToken = true;
};

const Path kPaths[] = {
    {"sign-up",
     {"key", "password", "name", "occupation", "avatar_index", "avatar_mode", "picture_url", "balance"},
     false},
    {"log-in", {"key", "password", "email"}, false},
    {"users", {"name", "occupation", "avatar_index", "avatar_mode", "picture_url", "balance"}},
    {"users/1001"},
    {"users/robot"},
    {"users/delete"},
    {"users/add-chips", {"amount"}},
    {"statuses", {"game_id"}},
    {"social-account", {"provider", "provider_user_id"}},
    {"update-social-account-token", {"provider", "provider_user_id"}},
    {"bags", {"unlocked_avatar_indices"}},
    {"bags/get"},
    {"add-facebook-friends"},
    {"friends"},
    {"friends/friends"},
    {"friends/requests"},
    {"friends/leaderboard"},
    {"friends/request", {"to_user_id"}},
    {"friends/accept", {"from_user_id"}},
    {"friends/reject", {"from_user_id"}},
    {"messages", {"game_id"}},
    {"chinese-poker-games/get-time"},
    {"chinese-poker-games/get-id", {"table_scheme_id", "except_game_id", "except_game_ids"}},
    {"chinese-poker-games/index", {"table_scheme_id"}},
    {"chinese-poker-games/enter", {"game_id"}},
    {"chinese-poker-games/get-game", {"game_id"}},
    {"chinese-poker-games/get", {"game_id", "state", "timeout", "updated_at"}},
    {"chinese-poker-games/sit", {"game_id", "position"}},
    {"chinese-poker-games/adjust-balance", {"game_id", "balance"}},
    {"chinese-poker-games/confirm-bet", {"game_id", "bet"}},
    {"chinese-poker-games/set-up-cards", {"game_id", "declare_natural_type", "cards"}},
    {"chinese-poker-games/settle-amount", {"game_id"}},
    {"chinese-poker-games/quit", {"game_id"}},
    {"chinese-poker-games/send-message", {"game_id", "message"}},
    {"leaderboard", {"game_id", "table_scheme_id"}, false},
    {"score", {"password"}, false},
    {"deleteScores", {"password", "player_signature"}, false},
    {"coupon", {"code"}, false},
};

class BadInput : public ServiceTest {
protected:
    void expectRefusal(const std::string& path, const std::string& body, int status) {
        const Answer answer = services.post(path, body, ann.token());
        // The body is cut to 60 characters in the message, as some run to thousands.
        EXPECT_EQ(answer.status, status) << path << ' ' << body.substr(0, 60);
        EXPECT_TRUE(answer["error"].isString());
    }

    RemotePlayer ann{services};
};

TEST_F(BadInput, NoTokenOrAMadeUpOne) {
    for (const Path& path : kPaths) {
        // The second token is Ann's real one with a character added, so it is well formed almost
        // to the end.
        for (const std::string& token : {std::string(), ann.token() + '0'}) {
            // Compares two truths, so it works both ways: a path that needs a token must answer
            // 401, and one that needs none may answer the empty body with anything but 401.
            EXPECT_EQ(services.post(path.name, "", token).status == 401, path.needsToken) << path.name;
        }
    }
}

TEST_F(BadInput, UnknownPathsAndTables) {
    for (const char* path :
         {"", "nothing", "users/", "users/7x", "users/99999999999", "users/4711", "bags/1", "../v1/users"}) {
        expectRefusal(path, "", 404);
    }
    expectRefusal("chinese-poker-games/enter", R"({"game_id":4711})", 404);
}

TEST_F(BadInput, BodiesThatAreNoJsonObject) {
    for (const Path& path : kPaths) {
        // An object that breaks off, valid JSON of the wrong kind, and 16,000 nested arrays that
        // never close, which a parser must give up on without running out of stack.
        for (const std::string& body :
             {std::string("{\"a\":"), std::string("[]"), std::string(16'000, '[')}) {
            expectRefusal(path.name, body, 400);
        }
    }
}

TEST_F(BadInput, MembersOfTheWrongTypeOrSize) {
    // Good for every path, unless a bad member comes before it: the first of two counts.
    ann.findTable();
    ann.findTable(1);
    // One body serves all the paths, so it holds members that a given path has no use for.
    const std::string good = support::signUpBody("Ann")
                                 .add("game_id", 2)
                                 .add("table_scheme_id", 0)
                                 .add("position", 0)
                                 .add("state", 3)
                                 .add("timeout", 6)
                                 .add("declare_natural_type", 0)
                                 .add("cards", std::vector{1})
                                 .add("provider", "apple")
                                 .add("provider_user_id", "1")
                                 .add("player_signature", "1_")
                                 .add("message", "Hi")
                                 .text();
    // Each value has to be wrong for numbers, texts and lists alike, since it is tried on every
    // member. The integer has 20 digits and exceeds 64 bits, the list holds a text where numbers
    // belong, and the last three are texts with a NUL, with a byte that is not UTF-8, and with
    // 1001 characters.
    const std::string badValues[] = {"null",
                                     "true",
                                     "1.5",
                                     "99999999999999999999",
                                     "{}",
                                     "[\"1\"]",
                                     "\"\\u0000\"",
                                     "\"\xff\"",
                                     '"' + std::string(1001, 'x') + '"'};
    for (const Path& path : kPaths) {
        for (const std::string& member : path.members) {
            for (const std::string& value : badValues) {
                // Puts the bad member in front and drops the opening brace of the good body: for
                // "bet" and null this gives {"bet":null,"key":... and so on. The rest of the body
                // stays good, so the 422 comes from this one member.
                expectRefusal(path.name, "{\"" + member + "\":" + value + ',' + good.substr(1), 422);
            }
        }
    }
    // The nearest values on either side of the range, and 2 to the power of 32, which would turn
    // into the valid scheme 0 if it were cut to 32 bits.
    for (const std::string& scheme :
         {std::string("-1"), std::to_string(poker::TableScheme::kCount), std::string("4294967296")}) {
        expectRefusal("chinese-poker-games/get-id", "{\"table_scheme_id\":" + scheme + '}', 422);
    }
    // Here the scheme is fine and game_id is one too high; the next request has a good game_id and
    // the first scheme past kCityCount, a bound of this path's own.
    expectRefusal("leaderboard", R"({"game_id":3,"table_scheme_id":0})", 422);
    expectRefusal("leaderboard",
                  base::format(R"({"game_id":2,"table_scheme_id":%d})", poker::TableScheme::kCityCount), 422);
}

}  // namespace
}  // namespace service
