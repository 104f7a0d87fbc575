/*
 * Draws UiMesh data through one shader program, keeping a vertex array and two buffers per canvas
 * id. A frame runs Begin, then Draw for each canvas, then End: Begin sets the blend state and
 * binds the sprite atlas to texture unit 0 and the glyph atlas to unit 1, and Draw relies on both.
 * Unit 2 is rebound for each segment with its outside texture. All of it, constructor and
 * destructor included, needs the GL context to be current. End does not restore the blending or
 * the tests that Begin changed.
 */
#include "engine/ui/draw/ui_renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/base/log.h"

namespace engine {
namespace {

// Locations 0 to 4 must match the attribute pointers set in Draw. Positions arrive already
// multiplied by the graphic's matrix, so only the projection is left to apply.
const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aPage;
layout(location = 4) in vec4 aClip;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out float vPage;
out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPage = aPage;
    vClip = aClip;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

const char* fragmentSource = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vPage;
in vec4 vClip;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
uniform sampler2D uOutside;
uniform vec3 uShine;  // location, width, gain across uShineBox; no shine at width 0
uniform vec4 uShineBox;
out vec4 outColor;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) discard;
    vec4 c;
    if (vPage < 0.5) {
        c = texture(uSprites, vUv) * vColor;
    } else if (vPage < 1.5) {
        c = vec4(vColor.rgb, vColor.a * texture(uGlyphs, vUv).r);
    } else if (vPage < 2.5) {
        c = vec4(vColor.rgb, vColor.a * texture(uGlyphs, vUv).g);
    } else {
        c = texture(uOutside, vUv) * vColor;
        if (vPage > 3.5) {
            float d = length(vUv - vec2(0.5)) * 2.0;
            c.a *= clamp((1.0 - d) / fwidth(d), 0.0, 1.0);
        }
    }
    if (c.a <= 0.0) discard;
    if (uShine.y > 0.0 && (vPage < 1.5 || vPage > 2.5)) {
        // A band leaning forward (its top to the right), brightest at its middle; outlines keep
        // their colour.
        vec2 q = (p - uShineBox.xy) / max(uShineBox.zw - uShineBox.xy, vec2(1.0));
        float along = q.x - (q.y - 0.5) * 0.3;
        float band = clamp(1.0 - abs(along - uShine.x) / uShine.y, 0.0, 1.0);
        c.rgb = min(c.rgb + band * band * (3.0 - 2.0 * band) * uShine.z, vec3(1.0));
    }
    outColor = c;
}
)";

// GL takes offsets into the bound buffer in pointer arguments.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// A failed compile is logged and the shader name is still returned, so construction carries on to
// the link step.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        log::Error("interface shader: {}", text);
    }
    return shader;
}

}  // namespace

struct UiRenderer::Gl {
    GLuint Program = 0;
    GLint Projection = -1;
    // GL silently ignores uniform writes to location -1.
    GLint Shine = -1, ShineBox = -1;
    GLuint Glyphs = 0, Sprites = 0;
    // Whether the texture storage exists yet: the first Upload allocates the whole page, later
    // ones send changed rows only.
    bool GlyphsMade = false, SpritesMade = false;
    struct Buffers {
        GLuint Vao = 0, Vbo = 0, Ibo = 0;
    };
    // Entries are made on a canvas id's first non-empty Draw and live until the renderer is
    // destroyed.
    std::unordered_map<int, Buffers> Canvases;
};

UiRenderer::UiRenderer() : gl(std::make_unique<Gl>()) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource), fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    gl->Program = glCreateProgram();
    glAttachShader(gl->Program, vs);
    glAttachShader(gl->Program, fs);
    glLinkProgram(gl->Program);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    gl->Projection = glGetUniformLocation(gl->Program, "uProjection");
    gl->Shine = glGetUniformLocation(gl->Program, "uShine");
    gl->ShineBox = glGetUniformLocation(gl->Program, "uShineBox");
    // glUniform1i writes to the program in use, so this has to come before the sampler units are
    // set.
    glUseProgram(gl->Program);
    glUniform1i(glGetUniformLocation(gl->Program, "uSprites"), 0);
    glUniform1i(glGetUniformLocation(gl->Program, "uGlyphs"), 1);
    glUniform1i(glGetUniformLocation(gl->Program, "uOutside"), 2);
    glGenTextures(1, &gl->Sprites);
    glGenTextures(1, &gl->Glyphs);
}

UiRenderer::~UiRenderer() {
    for (auto& [id, b] : gl->Canvases) {
        glDeleteVertexArrays(1, &b.Vao);
        glDeleteBuffers(1, &b.Vbo);
        glDeleteBuffers(1, &b.Ibo);
    }
    glDeleteTextures(1, &gl->Sprites);
    glDeleteTextures(1, &gl->Glyphs);
    glDeleteProgram(gl->Program);
}

namespace {

void Upload(GLuint texture, Atlas& atlas, GLenum unit, bool& made) {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLenum format = atlas.Channels() == 4 ? GL_RGBA : GL_RG;
    GLenum internal = atlas.Channels() == 4 ? GL_RGBA8 : GL_RG8;
    // Rows are tightly packed; the default alignment of 4 would misread two-channel rows whose
    // byte length is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!made) {
        made = true;
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), atlas.Size(), atlas.Size(), 0, format,
                     GL_UNSIGNED_BYTE, atlas.Pixels());
        // The default minifying filter expects mipmaps; with none uploaded the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (atlas.DirtyTo() > atlas.DirtyFrom()) {
        // Whole rows are sent: for rows 10 up to 30 of a 2048 RGBA page, 20 rows starting at byte
        // 10 * 2048 * 4 = 81920.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, atlas.DirtyFrom(), atlas.Size(), atlas.DirtyTo() - atlas.DirtyFrom(),
                        format, GL_UNSIGNED_BYTE,
                        atlas.Pixels() + static_cast<std::size_t>(atlas.DirtyFrom()) * atlas.Size() * atlas.Channels());
    }
    atlas.MarkUploaded();
}

}  // namespace

void UiRenderer::Begin(Vec2 screen, Atlas& glyphs, Atlas& sprites) {
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(gl->Program);
    Upload(gl->Sprites, sprites, GL_TEXTURE0, gl->SpritesMade);
    Upload(gl->Glyphs, glyphs, GL_TEXTURE1, gl->GlyphsMade);
}

int UiRenderer::Draw(int canvasId, const UiMesh& mesh, bool changed, const Mat4& projection) {
    // An empty mesh leaves the canvas's old buffers as they are, so the next filled mesh must come
    // with `changed` set.
    if (mesh.Indices.empty()) return 0;
    auto& b = gl->Canvases[canvasId];
    if (!b.Vao) {
        glGenVertexArrays(1, &b.Vao);
        glGenBuffers(1, &b.Vbo);
        glGenBuffers(1, &b.Ibo);
        glBindVertexArray(b.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.Vbo);
        // The vertex array remembers this index buffer binding, which is why the upload below
        // rebinds only the vertex buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Ibo);
        auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, X)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, U)));
        glEnableVertexAttribArray(2);
        // GL_TRUE scales the bytes to 0..1, so the shader sees 255 as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(UiVertex, Color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, Page)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(UiVertex, ClipX0)));
        // New buffers hold nothing yet, so the first draw uploads whatever the caller said.
        changed = true;
    }
    glBindVertexArray(b.Vao);
    if (changed) {
        glBindBuffer(GL_ARRAY_BUFFER, b.Vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices.size() * sizeof(UiVertex)),
                     mesh.Vertices.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
                     mesh.Indices.data(), GL_DYNAMIC_DRAW);
    }
    glUniformMatrix4fv(gl->Projection, 1, GL_FALSE, &projection[0][0]);
    int draws = 0;
    for (const UiSegment& segment : mesh.Segments) {
        if (segment.IndexCount == 0) continue;
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, segment.OutsideTexture);
        // Uniforms keep their value between draws, so segments without a shine must send their
        // width of 0 to switch off the one before.
        glUniform3f(gl->Shine, segment.Shine.x, segment.Shine.y, segment.Shine.z);
        glUniform4f(gl->ShineBox, segment.Box.x, segment.Box.y, segment.Box.z, segment.Box.w);
        // GL wants a byte offset: a segment starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(segment.IndexCount), GL_UNSIGNED_INT,
                       BufferOffset(segment.FirstIndex * sizeof(std::uint32_t)));
        ++draws;
    }
    return draws;
}

void UiRenderer::End() {
    // Unbinding keeps later index buffer binds elsewhere from changing the last canvas's vertex
    // array.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
