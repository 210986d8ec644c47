/*
 * Builds a GL program from two shader bodies and owns its id. The constructor compiles and
 * attaches both stages, links them, and throws with the gathered messages if that fails.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/Log.h"

namespace {

using Message = std::array<char, 1024>;

/// Returns the compiler's remarks.
std::string attach(GLuint program, GLenum stage, std::string_view body) {
    // GLSL ES wants the version directive before all else, so it is put on here.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Message remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return remarks.data();
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) : id_(glCreateProgram()) {
    const std::string remarks =
        attach(id_, GL_VERTEX_SHADER, vertexSource) + attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    // The game builds its few programs once; a software renderer would keep several megabytes of the compiler's own
    // tables for good.
    glReleaseShaderCompiler();
    // Compile status needs no check of its own, since a stage that failed to compile makes linking
    // fail.
    if (linked) return;
    Message cause{};
    glGetProgramInfoLog(id_, cause.size(), nullptr, cause.data());
    // The destructor does not run for an object whose constructor throws.
    glDeleteProgram(id_);
    throw Error(fmt::format("a shader does not compile: {}{}", remarks, cause.data()));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

void ShaderProgram::use() const { glUseProgram(id_); }

// Gives -1 for a name that is not an active uniform; GL ignores values set there.
int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }
