/*
 * Keeps the global shader values in a single Material and forwards each call to it, so globals are
 * stored and looked up by the same rules as a material's own values.
 */
#include "engine/Render/ShaderGlobals.h"

namespace Quorvel::Engine {

namespace {

Material& Globals() {
    // Built on first use, so it does not depend on the initialisation order of statics elsewhere.
    static Material globals("Globals", "");
    return globals;
}

}  // namespace

void ShaderGlobals::SetVector(int id, const glm::vec4& value) {
    Globals().SetVector(id, value);
}
glm::vec4 ShaderGlobals::GetVector(int id, const glm::vec4& fallback) {
    return Globals().GetVector(id, fallback);
}
void ShaderGlobals::SetFloat(int id, float value) {
    Globals().SetFloat(id, value);
}
float ShaderGlobals::GetFloat(int id, float fallback) {
    return Globals().GetFloat(id, fallback);
}
void ShaderGlobals::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    Globals().SetTexture(id, std::move(texture));
}
std::shared_ptr<const Texture> ShaderGlobals::GetTexture(int id) {
    return Globals().GetTexture(id);
}
void ShaderGlobals::EnableKeyword(const std::string& keyword) {
    Globals().EnableKeyword(keyword);
}
void ShaderGlobals::DisableKeyword(const std::string& keyword) {
    Globals().DisableKeyword(keyword);
}
bool ShaderGlobals::IsKeywordEnabled(const std::string& keyword) {
    return Globals().IsKeywordEnabled(keyword);
}
const Material& ShaderGlobals::Values() {
    return Globals();
}
void ShaderGlobals::Reset() {
    // Assigns over the same object, so a reference obtained from Values stays valid and sees the
    // emptied set.
    Globals() = Material("Globals", "");
}

}  // namespace Quorvel::Engine
