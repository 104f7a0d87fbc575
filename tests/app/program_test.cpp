// The kestrel program refuses bad starts with one plain line and a non-zero exit.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/data_folder.h"

namespace {
// Runs the real program through the shell and judges it by its exit code and what it wrote to
// standard error. RunProgram gathers both into an Outcome, and the tests compare that with what
// each set of arguments should give.
struct Outcome {
    int Code = -1;
    std::string Error;
};

Outcome RunProgram(const std::string& arguments) {
    // The process id in the name keeps test processes running side by side from sharing a file.
    const auto errorFile = std::filesystem::temp_directory_path() / ("kestrel-program-" + std::to_string(getpid()));
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=3.0 ") +
                                KESTREL_PROGRAM + " " + arguments + " >/dev/null 2>" + errorFile.string() +
                                " </dev/null";
    const int status = std::system(command.c_str());
    Outcome outcome;
    // std::system returns a wait status, not the exit code, so it has to be unpacked; anything but
    // a normal exit becomes -1.
    outcome.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errorFile);
    outcome.Error.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(errorFile);
    return outcome;
}

// Counts newline characters, so a message without a final newline counts as 0 lines.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
}  // namespace

TEST(Program, BadStartsEndWithOnePlainLine) {
    const auto blocker = std::filesystem::temp_directory_path() / ("kestrel-not-a-folder-" + std::to_string(getpid()));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // program starts.
    std::ofstream(blocker) << "a file where the data folder should go";
    const auto busy = std::filesystem::temp_directory_path() / ("kestrel-busy-" + std::to_string(getpid()));
    // Must stay open through the loop: the "another game" case depends on this process holding the
    // folder.
    auto held = engine::DataFolder::Open(busy);

    struct Case {
        std::string Arguments, Says;
    };
    const std::vector<Case> cases = {
        {"--no-such-option", "--no-such-option"},
        {"--size 12", "--size"},
        {"--publisher loud", "--publisher"},
        {"--data-dir " + (blocker / "inside").string(), "data folder"},
        {"--data-dir " + busy.string(), "another game"},
        {"--data-dir " + busy.string() + "-scene --scene Nowhere", "Nowhere"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunProgram(c.Arguments);
        EXPECT_NE(outcome.Code, 0) << c.Arguments;
        EXPECT_EQ(Lines(outcome.Error), 1) << c.Arguments << ": " << outcome.Error;
        EXPECT_NE(outcome.Error.find(c.Says), std::string::npos) << c.Arguments << ": " << outcome.Error;
    }
    // Lets go of the folder before it is deleted.
    held.reset();
    std::filesystem::remove(blocker);
    std::filesystem::remove_all(busy);
    std::filesystem::remove_all(busy.string() + "-scene");
}

TEST(Program, HelpAndVersionSucceed) {
    EXPECT_EQ(RunProgram("--help").Code, 0);
    EXPECT_EQ(RunProgram("--version").Code, 0);
}
