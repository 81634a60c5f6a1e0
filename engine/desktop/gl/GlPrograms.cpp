/*
 * Makes the variants of one vertex and one fragment shader by putting different #define lines
 * before the same source. use() looks a variant up by its number of textures and by whether there
 * is a colour matrix, builds it if its name is still 0, makes it current and sets its uniforms.
 * The context that owns the programs must be current. Sampler units are set once in build(), while
 * the stage size and matrix are set at each use.
 */
#include "engine/desktop/gl/GlPrograms.hpp"

#include "engine/core/Error.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Positions are in stage units with y pointing down, and are turned into OpenGL's range from -1 to
// 1 with y pointing up. On a stage of 800 by 600, the point (400, 150) becomes (0, 0.5). The z
// value multiplies the place and is also passed as w, so the GPU's division cancels it for the
// position, while texture coordinates and tint are interpolated in perspective.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 textureCoordinates;
layout(location = 2) in vec4 color;
layout(location = 3) in float textureSlot;
uniform vec2 stageSize;
out vec2 uv;
out lowp vec4 tint;
flat out float slot;

void main()
{
    vec2 place = position.xy / stageSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0);
    gl_Position = vec4(place * position.z, 0.0, position.z);
    uv = textureCoordinates;
    tint = color;
    slot = textureSlot;
}
)";

// Slots are compared halfway between whole numbers because they arrive as floats: slot 2 passes
// 1.5 but not 2.5. The explicit level 0 keeps sampling well defined inside branches, where
// derivatives are not. Colours are premultiplied, so the matrix step divides by alpha first, with
// a floor against division by zero, and multiplies by the new alpha afterwards. Without textures
// the texel is white and the tint alone remains.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
in vec2 uv;
in lowp vec4 tint;
flat in float slot;
uniform mat4 colorFactors;
uniform vec4 colorOffsets;
out vec4 result;
#if TEXTURES > 0
uniform sampler2D textures[TEXTURES];
#endif

vec4 texel()
{
#if INDEXED_SAMPLERS && TEXTURES > 1
    return textureLod(textures[int(slot)], uv, 0.0);
#endif
#if TEXTURES > 3
    if (slot > 2.5) return textureLod(textures[3], uv, 0.0);
#endif
#if TEXTURES > 2
    if (slot > 1.5) return textureLod(textures[2], uv, 0.0);
#endif
#if TEXTURES > 1
    if (slot > 0.5) return textureLod(textures[1], uv, 0.0);
#endif
#if TEXTURES > 0
    return textureLod(textures[0], uv, 0.0);
#else
    return vec4(1.0);
#endif
}

void main()
{
    result = texel() * tint;
#if COLOR_MATRIX
    vec4 straight = vec4(result.rgb / max(result.a, 0.0001), result.a);
    straight = clamp(straight * colorFactors + colorOffsets, 0.0, 1.0);
    result = vec4(straight.rgb * straight.a, straight.a);
#endif
}
)";

/// Mesa's software renderer runs every branch of a shader, and so samples all the textures unless one is picked by
/// index. That is only safe because it shades one triangle at a time, which GPUs do not.
bool canIndexSamplers()
{
    const auto describe = [](GLenum name) {
        return std::string_view(reinterpret_cast<const char*>(glGetString(name)));
    };
    // The version matters because GLSL ES 3.00 accepts just constant indices into an array of
    // samplers.
    return describe(GL_RENDERER).starts_with("llvmpipe") && describe(GL_VERSION).starts_with("OpenGL ES 3.2");
}

void attachShader(GLuint program, GLenum type, const std::string& preamble, const char* body)
{
    const GLuint shader = glCreateShader(type);
    // The preamble comes first because #version must precede everything else in a shader.
    const std::array sources{preamble.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This merely marks the shader for deletion. It lives on while it is attached to the program.
    glDeleteShader(shader);
}

void link(GLuint program)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        // The program goes before the exception does. The entry in use() then keeps the name 0, so
        // the next use tries to build it again.
        glDeleteProgram(program);
        throw Error(fmt::format("Cannot build a shader: {}", reason.data()));
    }
}

void setColorMatrix(GLint factorsLocation, GLint offsetsLocation, const ColorMatrix& matrix)
{
    std::array<float, 16> factors{};
    std::array<float, 4> offsets{};
    // Each row holds four factors and an offset: row 1 has its factors at 5 to 8 and its offset at
    // 9. Offsets count in steps of 255 and the shader in fractions, so 51 becomes 0.2. The rows
    // are uploaded as columns, which is why the shader puts the vector to the left of the matrix.
    for (std::size_t row = 0; row < 4; ++row) {
        std::copy_n(&matrix.at(row * 5), 4, &factors.at(row * 4));
        offsets.at(row) = matrix.at(row * 5 + 4) / 255;
    }
    glUniformMatrix4fv(factorsLocation, 1, GL_FALSE, factors.data());
    glUniform4fv(offsetsLocation, 1, offsets.data());
}

}

void GlPrograms::use(std::size_t textureCount, const ColorMatrix* matrix, const DrawList& frame)
{
    Program& program = _programs.at(textureCount).at(matrix ? 1 : 0);
    if (program.name == 0) {
        program = build(textureCount, matrix != nullptr);
    }
    // Uniforms are written to the current program, so this must come before them.
    glUseProgram(program.name);
    glUniform2f(program.stageSize, static_cast<float>(frame.width), static_cast<float>(frame.height));
    if (matrix) {
        setColorMatrix(program.colorFactors, program.colorOffsets, *matrix);
    }
}

GlPrograms::Program GlPrograms::build(std::size_t textureCount, bool withMatrix)
{
    const bool indexed = canIndexSamplers();
    const std::string preamble =
        fmt::format("#version {} es\n#define TEXTURES {}\n#define COLOR_MATRIX {:d}\n#define INDEXED_SAMPLERS {:d}\n",
                    indexed ? 320 : 300, textureCount, withMatrix, indexed);
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, preamble, VERTEX_SHADER);
    attachShader(name, GL_FRAGMENT_SHADER, preamble, FRAGMENT_SHADER);
    link(name);

    constexpr std::array<GLint, DrawBatch::MAX_TEXTURES> UNITS{0, 1, 2, 3};
    glUseProgram(name);
    // Sampler n reads unit n, the same numbering that the renderer binds by. A variant without
    // textures has no such uniform, and OpenGL ignores the location -1 that results.
    glUniform1iv(glGetUniformLocation(name, "textures"), static_cast<GLsizei>(textureCount), UNITS.data());
    return {name, glGetUniformLocation(name, "stageSize"), glGetUniformLocation(name, "colorFactors"),
            glGetUniformLocation(name, "colorOffsets")};
}

}
