/*
 * Converts between JSON and the accounts' types: a portrait is read from arguments and written
 * back under the same four names, and a user is written field by field as far as the viewer may
 * see him.
 */
#include "service/api/user_document.h"

#include "base/time_stamp.h"
#include "rules/house_rules.h"

namespace service {
namespace {

constexpr Bounds kNameBytes{0, poker::kMostNameBytes};
constexpr Bounds kAvatarModes{0, 1};
constexpr Bounds kUrlBytes{0, 1000};

base::JsonObject statusDocument(const Status& status) {
    return base::JsonObject()
        .add("chinese_poker_game_id", status.table)
        .add("health_checked_at", base::formatTimeStamp(status.seenAt))
        .add("status", status.availability);
}

}  // namespace

Portrait readPortrait(const Arguments& arguments) {
    return {.name = arguments.text("name", kNameBytes),
            .avatarIndex = arguments.int32("avatar_index", kAvatars),
            .avatarMode = arguments.int32("avatar_mode", kAvatarModes),
            .pictureUrl = arguments.text("picture_url", kUrlBytes)};
}

base::JsonObject portraitDocument(const Portrait& portrait) {
    return base::JsonObject()
        .add("name", portrait.name)
        .add("avatar_index", portrait.avatarIndex)
        .add("avatar_mode", portrait.avatarMode)
        .add("picture_url", portrait.pictureUrl);
}

base::JsonObject userDocument(const User& user, const Status& status, UserId viewer) {
    base::JsonObject document;
    forEachField(
        [&](std::string_view name, Audience audience, const auto& field) {
            // Leaves only this one field out; the walk goes on with the next.
            if (audience == Audience::Owner && viewer != user.id) return;
            // The fields differ in type, so `createdAt` is recognised by its address, which works
            // only while `forEachField` passes the user's own members and not copies. Both
            // branches are compiled for every field, so `add` must accept each type.
            if (static_cast<const void*>(&field) ==
                &user.createdAt) {  // A moment, which the protocol writes out.
                document.add(name, base::formatTimeStamp(user.createdAt));
            } else {
                document.add(name, field);
            }
        },
        user);
    return document.add("status", statusDocument(status));
}

}  // namespace service
