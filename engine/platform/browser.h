#pragma once
// Opens a web address in the user's browser. Only http and https addresses are opened, and never
// through a shell: the opener is started with the address as its one argument, so nothing in the
// address is interpreted.

#include <string_view>

namespace engine {

/// True when `address` is an http or https address without blanks or control characters.
bool IsBrowsableAddress(std::string_view address);

/// Starts the desktop's opener (xdg-open) on the address without waiting for it. False when the
/// address is refused or the opener could not be started. `opener` is for tests.
bool OpenInBrowser(std::string_view address, const char* opener = "xdg-open");

}  // namespace engine
