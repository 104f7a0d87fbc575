/*
 * Checks an address by its scheme and characters, then spawns the opener with it as a single
 * argument and leaves a detached thread waiting for that process. A true result means the opener
 * started, not that a page was shown.
 */
#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/address.h"

extern char** environ;

namespace engine {

bool IsBrowsableAddress(std::string_view address) {
    auto scheme = AddressScheme(address);
    if (scheme != "http" && scheme != "https") return false;
    if (address.size() <= scheme.size() + 3) return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool OpenInBrowser(std::string_view address, const char* opener) {
    if (!IsBrowsableAddress(address)) {
        log::Warn("not opening {:?}: only http and https addresses go to the browser", std::string(address));
        return false;
    }
    std::string program = opener;
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0) {
        log::Warn("cannot start {}: {}", program, std::strerror(result));
        return false;
    }
    // Reap the opener when it ends, so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so EINTR tries again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
