#pragma once

namespace Quorvel::VisualEffects::GlobeEffects {

// Shader property and global names of the painters, looked up once.
struct GlobePainterProperties {
    static int BrushTexture();  // "_BrushTex"
    static int Position();      // "_Position"
    static int Size();          // "_Size"
    static int Strength();      // "_Strength"
    static int BrushTint();     // "_BrushTint"

    static int SurfaceShaderTex();    // "_SurfaceTex"
    static int CharredShaderTex();    // "_CharredRevealTex"
    static int FogOfWarTex();         // "_FogOfWarTex"
    static int FogOfWarVisibility();  // "_FogOfWarVisibility"
    // 1 while a match's painted textures are bound: the globe shaders read them only then.
    static int GlobePainted();  // "_GlobePainted"
    static constexpr const char* FogOfWarKeyword = "FOG_OF_WAR";
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
