#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/payment_manager.h"

namespace sanvoria {

/// Has the installed Java virtual machine load libsanvoria.so, and fails the test if the machine, which
/// checks every JNI call, has anything to say.
class LoadedLibrary : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a step of `ZBPaymentManager.java` and returns its answer.
    static std::string java(const char* step);

    /// The library's own facade.
    static PaymentManager& facade();

    static std::vector<std::string> exportedNames();
};

std::vector<std::string> linesOf(const std::string& text);

}  // namespace sanvoria
