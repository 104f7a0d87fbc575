/*
 * Reads, writes, copies and deletes files and directory trees through the standard library,
 * keeping no state between calls. Most file-system calls here take an error code instead of
 * throwing, and the void methods do not pass it on. Single-file deletion and copying check
 * FileExists first, while the directory methods call themselves for each subdirectory. The name
 * helpers turn backslashes into slashes before std::filesystem splits the path.
 */
#include "game/controls/utils/file_io.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game::controls {
namespace fs = std::filesystem;

std::optional<std::string> IO::ReadTextFile(const std::string& absolutPath) {
    // Binary mode leaves line endings untranslated on Windows, so text written by WriteTextFile
    // comes back byte for byte.
    std::ifstream in(absolutPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts no characters and sets the fail bit of `text`, yet str() still gives
    // an empty string, so an empty file stays distinct from one that cannot be opened.
    text << in.rdbuf();
    return text.str();
}

void IO::WriteTextFile(const std::string& absolutPath, std::string_view content) {
    std::ofstream out(absolutPath, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void IO::WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool IO::FileExists(const std::string& path) {
    std::error_code error;
    // A directory answers false, and so does a path that cannot be examined, because this overload
    // reports through `error`.
    return fs::is_regular_file(path, error);
}

bool IO::DeleteFile(const std::string& absolutPath) {
    if (!FileExists(absolutPath)) return false;
    std::error_code error;
    return fs::remove(absolutPath, error);
}

bool IO::CopyFile(const std::string& src, const std::string& dst, bool overwrite) {
    if (!FileExists(src)) return false;
    if (fs::exists(dst) && !overwrite) return false;
    std::error_code error;
    // The option can be fixed because the refusal to overwrite has already returned above.
    fs::copy_file(src, dst, fs::copy_options::overwrite_existing, error);
    return !error;
}

void IO::RenameFile(const std::string& absolutPath, const std::string& newName) {
    const fs::path from(absolutPath);
    std::error_code error;
    // The new name replaces only the last part: "/a/b.json" with "c.json" becomes "/a/c.json".
    fs::rename(from, from.parent_path().string() + "/" + newName, error);
}

void IO::DeleteDir(const std::string& absolutPath) {
    std::error_code error;
    if (fs::is_regular_file(absolutPath, error)) {
        fs::remove(absolutPath, error);
        return;
    }
    if (!fs::is_directory(absolutPath, error)) return;
    // The entries are collected first so that nothing is removed while the iterator is still
    // walking the directory.
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(absolutPath, error))
        (entry.is_directory() ? folders : files).push_back(entry.path());
    for (const auto& file : files) fs::remove(file, error);
    for (const auto& folder : folders) DeleteDir(folder.string());
    // fs::remove deletes a directory only when it is empty, so this has to come last.
    fs::remove(absolutPath, error);
}

void IO::CopyDirs(const std::string& sourceDirectory, const std::string& targetDirectory) {
    std::error_code error;
    fs::create_directories(targetDirectory, error);
    for (const auto& entry : fs::directory_iterator(sourceDirectory, error)) {
        // Only the entry's own name is carried over: with source "s/a" and target "t", "s/a/b.txt"
        // lands at "t/b.txt".
        const fs::path target = fs::path(targetDirectory) / entry.path().filename();
        if (entry.is_directory())
            CopyDirs(entry.path().string(), target.string());
        else
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
    }
}

std::string IO::GetFileName(const std::string& path) {
    return fs::path(ConvertFileSeparators(path)).filename().string();
}

std::string IO::GetFileNameWithoutExtension(const std::string& path) {
    // Only the last extension is dropped: "a.tar.gz" gives "a.tar".
    return fs::path(ConvertFileSeparators(path)).stem().string();
}

std::string IO::GetExtension(const std::string& path) {
    std::string extension = fs::path(ConvertFileSeparators(path)).extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold in non-ASCII text.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string IO::ConvertFileSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace game::controls
