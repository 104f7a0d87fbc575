/*
 * Checks that a shader compiler's messages come back with the name and line of our own source, for
 * two driver formats and a line with no place.
 */
#include <gtest/gtest.h>

#include "engine/render/shader_program.h"

using engine::detail::ShaderProgram;
using engine::detail::ShaderSource;

TEST(RenderShader, DriverMessagesNameOurFilesAndLines) {
    const std::vector<ShaderSource> sources{{"common.glsl", ""}, {"lit.frag", ""}};
    const int second = 2 * ShaderProgram::LinesPerSource;
    struct Case {
        std::string Driver;
        std::string Ours;
    };
    const Case cases[] = {
        {"0:" + std::to_string(second + 41) + "(7): error: `foo' undeclared", "lit.frag:41: error: `foo' undeclared"},
        {"ERROR: 0:" + std::to_string(ShaderProgram::LinesPerSource + 3) + ": 'x' : syntax error",
         "common.glsl:3: 'x' : syntax error"},
        {"a line without a place", "a line without a place"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShaderProgram::NameLines(c.Driver, sources), c.Ours + "\n");
}
