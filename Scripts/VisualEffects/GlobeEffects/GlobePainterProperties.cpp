/*
 * Resolves the shader names used by the painters and the stamp into integer ids. Each accessor
 * keeps its id in a function-local static, so the lookup runs on the first call and not during
 * static initialisation, and C++ runs it once even when threads arrive together.
 */
#include "VisualEffects/GlobeEffects/GlobePainterProperties.h"

#include "engine/Render/ShaderProperty.h"

namespace Quorvel::VisualEffects::GlobeEffects {

namespace {
int Id(const char* name) {
    return Engine::ShaderProperty::ToId(name);
}
}  // namespace

int GlobePainterProperties::BrushTexture() {
    static const int id = Id("_BrushTex");
    return id;
}
int GlobePainterProperties::Position() {
    static const int id = Id("_Position");
    return id;
}
int GlobePainterProperties::Size() {
    static const int id = Id("_Size");
    return id;
}
int GlobePainterProperties::Strength() {
    static const int id = Id("_Strength");
    return id;
}
int GlobePainterProperties::BrushTint() {
    static const int id = Id("_BrushTint");
    return id;
}
int GlobePainterProperties::SurfaceShaderTex() {
    static const int id = Id("_SurfaceTex");
    return id;
}
// The string, not the accessor's name, is what has to match the shader.
int GlobePainterProperties::CharredShaderTex() {
    static const int id = Id("_CharredRevealTex");
    return id;
}
int GlobePainterProperties::FogOfWarTex() {
    static const int id = Id("_FogOfWarTex");
    return id;
}
int GlobePainterProperties::FogOfWarVisibility() {
    static const int id = Id("_FogOfWarVisibility");
    return id;
}
// GlobePainter sets this to 1 when it is constructed and back to 0 when it is disposed while its
// texture is still the bound one.
int GlobePainterProperties::GlobePainted() {
    static const int id = Id("_GlobePainted");
    return id;
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
