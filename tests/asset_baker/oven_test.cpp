/*
 * Checks when the oven bakes a job again, what it removes and how it fails, with jobs that merely
 * copy a file. What an earlier bake did counts in the next one, so the steps of a test build on
 * each other and their order matters. The last tests cover the running of outside programs.
 */
#include "asset_baker/oven.h"

#include <cstdio>

#include "asset_baker/bakery.h"
#include "asset_baker/process.h"
#include "base/files.h"

namespace asset_baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Oven : public Bakery {
protected:
    // The job keeps its own copies of name and source, since it runs after this call has returned.
    Job copyJob(const std::string& name) {
        const std::string source = root.path() + name;
        writeFile(source, "first " + name);
        return {.name = name, .inputs = {source}, .outputs = {name}, .bake = [=](const std::string& folder) {
                    writeFile(folder + name, readFile(source));
                }};
    }

    Jobs jobs = {copyJob("a"), copyJob("b")};
};

// Each step changes one thing that calls for baking: an input, a recipe, a missing output and last
// the string passed to bake, which concerns both jobs.
TEST_F(Oven, RedoesOnlyWhatChanged) {
    EXPECT_EQ(bake(jobs, baked, "1").baked, 2);
    EXPECT_EQ(bake(jobs, baked, "1").baked, 0);

    writeFile(root.path() + "a", "second a");
    EXPECT_EQ(bake(jobs, baked, "1").baked, 1);
    EXPECT_EQ(readFile(baked + "a"), "second a");

    jobs[1].recipe = "louder";
    EXPECT_EQ(bake(jobs, baked, "1").baked, 1);

    std::remove((baked + "b").c_str());
    EXPECT_EQ(bake(jobs, baked, "1").baked, 1);

    EXPECT_EQ(bake(jobs, baked, "2").baked, 2);
}

TEST_F(Oven, RemovesItsOwnStaleOutputsOnly) {
    bake(jobs, baked, "1");
    // No job made this file, so it has to outlive the cleaning that takes "b".
    writeFile(baked + "notes", "mine");
    jobs.pop_back();
    bake(jobs, baked, "1");
    EXPECT_TRUE(base::readFile(baked + "a"));
    EXPECT_FALSE(base::readFile(baked + "b"));
    EXPECT_TRUE(base::readFile(baked + "notes"));
}

TEST_F(Oven, AFailedJobKeepsItsOldOutputAndIsTriedAgain) {
    bake(jobs, baked, "1");
    // Succeeds without writing its output, which the oven has to notice by itself. The new string
    // "2" makes both jobs run, and only "b" counts as baked.
    jobs[0].bake = [](const std::string&) {};
    const BakeReport report = bake(jobs, baked, "2");
    EXPECT_EQ(report.baked, 1);
    EXPECT_THAT(report.errors, ElementsAre("a: did not make a"));
    EXPECT_EQ(readFile(baked + "a"), "first a");
    // Nothing has changed since, yet the job runs and fails again: a failure is not remembered as
    // done.
    EXPECT_EQ(bake(jobs, baked, "2").errors, report.errors);
}

TEST_F(Oven, RefusesTwoMakersOfOneFile) {
    jobs[1].outputs = {"a"};
    EXPECT_THAT([&] { bake(jobs, baked, "1"); }, ThrowsMessage<BakeError>("b: another job also makes a"));
}

TEST_F(Oven, ProgramsGetTheirArgumentsUnchangedAndReportFailure) {
    // A shell would expand $HOME and the star and split the name at the semicolon; here touch has
    // to make a file of exactly this name.
    const std::string odd = root.path() + "$HOME; *";
    runProgram({"touch", odd});
    EXPECT_TRUE(base::readFile(odd));
    EXPECT_THAT(
        [] {
            runProgram({"cat", "/no/such/file"});
        },
        ThrowsMessage<BakeError>(HasSubstr("/no/such/file")));
    EXPECT_THAT([] { runProgram({"no-such-tool"}); },
                ThrowsMessage<BakeError>(HasSubstr("cannot run no-such-tool")));
}

}  // namespace
}  // namespace asset_baker
