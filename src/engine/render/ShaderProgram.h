#pragma once

#include <string_view>

/// A linked pair of shaders. Make it on first draw, when there is a context, and keep it in a service.
class ShaderProgram {
public:
    /// The sources are GLSL ES 3.00 without the version line; floats are highp. Throws when they do not compile.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned id_;
};
