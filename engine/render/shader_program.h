#pragma once
// ShaderProgram (renderer use only): a vertex and a fragment shader compiled from named sources
// with a list of defines. Compile and link errors are logged once with the source's file and line
// ("lit.frag:41: ..."), and the program then reports !Ok() so its draws are skipped.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::detail {

/// A piece of GLSL with the file name that errors should name.
struct ShaderSource {
    const char* File;
    const char* Text;
};

class ShaderProgram {
public:
    /// Each stage is "#version 300 es", the defines, then the listed sources in order.
    ShaderProgram(std::string name, std::vector<ShaderSource> vertex, std::vector<ShaderSource> fragment,
                  std::vector<std::string> defines);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Source i of a stage is numbered from (i + 1) x this in the driver's messages.
    static constexpr int LinesPerSource = 10000;

    bool Ok() const { return program != 0; }
    const std::string& Name() const { return name; }
    void Use() const;
    /// The uniform's location, -1 when the shader has none by that name (setting -1 is harmless).
    int Uniform(const char* uniformName);

    /// Turns a driver's log into lines naming our files ("0:12(4): error" -> "lit.vert:12: error").
    static std::string NameLines(std::string_view log, const std::vector<ShaderSource>& sources);

private:
    std::uint32_t Compile(std::uint32_t stage, const std::vector<ShaderSource>& sources);

    std::string name;
    std::vector<std::string> defines;
    std::uint32_t program = 0;
    std::unordered_map<std::string, int> uniforms;
};

}  // namespace engine::detail
