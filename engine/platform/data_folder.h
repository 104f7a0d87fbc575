#pragma once
// The persistent data folder: save.db, kestrel.log and screenshots live here. By default
// $XDG_DATA_HOME/kestrel, or ~/.local/share/kestrel when that is unset, empty or relative.
//
// Opening makes the folder, checks that it is writable and locks it for the life of the
// DataFolder, so a second game on the same folder stops with one plain line instead of sharing the
// save. The lock is an advisory lock on "kestrel.lock" and goes away with the process.

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class DataFolder {
public:
    /// The default place, from the environment; throws engine::Error when there is no home at all.
    static std::filesystem::path DefaultPath();

    /// Throws engine::Error with a plain line when the folder cannot be made or written, or when
    /// another game holds it.
    static std::unique_ptr<DataFolder> Open(const std::optional<std::filesystem::path>& path = std::nullopt);

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// A file inside the folder.
    std::filesystem::path File(const std::string& name) const { return path / name; }

private:
    DataFolder(std::filesystem::path path, int lockFd) : path(std::move(path)), lockFd(lockFd) {}
    std::filesystem::path path;
    int lockFd;
};

}  // namespace engine
