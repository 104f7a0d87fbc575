/*
 * Builds a GL program from lists of GLSL pieces and hands out its uniform locations. The
 * constructor compiles both stages and links them; a failure is logged and leaves the program
 * number at 0, which Uniform and the destructor test. Compile gives each piece its own range of
 * line numbers, and NameLines reads those ranges back from the driver's log to name file and line.
 * The GL context must be current for construction, use and destruction.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <charconv>

#include "engine/base/log.h"

namespace engine::detail {

ShaderProgram::ShaderProgram(std::string programName, std::vector<ShaderSource> vertex,
                             std::vector<ShaderSource> fragment, std::vector<std::string> programDefines)
    : name(std::move(programName)), defines(std::move(programDefines)) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    // The fragment stage is not tried after a vertex failure, so a broken program logs one compile
    // error at most.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char text[2048] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        // The last piece of each list names its stage, so the stage's own source belongs at the
        // end, after common code.
        log::Error("shader {} ({} + {}) does not link: {}", name, vertex.back().File, fragment.back().File, text);
        glDeleteProgram(program);
        program = 0;
    }
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

std::uint32_t ShaderProgram::Compile(std::uint32_t stage, const std::vector<ShaderSource>& sources) {
    // GLSL ES wants #version on the very first line, and the defines must stand ahead of the
    // sources that test them.
    std::string text = "#version 300 es\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX_STAGE\n" : "#define FRAGMENT_STAGE\n";
    for (const auto& define : defines) text += "#define " + define + "\n";
    // Each source starts at its own multiple of LinesPerSource, so a driver's line number tells the
    // file even where the driver ignores the source number of #line.
    for (std::size_t i = 0; i < sources.size(); ++i)
        text += "#line " + std::to_string((i + 1) * LinesPerSource + 1) + "\n" + sources[i].Text + "\n";
    GLuint shader = glCreateShader(stage);
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char info[4096] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    log::Error("shader {} does not compile:\n{}", name, NameLines(info, sources));
    glDeleteShader(shader);
    return 0;
}

std::string ShaderProgram::NameLines(std::string_view log, const std::vector<ShaderSource>& sources) {
    std::string out;
    while (!log.empty()) {
        std::size_t end = log.find('\n');
        std::string_view line = log.substr(0, end);
        log = end == std::string_view::npos ? std::string_view{} : log.substr(end + 1);
        if (line.empty()) continue;
        // Drivers write "source:line(column): ..." or "ERROR: source:line: ...".
        std::size_t start = line.rfind("ERROR: ", 0) == 0 ? 7 : 0;
        std::size_t colon = line.find(':', start);
        int number = 0;
        if (colon != std::string_view::npos) {
            auto parsed = std::from_chars(line.data() + colon + 1, line.data() + line.size(), number);
            std::size_t rest = line.find(':', colon + 1);
            std::size_t file = static_cast<std::size_t>(number / LinesPerSource);
            // A number below LinesPerSource comes from the version and define lines and gives file
            // 0. Such lines, and those in another format, are passed on unchanged.
            if (parsed.ec == std::errc{} && file >= 1 && file <= sources.size() && rest != std::string_view::npos) {
                out += std::string(sources[file - 1].File) + ":" + std::to_string(number % LinesPerSource) + ":" +
                       std::string(line.substr(rest + 1)) + "\n";
                continue;
            }
        }
        out += std::string(line) + "\n";
    }
    return out;
}

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Uniform(const char* uniformName) {
    auto it = uniforms.find(uniformName);
    if (it != uniforms.end()) return it->second;
    int location = program ? glGetUniformLocation(program, uniformName) : -1;
    // A -1 is stored too, so a missing name asks the driver only once. Locations stay valid
    // because the program is linked only in the constructor.
    uniforms.emplace(uniformName, location);
    return location;
}

}  // namespace engine::detail
