#pragma once

#include <algorithm>
#include <array>
#include <list>
#include <string>

#include "service/api/user_document.h"
#include "support/online_game.h"

namespace support {

/// Names and chat lines that other people could send to break a layout or a format string.
inline const std::array<std::string, 5> kAwkwardTexts{std::string(110, 'W'), "🀄😀 恭喜發財 🎉🎉🎉",
                                                      "100%s %n%d %", "one\ntwo\r\nthree\n\nfour",
                                                      "bad \xff\xc3 bytes \xe4\xb8"};

/// Whether the text is shown, and everywhere inside its label's box. A single line may be higher.
inline bool showsInsideItsBox(Stage& stage, std::string_view text) {
    stage.capture();
    const auto labels = stage.labels(text);
    return !labels.empty() && std::ranges::all_of(labels, [](const engine::Label* label) {
        const engine::TextLayout& layout = label->layout();
        const auto [width, height] = label->contentSize();
        return layout.size.width <= width && (layout.lines.size() == 1 || layout.size.height <= height);
    });
}

/// Other people with accounts of their own, and what they have to do with the user, who is logged in.
class Acquaintances {
public:
    explicit Acquaintances(OnlineGame& game) : game_(game) {}

    RemotePlayer& stranger(const std::string& name, service::Chips chips = 3000) {
        RemotePlayer& person = people_.emplace_back(game_.services(), name, chips);
        const int avatar = static_cast<int>(people_.size() * 11 % 70);
        person.post("users", service::portraitDocument({.name = name, .avatarIndex = avatar})
                                 .add("occupation", "")
                                 .add("balance", chips));
        return person;
    }

    /// One who has asked to be the user's friend.
    RemotePlayer& asker(const std::string& name) {
        RemotePlayer& person = stranger(name);
        person.askFriendship(game_.userId());
        return person;
    }

    /// One who sits at that table.
    RemotePlayer& seated(const std::string& name, service::TableId table, int position) {
        RemotePlayer& person = stranger(name);
        person.sit(table, position);
        return person;
    }

private:
    OnlineGame& game_;
    std::list<RemotePlayer> people_;
};

}  // namespace support
