#pragma once
// The engine's three-level log. Lines go to standard error and, once a data folder is known, to
// kestrel.log. Listeners see every line (the play tests fail on unexpected errors through one).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warn(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes to this file from now on (appending). False when it cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();

/// Lines below this level are dropped before listeners see them. Default: Info.
void SetMinimumLevel(Level level);
/// Standard error is on by default; tests turn it off to keep their output readable.
void SetConsole(bool on);
/// Lines below this level stay off standard error (the log file still gets them). Default: Info.
void SetConsoleLevel(Level level);

using Listener = std::function<void(Level, std::string_view)>;
/// Returns a number for RemoveListener. Listeners must not log (their lines reach no listener); a
/// listener's exception reaches the code that logged, and the next line reaches every listener again.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Logs an error once and folds identical repeats: the count is written when a different line
/// comes or Flush is called. Used at the edges where exceptions are caught every frame.
void ErrorFolded(const std::string& text);
void FlushFolded();

}  // namespace engine::log
