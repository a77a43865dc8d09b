/*
 * Loads GLSL sources by name and turns them into linked OpenGL programs, one per keyword mask. Get
 * reads both files, gathers the keywords and builds mask 0 through Variant, which also serves
 * later masks on demand. Location then caches uniform locations inside the variant it is given.
 * Failures are cached like successes, so neither files nor compiles are tried twice. OpenGL calls
 * run in all three and in the destructor, so the context must be current from the first Get until
 * destruction.
 */
#include "GlShaderLibrary.h"

#include <epoxy/gl.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/Render/ShaderProperty.h"
#include "logging/QuorLog.h"

namespace Quorvel::Engine::Desktop {

namespace {

using Utilities::Logging::QuorLog;

// Returns false for a missing path or a read error. An empty file still counts as read and gives
// empty text.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return !in.bad();
}

// Keeps the "#version" line first and puts the keyword defines after it.
std::string WithDefines(const std::string& source, const std::vector<std::string>& keywords,
                        std::uint32_t mask) {
    // Bit i of the mask stands for keywords[i]: with A, B, C and mask 5, A and C are defined as 1
    // and B stays undefined.
    std::string defines;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (mask & (1u << i)) {
            defines += "#define " + keywords[i] + " 1\n";
        }
    }
    // GLSL wants the version directive before other code, so defines can only go after that line.
    // A source that does not begin with it gets version 330 core in front.
    const auto versionEnd = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
    if (versionEnd == std::string::npos) {
        return "#version 330 core\n" + defines + source;
    }
    return source.substr(0, versionEnd + 1) + defines + source.substr(versionEnd + 1);
}

unsigned Compile(GLenum kind, const std::string& source, const std::string& name, std::string& log) {
    const unsigned shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Longer driver messages are cut to fit, leaving room for the terminating zero.
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof(buffer), nullptr, buffer);
        log = fmt::format("{} ({}): {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", buffer);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlShaderLibrary::~GlShaderLibrary() {
    for (Shader* shader : shaders_) {
        for (const auto& v : shader->Variants) {
            // Variants that failed to build hold program 0 and have nothing to delete.
            if (v.Program) {
                glDeleteProgram(v.Program);
            }
        }
        delete shader;
    }
}

GlShaderLibrary::Shader& GlShaderLibrary::Get(const std::string& name) {
    for (Shader* shader : shaders_) {
        if (shader->Name == name) {
            return *shader;
        }
    }
    // Each shader has its own heap allocation, so references returned earlier stay valid when the
    // list grows. It is listed before loading, which makes a failed name return the same invalid
    // entry next time without another log line.
    auto* shader = new Shader{};
    shaders_.push_back(shader);
    shader->Name = name;
    if (!ReadText(folder_ / (name + ".vert"), shader->VertexSource) ||
        !ReadText(folder_ / (name + ".frag"), shader->FragmentSource)) {
        QuorLog::Error(
            fmt::format("Shader {} is missing from {}; what uses it is not drawn", name, folder_.string()));
        return *shader;
    }
    for (const std::string* source : {&shader->VertexSource, &shader->FragmentSource}) {
        std::istringstream lines(*source);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string first, second, keyword;
            words >> first >> second;
            if (first == "#pragma" && second == "keywords") {
                while (words >> keyword) {
                    // The order of this list decides the mask bits; words from the vertex file
                    // come before those from the fragment file.
                    shader->Keywords.push_back(keyword);
                }
            }
        }
    }
    if (shader->Keywords.size() > 16) {
        QuorLog::Error(fmt::format("Shader {} lists more than 16 keywords; what uses it is not drawn", name));
        return *shader;
    }
    // Valid only vouches for the variant without keywords. Another mask can still fail, so callers
    // must check Variant for null as well.
    shader->Valid = Variant(*shader, 0) != nullptr;
    return *shader;
}

// The pointer returned refers into shader.Variants, so building another variant of the same shader
// can invalidate it.
GlShaderLibrary::Shader::Variant* GlShaderLibrary::Variant(Shader& shader, std::uint32_t mask) {
    for (auto& v : shader.Variants) {
        if (v.Mask == mask) {
            return v.Program ? &v : nullptr;
        }
    }
    std::string log;
    unsigned program = 0;
    const unsigned vs =
        Compile(GL_VERTEX_SHADER, WithDefines(shader.VertexSource, shader.Keywords, mask), shader.Name, log);
    // Skipped when the vertex stage failed, which keeps that stage's message in the log.
    const unsigned fs =
        vs ? Compile(GL_FRAGMENT_SHADER, WithDefines(shader.FragmentSource, shader.Keywords, mask),
                     shader.Name, log)
           : 0;
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        // Attribute bindings take effect at link time, so they must precede glLinkProgram. Fixed
        // slots let one vertex layout serve every program.
        glBindAttribLocation(program, 0, "a_Position");
        glBindAttribLocation(program, 1, "a_Normal");
        glBindAttribLocation(program, 2, "a_Color");
        glBindAttribLocation(program, 3, "a_Uv0");
        glBindAttribLocation(program, 4, "a_Uv1");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buffer[2048] = {};
            glGetProgramInfoLog(program, sizeof(buffer), nullptr, buffer);
            log = fmt::format("{} (link): {}", shader.Name, buffer);
            glDeleteProgram(program);
            program = 0;
        }
    }
    if (vs) {
        // A shader still attached to a program is only marked here and is freed along with that
        // program.
        glDeleteShader(vs);
    }
    if (fs) {
        glDeleteShader(fs);
    }
    if (!program) {
        QuorLog::Error(
            fmt::format("Shader {} does not compile; what uses it is not drawn. {}", shader.Name, log));
    }
    // Stored even when program is 0, so the lookup above answers null for this mask from then on.
    shader.Variants.push_back({mask, program, {}});
    return program ? &shader.Variants.back() : nullptr;
}

int GlShaderLibrary::Location(Shader::Variant& variant, int propertyId) {
    if (propertyId < 0) {
        return -1;
    }
    const auto index = static_cast<std::size_t>(propertyId);
    if (index >= variant.Locations.size()) {
        // New slots start as not looked up. Id 20 on an empty table grows it to 36 entries,
        // leaving room for the ids that follow.
        variant.Locations.resize(index + 16, -2);
    }
    int& location = variant.Locations[index];
    if (location == -2) {
        // OpenGL answers -1 for a uniform the program lacks; that is cached too, so the name is
        // queried once per variant.
        location = glGetUniformLocation(variant.Program, ShaderProperty::NameOf(propertyId).c_str());
    }
    return location;
}

}  // namespace Quorvel::Engine::Desktop
