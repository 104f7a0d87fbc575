/*
 * Checks which addresses may be handed to the browser and how the opener program is started.
 * OpenInBrowser takes the opener's path as its second argument, so the tests can run a script of
 * their own in place of a real browser.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/browser.h"

namespace fs = std::filesystem;

TEST(PlatformBrowser, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* Address;
        bool Opened;
    };
    // The scheme is matched without regard to case, something must follow it, and a space or a
    // line break anywhere refuses the address.
    const Case cases[] = {
        {"https://example.org/offer?id=3", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"ftp://example.org/file", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm", false},
        {"example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsBrowsableAddress(c.Address), c.Opened) << c.Address;
}

// The opener gets the address as one argument, untouched: a stand-in opener writes what it got.
TEST(PlatformBrowser, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    fs::path dir = fs::temp_directory_path() / ("kestrel-browser-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path opener = dir / "opener", out = dir / "out";
    // The script writes to a temporary name and then renames it, so the file the test waits for is
    // complete once it exists.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << out.string() << ".tmp\" && mv \""
                          << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    fs::permissions(opener, fs::perms::owner_all);

    engine::log::SetConsole(false);
    EXPECT_FALSE(engine::OpenInBrowser("file:///etc/passwd", opener.c_str()));
    engine::log::SetConsole(true);
    const char* address = "https://example.org/?q=$(touch${IFS}pwned)&x=`id`;echo|cat";
    ASSERT_TRUE(engine::OpenInBrowser(address, opener.c_str()));
    // The opener runs as a process of its own and may finish after the call returns, so the test
    // waits up to about 5 s for its output.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream got;
    got << std::ifstream(out).rdbuf();
    EXPECT_EQ(got.str(), std::string("1|") + address);
    // A shell would have expanded the address and created this file in the working folder.
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(dir);
}

TEST(PlatformBrowser, MissingOpenerIsAFailureNotACrash) {
    engine::log::SetConsole(false);
    EXPECT_FALSE(engine::OpenInBrowser("https://example.org", "/nonexistent/opener"));
    engine::log::SetConsole(true);
}
