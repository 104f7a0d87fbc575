/*
 * Turns relative resource paths into files under one root folder and reads them as text or bytes.
 * The root is searched for on first need unless it was set before, then remembered. A single mutex
 * guards the root and the text cache; helpers that expect it to be held already take the state as
 * an argument or work on a root passed in. Text results are cached, while byte results are read
 * from disk on each call.
 */
#include "engine/store/resources.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "engine/base/process_state.h"

namespace engine::resources {

namespace fs = std::filesystem;

namespace {

struct State {
    std::mutex lock;
    fs::path root;
    bool rootKnown = false;
    // Missing paths are cached too: a per-frame load of an absent resource must stay a look-up.
    std::unordered_map<std::string, std::unique_ptr<const std::string>> texts;
};

State& TheState() {
    static State state;
    // The static initialiser runs once, so the reset callback is registered a single time. The
    // reset empties the text cache but keeps the root.
    static const bool registered = [] {
        RegisterProcessState([] {
            std::lock_guard guard(TheState().lock);
            TheState().texts.clear();
        });
        return true;
    }();
    (void)registered;
    return state;
}

/// build/<preset>/bin/kestrel looks in bin/resources, then build/<preset>/resources (the baked and
/// copied resources), then the folder above that.
fs::path FindRootBesideProgram() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec) / "resources";
    fs::path folder = program.parent_path();
    for (int up = 0; up < 3 && !folder.empty(); ++up) {
        fs::path candidate = folder / "resources";
        if (fs::is_directory(candidate, ec)) return candidate;
        // The parent of "/" is "/" itself, so the climb ends there instead of testing the same
        // folder again.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    // With no folder found, the root still gets a definite path, and lookups under it simply find
    // nothing.
    return program.parent_path() / "resources";
}

// The caller must hold the state's lock. It is not recursive, so code already holding it calls
// this rather than Root().
fs::path RootLocked(State& state) {
    if (!state.rootKnown) {
        state.root = FindRootBesideProgram();
        state.rootKnown = true;
    }
    return state.root;
}

/// Relative paths only, and none that climbs out of the folder.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // Whole path parts are compared: "a..b" passes, while "a/../b" is refused even though it would
    // stay inside the root.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::optional<fs::path> FindUnder(const fs::path& root, std::string_view path,
                                  std::initializer_list<std::string_view> extensions) {
    if (!IsSafe(path)) return std::nullopt;
    std::error_code ec;
    fs::path plain = root / fs::path(path);
    if (fs::is_regular_file(plain, ec)) return plain;
    for (auto extension : extensions) {
        fs::path withExtension = plain;
        // Appends to the name rather than replacing an extension, so "Config/a.b" with ".json" is
        // tried as "Config/a.b.json".
        withExtension += extension;
        if (fs::is_regular_file(withExtension, ec)) return withExtension;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty string; nullopt is kept for a file that could not be opened.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

fs::path Root() {
    auto& state = TheState();
    std::lock_guard guard(state.lock);
    return RootLocked(state);
}

void SetRoot(fs::path root) {
    auto& state = TheState();
    std::lock_guard guard(state.lock);
    state.root = std::move(root);
    state.rootKnown = true;
    // Both texts and remembered misses belong to the old root. Clearing them also ends the life of
    // pointers that Text handed out.
    state.texts.clear();
}

std::optional<fs::path> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return FindUnder(Root(), path, extensions);
}

const std::string* Text(std::string_view path) {
    auto& state = TheState();
    std::lock_guard guard(state.lock);
    // The key is the path as written, so "a" and "a.json" are separate entries even when they lead
    // to the same file.
    std::string key(path);
    if (auto it = state.texts.find(key); it != state.texts.end()) return it->second.get();
    std::unique_ptr<const std::string> text;
    // Find would lock the mutex again through Root() and deadlock, hence the direct call to
    // FindUnder. If either step fails, text stays null and is cached as a miss.
    if (auto file = FindUnder(RootLocked(state), path, {".json", ".txt"}))
        if (auto content = ReadFile(*file)) text = std::make_unique<const std::string>(std::move(*content));
    // Callers get a pointer to the heap string, which stays put when the map rehashes. It is valid
    // until SetRoot or the process-state reset clears the cache.
    return state.texts.emplace(std::move(key), std::move(text)).first->second.get();
}

std::optional<std::vector<std::byte>> Bytes(std::string_view path, std::initializer_list<std::string_view> extensions) {
    auto file = Find(path, extensions);
    if (!file) return std::nullopt;
    auto content = ReadFile(*file);
    if (!content) return std::nullopt;
    std::vector<std::byte> bytes(content->size());
    std::memcpy(bytes.data(), content->data(), content->size());
    return bytes;
}

}  // namespace engine::resources
