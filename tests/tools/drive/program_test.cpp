/*
 * Runs the built program through the shell and judges it by its exit status and by what it wrote
 * to each stream. Every run gets a folder of its own holding the script, so runs share no files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "host/system/files.h"

namespace ombrix::drive {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Outcome {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs the real program on a script, in a folder where that is "test.play".
Outcome Drive(std::string_view arguments, std::string_view script) {
    const sys::TempFolder folder;
    sys::WriteFile(folder.path() / "test.play", sys::AsBytes(script));
    // The arguments are left unquoted so that the shell interprets them: `- <test.play` becomes a
    // redirection of standard input.
    const std::string command =
        fmt::format("cd '{}' && '{}' {} >output 2>errors", folder.path().string(), OMBRIX_DRIVE_PROGRAM, arguments);
    const int result = std::system(command.c_str());

    // The shell creates both files before it starts the program, so they can be read even when
    // nothing was printed.
    const auto read = [&](const char* name) { return std::string(sys::AsText(*sys::ReadFile(folder.path() / name))); };
    // A status of -1 means that there was no normal exit to take a code from, which keeps it apart
    // from the program's own codes.
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, read("output"), read("errors")};
}

TEST(ProgramTest, TheFirstFailureEndsTheRunWithItsLineAndStatusOne) {
    const Outcome run = Drive("test.play", R"(# Comments and empty lines count.
        until open LoginPanel

        print LoginPanel/Panel/BtnLogin
        close BuyPanel
        stats)");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, testing::ContainsRegex("test.play:5: +close BuyPanel\n  BuyPanel is not open"));
    EXPECT_THAT(run.output, HasSubstr("Enter the World"));
    EXPECT_THAT(run.output, Not(HasSubstr("nodes")));
}

TEST(ProgramTest, AMistakeOnTheLastLineFailsBeforeTheFirstPlays) {
    const Outcome run =
        Drive("test.play", "until open LoginPanel\nprint LoginPanel/Panel/BtnLogin\nwait 100\ntpa LoginPanel\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr("test.play:4: tpa LoginPanel\n  there is no command 'tpa'; the nearest are tap"));
    EXPECT_EQ(run.output, "");
}

TEST(ProgramTest, RunsRepeatExactlyFromAFileOrFromStandardInput) {
    constexpr std::string_view kScript = "#! --role veteran\nlogin\nwait 8000\ndump\nstats\n";
    // No role is given here, so it comes from the script's `#!` line; the second run names the
    // same role itself and reads the script from standard input.
    const Outcome first = Drive("test.play", kScript);
    const Outcome second = Drive("--role veteran - <test.play", kScript);
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_THAT(first.output, HasSubstr(R"("name":"MainPanel")"));
    EXPECT_EQ(first.output, second.output);

    // The command line has the last word.
    EXPECT_NE(Drive("--role new test.play", kScript).output, first.output);
}

}  // namespace
}  // namespace ombrix::drive
