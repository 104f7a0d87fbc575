#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include "engine/base/error.h"

namespace engine {

std::filesystem::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid by the desktop's rules and would put the save wherever
    // the game happened to be started; it is ignored like an empty one.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "kestrel";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "kestrel";
    throw Error("no data folder: neither XDG_DATA_HOME nor HOME is set (give --data-dir)");
}

std::unique_ptr<DataFolder> DataFolder::Open(const std::optional<std::filesystem::path>& given) {
    std::filesystem::path path = given ? *given : DefaultPath();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw Error(fmt::format("cannot make the data folder {}: {}", path.string(), error.message()));
    if (access(path.c_str(), W_OK | X_OK) != 0)
        throw Error(fmt::format("the data folder {} is not writable", path.string()));
    std::string lockPath = (path / "kestrel.lock").string();
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw Error(fmt::format("the data folder {} is not writable: {}", path.string(), std::strerror(errno)));
    // flock belongs to the open file, so a second open in the same process is refused as well.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        throw Error(fmt::format("another game is already using the data folder {}", path.string()));
    }
    return std::unique_ptr<DataFolder>(new DataFolder(std::move(path), fd));
}

DataFolder::~DataFolder() {
    flock(lockFd, LOCK_UN);
    close(lockFd);
}

}  // namespace engine
