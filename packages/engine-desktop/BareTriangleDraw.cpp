/*
 * Uploads the positions once in the constructor and redraws them from the same buffer, through one
 * program, in each Draw. The constructor, Draw and the destructor need the same OpenGL context
 * current.
 */
#include "BareTriangleDraw.h"

#include <epoxy/gl.h>

namespace Quorvel::Engine::Desktop {

namespace {

// The caller owns the shader returned and must delete it.
unsigned Compile(GLenum kind, const char* text) {
    const unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    return s;
}

}  // namespace

BareTriangleDraw::BareTriangleDraw(const std::vector<float>& positions)
    : vertices_(static_cast<int>(positions.size() / 3)) {
    const unsigned vs = Compile(GL_VERTEX_SHADER,
                                "#version 330 core\nin vec3 a_Position;\nuniform mat4 u_WorldToClip;\n"
                                "void main() { gl_Position = u_WorldToClip * vec4(a_Position, 1.0); }\n");
    const unsigned fs =
        Compile(GL_FRAGMENT_SHADER,
                "#version 330 core\nout vec4 color;\nvoid main() { color = vec4(0.5, 0.5, 0.4, 1.0); }\n");
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Takes effect only at linking, so it comes before glLinkProgram; slot 0 is the one the vertex
    // array enables below.
    glBindAttribLocation(program_, 0, "a_Position");
    glLinkProgram(program_);
    // The program keeps attached shaders alive, so these are freed when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    location_ = glGetUniformLocation(program_, "u_WorldToClip");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(float)), positions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound now; a null pointer means offset 0 in it.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

BareTriangleDraw::~BareTriangleDraw() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void BareTriangleDraw::Draw(const glm::mat4& worldToClip, int width, int height) const {
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(program_);
    // glm stores matrices by column as OpenGL does, so no transpose is needed.
    glUniformMatrix4fv(location_, 1, GL_FALSE, &worldToClip[0][0]);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, vertices_);
    glBindVertexArray(0);
}

}  // namespace Quorvel::Engine::Desktop
