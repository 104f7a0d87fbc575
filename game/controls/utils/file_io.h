#pragma once
// Plain file access for the camera's preset files and tools. Paths are absolute file-system paths.
// Reads of a missing file answer "nothing" (not an empty text); writes create or overwrite.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::controls {

class IO {
public:
    /// The whole file as text, or nothing when it does not exist.
    static std::optional<std::string> ReadTextFile(const std::string& absolutPath);
    static void WriteTextFile(const std::string& absolutPath, std::string_view content);
    static void WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool FileExists(const std::string& path);
    /// False when there was no file.
    static bool DeleteFile(const std::string& absolutPath);
    /// False when `src` is missing, or `dst` exists and `overwrite` is false.
    static bool CopyFile(const std::string& src, const std::string& dst, bool overwrite);
    /// Moves the file to its own directory + "/" + newName.
    static void RenameFile(const std::string& absolutPath, const std::string& newName);
    /// A file is deleted; a directory loses its files, then each subdirectory, then itself.
    static void DeleteDir(const std::string& absolutPath);
    /// Creates the target when missing, copies every file over and recurses into subdirectories.
    static void CopyDirs(const std::string& sourceDirectory, const std::string& targetDirectory);

    static std::string GetFileName(const std::string& path);
    static std::string GetFileNameWithoutExtension(const std::string& path);
    /// Lower-cased, with the dot (".json"); empty when there is none.
    static std::string GetExtension(const std::string& path);
    /// Every "\" becomes "/".
    static std::string ConvertFileSeparators(std::string path);
};

}  // namespace game::controls
