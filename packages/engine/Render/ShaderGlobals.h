#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Render/Material.h"

namespace Quorvel::Engine {

// Values every shader sees: global vectors, floats, textures and keywords. One set per
// run, as the shaders have one; Reset clears it (tests). Main thread only.
class ShaderGlobals {
public:
    static void SetVector(int id, const glm::vec4& value);
    static glm::vec4 GetVector(int id, const glm::vec4& fallback = glm::vec4(0.0f));
    static void SetFloat(int id, float value);
    static float GetFloat(int id, float fallback = 0.0f);
    static void SetTexture(int id, std::shared_ptr<const Texture> texture);
    static std::shared_ptr<const Texture> GetTexture(int id);
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);

    // The whole set, as a material the renderer reads.
    static const Material& Values();
    static void Reset();
};

}  // namespace Quorvel::Engine
