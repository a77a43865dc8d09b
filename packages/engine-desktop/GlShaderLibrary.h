#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Quorvel::Engine::Desktop {

// The GLSL programs of the game, read from <folder>/<name>.vert and <name>.frag. A shader
// lists the keywords it reacts to on a line "#pragma keywords A B C"; each combination of
// them is a program variant, compiled on first use with a "#define" per enabled keyword.
// A shader that is missing or does not compile is logged once and its renderers are
// skipped. Needs a current OpenGL 3.3 context.
class GlShaderLibrary {
public:
    struct Shader {
        std::string Name;
        bool Valid = false;
        std::vector<std::string> Keywords;
        std::string VertexSource;
        std::string FragmentSource;
        struct Variant {
            std::uint32_t Mask;
            unsigned Program;
            std::vector<int> Locations;  // by shader property id; -2 not looked up yet
        };
        std::vector<Variant> Variants;
    };

    explicit GlShaderLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~GlShaderLibrary();
    GlShaderLibrary(const GlShaderLibrary&) = delete;
    GlShaderLibrary& operator=(const GlShaderLibrary&) = delete;

    // The shader of this name (loaded on first use; Valid false when it failed).
    Shader& Get(const std::string& name);
    // The program of a keyword combination; 0 when it does not compile.
    Shader::Variant* Variant(Shader& shader, std::uint32_t mask);
    // The location of a property's uniform in a variant; -1 when it has none.
    static int Location(Shader::Variant& variant, int propertyId);

private:
    std::filesystem::path folder_;
    std::vector<Shader*> shaders_;
};

}  // namespace Quorvel::Engine::Desktop
