/*
 * Paints the globe's surface colour, charring and fog of war into textures that shaders read
 * through global properties. Each painter owns a PaintedTexture and its own material copy, sets
 * the brush values on that material and stamps through the shared blitter. Surface and charring
 * publish their target on construction, while the fog does so in Enable and then fades its
 * visibility through loop manager updates. Dispose withdraws a global only while it still holds
 * the painter's own target, and then releases the textures.
 */
#include "VisualEffects/GlobeEffects/GlobePainters.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "VisualEffects/GlobeEffects/GlobePainterProperties.h"
#include "engine/Render/ShaderGlobals.h"

namespace Quorvel::VisualEffects::GlobeEffects {

namespace {

using Engine::ShaderGlobals;
using P = GlobePainterProperties;

// Without an authored material a new one is built with "GlobePainter", the name under which
// GlobeStamp registers its CPU shader.
std::shared_ptr<Engine::Material> OwnMaterial(const std::shared_ptr<Engine::Material>& authored,
                                              const char* name) {
    // Each painter sets its own values: a copy, so painters sharing an authored material never mix.
    return std::make_shared<Engine::Material>(authored ? *authored : Engine::Material(name, "GlobePainter"));
}

}  // namespace

void TextureExtensions::Clear(Engine::RenderTexture& texture) {
    Engine::RenderTexture* previous = Engine::RenderTexture::Active();
    Engine::RenderTexture::SetActive(&texture);
    auto& pixels = texture.EditPixels();
    // Zero bytes suit both formats used here: RGBA8 becomes transparent black and R8 becomes 0,
    // meaning nothing charred or revealed yet.
    std::memset(pixels.data(), 0, pixels.size());
    Engine::RenderTexture::SetActive(previous);
}

PaintedTexture::PaintedTexture(const char* name, int width, int height, Engine::Texture::Format format,
                               std::shared_ptr<Engine::IBlitter> blitter)
    : target_(std::make_shared<Engine::RenderTexture>(name, width, height, format)),
      buffer_(std::make_shared<Engine::RenderTexture>(std::string(name) + "Buffer", width, height, format)),
      blitter_(std::move(blitter)) {
    // Both textures are cleared because the buffer is the source of the first stamp and has to
    // match the target from the start.
    TextureExtensions::Clear(*target_);
    TextureExtensions::Clear(*buffer_);
}

void PaintedTexture::Stamp(Engine::Material& material, const glm::vec3& point, float size) {
    // Stamps that arrive after Release, or without a blitter, are dropped.
    if (!blitter_ || target_->IsReleased()) {
        return;
    }
    material.SetVector(P::Position(), glm::vec4(point, 0.0f));
    material.SetFloat(P::Size(), size);
    // The shader reads the old picture while it writes the new one, so source and target have to
    // be different textures.
    blitter_->Blit(*buffer_, *target_, material, 0);
    // Without this copy the next stamp would start from the older picture and wipe out this one.
    blitter_->Copy(*target_, *buffer_);
}

void PaintedTexture::Release() {
    target_->Release();
    buffer_->Release();
}

// The texture size is read from settings_, not from the moved-from parameter, so settings_ has to
// stay declared before texture_.
GlobePainter::GlobePainter(Settings settings, std::shared_ptr<Engine::IBlitter> blitter)
    : settings_(std::move(settings)),
      texture_("SurfaceTex", settings_.TextureWidth, settings_.TextureHeight, Engine::Texture::Format::RGBA8,
               std::move(blitter)) {
    settings_.PainterMaterial = OwnMaterial(settings_.PainterMaterial, "SurfacePainter");
    ShaderGlobals::SetTexture(P::SurfaceShaderTex(), texture_.Target());
    ShaderGlobals::SetFloat(P::GlobePainted(), 1.0f);
}

void GlobePainter::Draw(const glm::vec3& point, float size,
                        std::shared_ptr<const Engine::Texture> brushTexture, const glm::vec4& tint) {
    auto& material = *settings_.PainterMaterial;
    // The material keeps its values between draws, so tint and brush are both set again for each
    // stamp.
    material.SetVector(P::BrushTint(), tint);
    material.SetTexture(P::BrushTexture(), std::move(brushTexture));
    texture_.Stamp(material, point, size);
}

void GlobePainter::Dispose() {
    // If another painter has published its texture since, the global belongs to that one and is
    // left alone, together with the painted flag.
    if (ShaderGlobals::GetTexture(P::SurfaceShaderTex()) == texture_.Target()) {
        ShaderGlobals::SetTexture(P::SurfaceShaderTex(), nullptr);
        ShaderGlobals::SetFloat(P::GlobePainted(), 0.0f);
    }
    texture_.Release();
}

CharredEarthPainter::CharredEarthPainter(Settings settings, std::shared_ptr<Engine::IBlitter> blitter,
                                         std::shared_ptr<Engine::IRandomSource> random)
    : settings_(std::move(settings)),
      texture_("CharredRevealTex", settings_.TextureWidth, settings_.TextureHeight,
               Engine::Texture::Format::R8, std::move(blitter)),
      random_(std::move(random)) {
    settings_.PainterMaterial = OwnMaterial(settings_.PainterMaterial, "CharredEarthPainter");
    ShaderGlobals::SetTexture(P::CharredShaderTex(), texture_.Target());
    // The target has one channel, and the CPU stamp reads just the red component for it. At
    // strength 0.9 a white brush takes an untouched texel to about 0.9, and a second hit to about
    // 0.99.
    settings_.PainterMaterial->SetVector(
        P::BrushTint(), glm::vec4(settings_.BrushStrength, 0.0f, 0.0f, settings_.BrushStrength));
}

void CharredEarthPainter::Draw(const glm::vec3& point, float size) {
    auto& material = *settings_.PainterMaterial;
    const auto& reveal = settings_.RevealTextures;
    // The list's size is passed as the upper bound, so the indexing relies on Range leaving that
    // bound out. Without a random source the first texture is used, and with an empty list the
    // brush is null.
    const int pick = reveal.empty() || !random_ ? 0 : random_->Range(0, static_cast<int>(reveal.size()));
    material.SetTexture(P::BrushTexture(), reveal.empty() ? nullptr : reveal[static_cast<std::size_t>(pick)]);
    texture_.Stamp(material, point, size);
}

void CharredEarthPainter::Dispose() {
    if (ShaderGlobals::GetTexture(P::CharredShaderTex()) == texture_.Target()) {
        ShaderGlobals::SetTexture(P::CharredShaderTex(), nullptr);
    }
    texture_.Release();
}

FogOfWarPainter::FogOfWarPainter(Settings settings, std::shared_ptr<Engine::IBlitter> blitter,
                                 std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager)
    : settings_(std::move(settings)),
      texture_("FogOfWarTex", settings_.TextureWidth, settings_.TextureHeight, Engine::Texture::Format::R8,
               std::move(blitter)),
      updateManager_(std::move(updateManager)) {
    settings_.FogDrawerMaterial = OwnMaterial(settings_.FogDrawerMaterial, "FogOfWarDrawer");
    auto& material = *settings_.FogDrawerMaterial;
    // Strength and tint of 1 leave the reveal brush unscaled; they are set once because Reveal
    // changes just position and size.
    material.SetFloat(P::Strength(), 1.0f);
    material.SetVector(P::BrushTint(), glm::vec4(1.0f));
    material.SetTexture(P::BrushTexture(), settings_.RevealBrush);
    ShaderGlobals::DisableKeyword(P::FogOfWarKeyword);
}

FogOfWarPainter::~FogOfWarPainter() {
    if (updateManager_) {
        // Covers destruction without Dispose, so the loop manager does not go on calling a
        // destroyed object.
        updateManager_->Detach(*this);
    }
}

// Delta carries the sign of the direction. A fade that is reversed halfway goes on from the
// current visibility instead of jumping.
void FogOfWarPainter::Fade(float target, float delta) {
    fogVisibilityFade_.Target = target;
    fogVisibilityFade_.Delta = delta;
    if (updateManager_ && !disposed_) {
        updateManager_->SubscribeTimeDependant(*this);
    }
}

// Keyword and texture are set before the fade starts, so the fog can already be drawn while its
// visibility rises.
void FogOfWarPainter::Enable() {
    ShaderGlobals::EnableKeyword(P::FogOfWarKeyword);
    ShaderGlobals::SetTexture(P::FogOfWarTex(), texture_.Target());
    Fade(1.0f, settings_.FadeSpeed);
}

// Keyword and texture stay in place here; OnUpdate removes them once the visibility has come down
// to 0.
void FogOfWarPainter::Disable() {
    Fade(0.0f, -settings_.FadeSpeed);
}

void FogOfWarPainter::OnUpdate(float deltaTime) {
    const float step = fogVisibilityFade_.Delta * deltaTime;
    // Less than one step remains, so the value snaps to the target instead of passing it. With
    // speed 0.5 and updates of 0.1 s a step is 0.05, and a full fade takes about 20 updates.
    // Landing exactly on the target keeps the subscription for one more update, which then finds
    // nothing left and ends it.
    if (std::abs(currentFogVisibility_ - fogVisibilityFade_.Target) < std::abs(step)) {
        if (updateManager_) {
            updateManager_->UnsubscribeTimeDependant(*this);
        }
        currentFogVisibility_ = fogVisibilityFade_.Target;
    } else {
        currentFogVisibility_ += step;
    }
    if (currentFogVisibility_ <= std::numeric_limits<float>::denorm_min()) {
        ShaderGlobals::DisableKeyword(P::FogOfWarKeyword);
        ShaderGlobals::SetTexture(P::FogOfWarTex(), nullptr);
    }
    ShaderGlobals::SetFloat(P::FogOfWarVisibility(), currentFogVisibility_);
}

// AddSize widens each revealed area: a size of 0.2 with 0.05 added gives a radius of 0.25. Stamps
// are kept whether or not the fog is currently shown.
void FogOfWarPainter::Reveal(const glm::vec3& point, float size) {
    texture_.Stamp(*settings_.FogDrawerMaterial, point, settings_.AddSize + size);
}

void FogOfWarPainter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before unsubscribing, so that a later Fade cannot subscribe the painter again.
    disposed_ = true;
    if (updateManager_) {
        updateManager_->UnsubscribeTimeDependant(*this);
    }
    // The keyword is shared like the texture, so it is switched off only if the bound fog is this
    // painter's own.
    if (ShaderGlobals::GetTexture(P::FogOfWarTex()) == texture_.Target()) {
        ShaderGlobals::SetTexture(P::FogOfWarTex(), nullptr);
        ShaderGlobals::DisableKeyword(P::FogOfWarKeyword);
    }
    texture_.Release();
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
