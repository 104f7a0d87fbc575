/*
 * Sends each log line to standard error, an optional file and the registered listeners, in that
 * order. All functions work on one shared state, built on first use, so no setup call is needed.
 * Write does the filtering and delivery, and ErrorFolded sits on top of it to collapse runs of the
 * same error. The loggers and the state take no locks.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

namespace engine::log {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    Level minimum = Level::Info;
    bool consoleOn = true;
    Level consoleMinimum = Level::Info;
    std::map<int, Listener> listeners;
    int nextListener = 1;
    std::string foldedText;
    int foldedRepeats = 0;
    bool writing = false;
};

LogState& State() {
    static LogState state;
    if (!state.console) {
        state.console = spdlog::stderr_color_st("kestrel");
        state.console->set_pattern("%^%l%$ %v");
        state.console->set_level(spdlog::level::trace);
    }
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view text) {
    auto& state = State();
    // This minimum applies to every destination, while the console's own minimum below only
    // affects standard error.
    if (level < state.minimum) return;
    if (state.consoleOn && level >= state.consoleMinimum) state.console->log(ToSpd(level), "{}", text);
    if (state.file) {
        state.file->log(ToSpd(level), "{}", text);
        // Warnings and errors reach the disk at once, so they survive a crash soon after; plain
        // info lines may wait in the buffer.
        if (level >= Level::Warning) state.file->flush();
    }
    // The nested line has already gone to the console and the file by now; only the listeners are
    // skipped.
    if (state.writing) return;  // a listener that logs would recurse
    struct Writing {
        bool& flag;
        ~Writing() { flag = false; }  // also when a listener throws, or no line would reach listeners again
    } writing{state.writing};
    state.writing = true;
    // Walk a copy: a listener may remove itself.
    auto listeners = state.listeners;
    // Runs in order of registration. Because of the copy, a listener removed by an earlier one
    // still gets this line, and one added now starts with the next.
    for (auto& [id, listener] : listeners) listener(level, text);
}

bool OpenFile(const std::string& path) {
    auto& state = State();
    try {
        state.file = spdlog::basic_logger_st("kestrel-file-" + path, path);
        state.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        state.file->set_level(spdlog::level::trace);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        state.file.reset();
        return false;
    }
}

void CloseFile() {
    auto& state = State();
    if (!state.file) return;
    state.file->flush();
    // spdlog refuses a second logger with a registered name, so the name must be dropped before
    // the same path can be opened again.
    spdlog::drop(state.file->name());
    state.file.reset();
}

void SetMinimumLevel(Level level) { State().minimum = level; }
void SetConsole(bool on) { State().consoleOn = on; }
void SetConsoleLevel(Level level) { State().consoleMinimum = level; }

int AddListener(Listener listener) {
    auto& state = State();
    int id = state.nextListener++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) { State().listeners.erase(id); }

void FlushFolded() {
    auto& state = State();
    if (state.foldedRepeats > 0)
        Write(Level::Error, fmt::format("(the last error repeated {} more times)", state.foldedRepeats));
    state.foldedRepeats = 0;
    state.foldedText.clear();
}

void ErrorFolded(const std::string& text) {
    auto& state = State();
    if (text == state.foldedText) {
        ++state.foldedRepeats;
        return;
    }
    // Must come before the new text is stored, because it clears foldedText. The errors A, A, A, B
    // write A, then "repeated 2 more times", then B. Lines logged directly through Write do not
    // end a run.
    FlushFolded();
    state.foldedText = text;
    Write(Level::Error, text);
}

}  // namespace engine::log
