#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/remote_player.h"
#include "support/sandbox.h"

namespace service {

using base::JsonObject;
using support::RemotePlayer;
using support::seatAt;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = support::LocalServices::Answer;

/// That member of every element of a list.
inline std::vector<std::int64_t> numbersOf(base::Json list, std::string_view member) {
    std::vector<std::int64_t> numbers;
    for (const base::Json element : list.elements()) numbers.push_back(element[member].asInt64(-1));
    return numbers;
}

class ServiceTest : public testing::Test {
protected:
    void pass(double seconds) {
        sandbox.clock().advance(seconds);
        services.step();
    }

    support::Sandbox sandbox;
    support::LocalServices services;
};

}  // namespace service
