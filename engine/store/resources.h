#pragma once
// Resources: the read-only files under resources/, found beside the program from any working
// folder. Paths are relative ("Config/ThirdPersonStore"), without extension where the kind is known.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::resources {

/// The folder that holds the resources; set by the program at start-up, found beside it otherwise.
std::filesystem::path Root();
void SetRoot(std::filesystem::path root);

/// The file for a relative path; tries the path as given, then with each of `extensions`.
std::optional<std::filesystem::path> Find(std::string_view path,
                                          std::initializer_list<std::string_view> extensions = {});

/// Text resources (".json", ".txt" or as given); cached, so that a per-frame load costs a look-up.
const std::string* Text(std::string_view path);
std::optional<std::vector<std::byte>> Bytes(std::string_view path,
                                            std::initializer_list<std::string_view> extensions = {});

}  // namespace engine::resources
