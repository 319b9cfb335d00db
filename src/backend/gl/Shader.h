#pragma once
// GLSL programs written once for both desktop GL 3.3 core and GLES 3.0: the version line and the
// precision statements are prepended here.
#include "backend/gl/GlApi.h"

#include <string>

namespace varno::gl {

class Program {
public:
    Program() = default;
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False with the compiler's or linker's log when the sources do not build.
    // `defines` ("#define NAME\n" lines) go after the version line, into both stages.
    bool build(const char* vertexSource, const char* fragmentSource, bool gles, std::string& error,
               const char* defines = "");
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace varno::gl
