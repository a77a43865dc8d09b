/*
 * Checks how brushes are stamped onto a globe's textures, how fog of war fades and how arcs are
 * drawn above the surface. Painters share a RecordingBlitter that notes each call and carries it
 * out on the CPU, so a test can check both the order of calls and the texels they leave.
 * Directions from the globe's centre tie it together: GlobeStamp maps them to texture positions,
 * and TexelAt reads results back through the same mapping. Shader globals outlive a test, so the
 * painter fixtures reset them around each one. Fog is ticked by hand, which keeps every frame time
 * explicit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "FixtureGlobe.h"
#include "RecordingBlitter.h"
#include "VisualEffects/GlobeEffects/BrushArt.h"
#include "VisualEffects/GlobeEffects/BrushProvider.h"
#include "VisualEffects/GlobeEffects/GlobeLineRenderer.h"
#include "VisualEffects/GlobeEffects/GlobePainterProperties.h"
#include "VisualEffects/GlobeEffects/GlobePainters.h"
#include "VisualEffects/GlobeEffects/GlobeStamp.h"
#include "VisualEffects/GlobeEffects/ImpactPainter.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/ShaderGlobals.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Testing {
namespace {

using namespace VisualEffects::GlobeEffects;
using VisualEffects::BrushSelection;
using P = GlobePainterProperties;

constexpr float PI = 3.14159265f;

// Holds whoever subscribes to game time; the test ticks them.
struct TickedLoop final : Quor::QuorTime::Update::ILoopManager {
    void NotifySubscribers(float) override {}
    bool Subscribe(Quor::QuorTime::Update::IUpdateable&) override { return false; }
    // There is a single slot: a new subscriber replaces the one before it, and the result is false
    // when the same object already holds the slot. Two painters fading at once on one loop would
    // leave the first without frames, so let one finish before the next is enabled.
    bool SubscribeTimeDependant(Quor::QuorTime::Update::IUpdateable& s) override {
        const bool added = subscriber != &s;
        subscriber = &s;
        return added;
    }
    void Unsubscribe(Quor::QuorTime::Update::IUpdateable&) override {}
    // Just the current holder can empty the slot, so a late call from a replaced subscriber does
    // not stop the one now being ticked.
    void UnsubscribeTimeDependant(Quor::QuorTime::Update::IUpdateable& s) override {
        if (subscriber == &s) {
            subscriber = nullptr;
        }
    }
    void Detach(Quor::QuorTime::Update::IUpdateable& s) override { UnsubscribeTimeDependant(s); }
    // Frames until the subscriber leaves (at most `limit`).
    int RunUntilIdle(float dt, int limit = 1000) {
        int frames = 0;
        // The subscriber may leave during its own OnUpdate, so the pointer is tested again before
        // each frame. The limit ends the loop for one that stays; a result equal to it can mean
        // the fade did not finish.
        while (subscriber && frames < limit) {
            subscriber->OnUpdate(dt);
            ++frames;
        }
        return frames;
    }
    // Not owned. An object destroyed while subscribed would leave this dangling, so it has to
    // unsubscribe first.
    Quor::QuorTime::Update::IUpdateable* subscriber = nullptr;
};

// The texel of `texture` over a globe direction, as 0..1 (alpha of a colour texture).
float TexelAt(const Engine::Texture& texture, const glm::vec3& direction) {
    const glm::vec2 uv = GlobeStamp::ToUv(direction);
    // A coordinate of exactly 1 would land one past the edge: at width 256, 1.0 * 256 gives column
    // 256, which is held to 255.
    const int x = std::min(texture.Width() - 1, static_cast<int>(uv.x * static_cast<float>(texture.Width())));
    const int y =
        std::min(texture.Height() - 1, static_cast<int>(uv.y * static_cast<float>(texture.Height())));
    // Pixels lie row by row with their channels side by side, so this is the offset of the texel's
    // first channel.
    const std::size_t at =
        static_cast<std::size_t>(y * texture.Width() + x) * static_cast<std::size_t>(texture.Channels());
    // The last channel is read so that one helper serves both formats: alpha in RGBA8, the single
    // channel in R8.
    return static_cast<float>(texture.Pixels()[at + static_cast<std::size_t>(texture.Channels() - 1)]) /
           255.0f;
}

// A direction `angle` radians from +X towards +Y.
glm::vec3 Away(float angle) {
    // The path runs along a meridian, so the angle is also the angular distance from +X and can be
    // compared directly with a stamp's size. Beyond PI / 2 it passes over the pole, and at PI it
    // reaches -X.
    return {std::cos(angle), std::sin(angle), 0.0f};
}

class GlobeEffects : public testing::Test {
protected:
    // The globals are static, so a texture or keyword left bound by one test would otherwise be
    // seen by the next. Resetting before as well as after also covers state left by tests outside
    // this fixture.
    void SetUp() override { Engine::ShaderGlobals::Reset(); }
    void TearDown() override { Engine::ShaderGlobals::Reset(); }

    std::shared_ptr<RecordingBlitter> blitter = std::make_shared<RecordingBlitter>();
    // Built from a fixed number so that random brush choices repeat from run to run.
    std::shared_ptr<Engine::RandomSource> random = std::make_shared<Engine::RandomSource>(3);

    std::shared_ptr<GlobePainter> Surface() {
        // Twice as wide as high because the width spans a full turn and the height half of one; a
        // texel at the equator then covers the same angle both ways.
        return std::make_shared<GlobePainter>(GlobePainter::Settings{128, 64, nullptr}, blitter);
    }
    std::shared_ptr<CharredEarthPainter> Charring(float strength = 1.0f) {
        CharredEarthPainter::Settings s;
        s.TextureWidth = 128;
        s.TextureHeight = 64;
        s.BrushStrength = strength;
        return std::make_shared<CharredEarthPainter>(std::move(s), blitter, random);
    }
};

// The cases fix the convention: +X is the middle of the texture, +Z a quarter further right, and
// +Y the top edge. Lengths such as 5 and 2 show that the direction need not be normalized.
TEST_F(GlobeEffects, TheMappingPutsLongitudeAcrossAndLatitudeUpAndReadsBack) {
    struct Case {
        glm::vec3 direction;
        glm::vec2 uv;
    };
    // The last case sits just on the +Z side of the seam at -X, where the angle is nearly PI and u
    // comes out near 0.99998. Exactly on the seam, 0 and 1 would name the same place.
    const std::vector<Case> cases{{{5, 0, 0}, {0.5f, 0.5f}},   {{0, 0, 2}, {0.75f, 0.5f}},
                                  {{0, 0, -1}, {0.25f, 0.5f}}, {{0, 3, 0}, {0.5f, 1.0f}},
                                  {{0, -1, 0}, {0.5f, 0.0f}},  {{-1, 0, 0.0001f}, {1.0f, 0.5f}}};
    for (const auto& c : cases) {
        const glm::vec2 uv = GlobeStamp::ToUv(c.direction);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-3f) << c.direction.x << " " << c.direction.y << " " << c.direction.z;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-3f);
        // Both pole cases have a y of at least 1 in size and skip the way back, since longitude
        // has no meaning at a pole.
        if (std::abs(c.direction.y) < 1.0f) {
            const glm::vec3 back = GlobeStamp::FromUv(uv);
            EXPECT_NEAR(glm::dot(back, glm::normalize(c.direction)), 1.0f, 1e-4f);
        }
    }
}

// One stamp is checked at its centre, inside its edge, outside it and on the far side. It is then
// repeated over its own result, and finally placed where the flat texture tears the round cap
// apart.
TEST_F(GlobeEffects, AStampCoversItsAngularRadiusOnlyAndOnlyAdds) {
    Engine::RenderTexture target("Target", 256, 128, Engine::Texture::Format::R8);
    Engine::RenderTexture source("Source", 256, 128, Engine::Texture::Format::R8);
    Engine::Material stamp("Stamp", GlobeStamp::ShaderName);
    stamp.SetVector(P::Position(), glm::vec4(5.0f, 0.0f, 0.0f, 0.0f));
    stamp.SetFloat(P::Size(), 0.3f);
    stamp.SetVector(P::BrushTint(), glm::vec4(0.5f, 0.0f, 0.0f, 0.5f));
    GlobeStamp::Run(source, target, stamp);
    EXPECT_NEAR(TexelAt(target, Away(0.0f)), 0.5f, 0.01f);
    EXPECT_GT(TexelAt(target, Away(0.25f)), 0.0f);
    // The radius is 0.3 and a texel spans 2 * PI / 256, about 0.025 radians, so 0.36 is more than
    // two texels clear of the edge and rounding cannot make it nonzero.
    EXPECT_EQ(TexelAt(target, Away(0.36f)), 0.0f) << "outside the radius";
    EXPECT_EQ(TexelAt(target, Away(PI)), 0.0f) << "the far side";

    // Over its own result the stamp adds towards 1 and takes nothing away.
    std::vector<std::uint8_t> before = target.Pixels();
    // A stamp reads from the source and writes to the target, so the first result has to become
    // the source before a second stamp can build on it. The copy in `before` also survives the
    // target being overwritten.
    source.EditPixels() = before;
    GlobeStamp::Run(source, target, stamp);
    // The second stamp covers half of what was left: 0.5 + 0.5 * (1 - 0.5) = 0.75.
    EXPECT_NEAR(TexelAt(target, Away(0.0f)), 0.75f, 0.01f);
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_GE(target.Pixels()[i], before[i]) << "texel " << i;
    }

    // Across the texture's seam (180 degrees) and over a pole the cap stays whole.
    for (const glm::vec3& at : {glm::vec3(-5, 0, 0), glm::vec3(0, 5, 0)}) {
        // A fresh source for each place keeps the earlier stamps out of the result, so what is
        // found there comes from this stamp alone.
        Engine::RenderTexture empty("Empty", 256, 128, Engine::Texture::Format::R8);
        stamp.SetVector(P::Position(), glm::vec4(at, 0.0f));
        GlobeStamp::Run(empty, target, stamp);
        const glm::vec3 c = glm::normalize(at);
        // The side vector must be perpendicular to the centre for the turn below to be a true
        // rotation. At -X it points along Z, so turns of -0.2 and 0.2 fall at opposite edges of
        // the texture; at the pole it points along X, giving two longitudes half a turn apart.
        const glm::vec3 side = std::abs(c.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        for (const float turn : {-0.2f, 0.2f}) {
            const glm::vec3 d = glm::normalize(c * std::cos(turn) + side * std::sin(turn));
            EXPECT_GT(TexelAt(target, d), 0.0f) << at.x << " " << at.y << " turned " << turn;
        }
        EXPECT_GT(TexelAt(target, c), 0.4f);
    }
}

// Only the empty selection leaves the surface unstamped. A name or group that cannot be found
// still counts as a selection and stamps once, because the provider answers with the red brush.
TEST_F(GlobeEffects, TheImpactSelectionDecidesTheSurfaceStampAndTheCharringIsAlwaysStamped) {
    struct Case {
        BrushSelection selection;
        std::size_t surfaceStamps;
    };
    const std::vector<Case> cases{{BrushSelection::Empty(), 0},
                                  {{false, "Crater"}, 1},
                                  {{false, ""}, 1},
                                  {{true, "Craters"}, 1},
                                  {{true, "Nothing"}, 1}};
    for (const auto& c : cases) {
        // The blitter is shared by all cases. Old calls would spoil the totals, and a new render
        // texture could even reuse the address of a freed one and match its calls in StampsInto.
        blitter->calls.clear();
        auto surface = Surface();
        auto charring = Charring();
        ImpactPainter painter(surface, charring,
                              std::make_shared<BrushProvider>(BrushArt::ShippedSet(), random), nullptr);
        painter.DrawImpact({0.0f, 0.0f, 5.0f}, 0.2f, c.selection);
        EXPECT_EQ(blitter->StampsInto(*surface->Texture().Target()).size(), c.surfaceStamps)
            << c.selection.Name();
        EXPECT_EQ(blitter->StampsInto(*charring->Texture().Target()).size(), 1u) << c.selection.Name();
        // Each stamp is followed by one copy, so an empty selection makes 2 calls and the others
        // 4. Since the list was cleared before the painters were built, this also shows that
        // building them blits nothing.
        EXPECT_EQ(blitter->calls.size(), 2 * (c.surfaceStamps + 1))
            << "a stamp, then its copy back, nothing else";
        EXPECT_GT(TexelAt(*charring->Texture().Target(), {0, 0, 1}), 0.0f);
    }
}

// Follows two painters through their whole life: textures are bound as soon as they are built,
// each draw leaves target and buffer identical, and Dispose releases the textures and unbinds the
// globals.
TEST_F(GlobeEffects, PaintersBindTheirTexturesKeepTheBufferEqualAndReleaseOnDispose) {
    auto surface = Surface();
    auto charring = Charring(0.4f);
    EXPECT_EQ(Engine::ShaderGlobals::GetTexture(P::SurfaceShaderTex()), surface->Texture().Target());
    EXPECT_EQ(Engine::ShaderGlobals::GetTexture(P::CharredShaderTex()), charring->Texture().Target());
    EXPECT_EQ(surface->Texture().Target()->GetFormat(), Engine::Texture::Format::RGBA8);
    EXPECT_EQ(charring->Texture().Target()->GetFormat(), Engine::Texture::Format::R8);

    surface->Draw({5, 0, 0}, 0.3f, Brush::Red());
    charring->Draw({5, 0, 0}, 0.3f);
    ASSERT_EQ(blitter->calls.size(), 4u);
    // Calls 0 and 1 are the surface's stamp and copy, 2 and 3 the charring's. The position arrives
    // as given, not normalized.
    EXPECT_EQ(blitter->calls[0].Position, glm::vec4(5, 0, 0, 0));
    EXPECT_EQ(blitter->calls[0].Size, 0.3f);
    EXPECT_TRUE(blitter->calls[1].IsCopy);
    EXPECT_EQ(blitter->calls[1].Target, surface->Texture().Buffer().get());
    EXPECT_EQ(surface->Texture().Buffer()->Pixels(), surface->Texture().Target()->Pixels());
    EXPECT_EQ(charring->Texture().Buffer()->Pixels(), charring->Texture().Target()->Pixels());
    EXPECT_NEAR(TexelAt(*charring->Texture().Target(), {1, 0, 0}), 0.4f, 0.01f)
        << "red scaled by the strength";
    const float red =
        static_cast<float>(
            surface->Texture().Target()->Pixels()[static_cast<std::size_t>((32 * 128 + 64) * 4)]) /
        255.0f;
    EXPECT_NEAR(red, 1.0f, 0.01f) << "the red fallback brush";

    surface->Dispose();
    charring->Dispose();
    EXPECT_TRUE(surface->Texture().Target()->IsReleased());
    EXPECT_TRUE(charring->Texture().Buffer()->IsReleased());
    EXPECT_EQ(Engine::ShaderGlobals::GetTexture(P::SurfaceShaderTex()), nullptr);
    EXPECT_EQ(Engine::ShaderGlobals::GetTexture(P::CharredShaderTex()), nullptr);
    surface->Draw({5, 0, 0}, 0.3f, Brush::Red());
    EXPECT_EQ(blitter->calls.size(), 4u) << "a released painter stamps nothing";
}

TEST_F(GlobeEffects, BrushesAreFoundByNameAndGroupAndAnythingMissingIsRed) {
    BrushSet set;
    auto a = std::make_shared<Engine::Texture>("A", 1, 1);
    auto b = std::make_shared<Engine::Texture>("B", 1, 1);
    set.Entries = {{"A", {a, glm::vec4(1.0f)}}, {"B", {b, glm::vec4(0.5f)}}};
    // Groups refer to brushes by their index in Entries, so "Both" holds A and B.
    set.Groups = {{"Both", {0, 1}}, {"None", {}}};
    BrushProvider provider(set, random);

    EXPECT_EQ(provider.GetBrush({false, "B"}).Texture, b);
    EXPECT_EQ(provider.GetBrush({false, "B"}).Tint, glm::vec4(0.5f));
    EXPECT_EQ(provider.GetBrush({false, "Both"}).Texture, Brush::Red().Texture)
        << "a group's name is no brush's";
    EXPECT_EQ(provider.GetBrush({true, "A"}).Texture, Brush::Red().Texture) << "a brush's name is no group's";
    EXPECT_EQ(provider.GetBrush({false, ""}).Texture, Brush::Red().Texture);
    EXPECT_EQ(Brush::Red().Tint, glm::vec4(1.0f));
    std::set<const Engine::Texture*> drawn;
    // Forty draws from two brushes make it all but impossible for an even choice to miss one, and
    // the fixed random source keeps the outcome the same on each run.
    for (int i = 0; i < 40; ++i) {
        drawn.insert(provider.GetBrush({true, "Both"}).Texture.get());
    }
    EXPECT_EQ(drawn, (std::set<const Engine::Texture*>{a.get(), b.get()}));
}

TEST_F(GlobeEffects, AGroupWithoutMembersGivesTheRedBrush) {
    BrushSet set;
    set.Entries = {{"A", {std::make_shared<Engine::Texture>("A", 1, 1), glm::vec4(1.0f)}}};
    set.Groups = {{"None", {}}, {"Broken", {4}}};
    // Capturing starts before the provider is built, so the message is caught whether it comes
    // from the constructor or from a lookup.
    CapturingLog log;
    BrushProvider provider(set, random);
    EXPECT_EQ(provider.GetBrush({true, "None"}).Texture, Brush::Red().Texture);
    EXPECT_EQ(provider.GetBrush({true, "Broken"}).Texture, Brush::Red().Texture);
    EXPECT_TRUE(log.Contains("Brush group \"Broken\" names brush 4, which does not exist"));
}

TEST_F(GlobeEffects, SelectionsAreEqualByBothFieldsAndHashAsFixed) {
    EXPECT_EQ(BrushSelection::Empty(), BrushSelection());
    EXPECT_NE(BrushSelection::Empty(), BrushSelection(false, "")) << "an empty name is a name";
    EXPECT_NE(BrushSelection(true, "A"), BrushSelection(false, "A"));
    EXPECT_NE(BrushSelection(false, "a"), BrushSelection(false, "A"));
    EXPECT_EQ(BrushSelection(true, "A"), BrushSelection(true, "A"));
    // The expected values spell out the formula: the flag's hash times 397, combined by XOR with
    // the name's hash. The empty selection has no name and keeps the flag's part alone.
    EXPECT_EQ(BrushSelection(true, "A").Hash(),
              (std::hash<bool>{}(true) * 397u) ^ std::hash<std::string>{}("A"));
    EXPECT_EQ(BrushSelection::Empty().Hash(), std::hash<bool>{}(false) * 397u);
}

class FogOfWar : public GlobeEffects {
protected:
    std::shared_ptr<TickedLoop> loop = std::make_shared<TickedLoop>();
    std::shared_ptr<FogOfWarPainter> Fog(float fadeSpeed) {
        FogOfWarPainter::Settings s;
        s.TextureWidth = 64;
        s.TextureHeight = 32;
        s.AddSize = 0.1f;
        s.FadeSpeed = fadeSpeed;
        return std::make_shared<FogOfWarPainter>(std::move(s), blitter, loop);
    }
    static bool KeywordOn() { return Engine::ShaderGlobals::IsKeywordEnabled(P::FogOfWarKeyword); }
    static float GlobalVisibility() {
        // The fallback of -1 lies outside the 0 to 1 range, so a value that was never set cannot
        // pass for hidden fog.
        return Engine::ShaderGlobals::GetFloat(P::FogOfWarVisibility(), -1.0f);
    }
};

// Visibility grows by speed times frame time, here 0.5 * 0.25 = 0.125, so eight frames make 1. The
// painter is still subscribed then and needs one more frame to leave.
TEST_F(FogOfWar, FadesInOverOneOverFadeSpeedSecondsAndLandsOnOne) {
    auto fog = Fog(0.5f);
    EXPECT_FALSE(KeywordOn());
    fog->Enable();
    EXPECT_TRUE(KeywordOn());
    EXPECT_EQ(Engine::ShaderGlobals::GetTexture(P::FogOfWarTex()), fog->Texture().Target());
    // 2 s of 0.25 s frames: after the eighth frame it shows fully.
    for (int frame = 1; frame <= 8; ++frame) {
        ASSERT_NE(loop->subscriber, nullptr) << "frame " << frame;
        loop->subscriber->OnUpdate(0.25f);
        EXPECT_FLOAT_EQ(fog->Visibility(), 0.125f * static_cast<float>(frame));
    }
    EXPECT_EQ(fog->Visibility(), 1.0f);
    EXPECT_EQ(loop->RunUntilIdle(0.25f), 1) << "the next frame lands and leaves game time";
    EXPECT_EQ(fog->Visibility(), 1.0f);
    EXPECT_EQ(GlobalVisibility(), 1.0f);

    // A frame time that does not divide the fade lands exactly on 1 too.
    auto other = Fog(0.3f);
    other->Enable();
    // Each frame adds 0.3 * 0.7 = 0.21: four frames reach 0.84 and a fifth would give 1.05, so the
    // value has to be capped. The first painter has already left the loop's single slot.
    loop->RunUntilIdle(0.7f);
    EXPECT_EQ(other->Visibility(), 1.0f);
}

TEST_F(FogOfWar, DisableThenEnableMidFadeTurnsBackWithTheKeywordOnAndReachingZeroSwitchesItOff) {
    auto fog = Fog(0.5f);
    fog->Enable();
    // The fade in is complete here and the painter has left the loop, so Disable has to subscribe
    // it again or the next two lines have nothing to tick. Two frames then give 1 - 2 * 0.125 =
    // 0.75.
    loop->RunUntilIdle(0.25f);
    fog->Disable();
    loop->subscriber->OnUpdate(0.25f);
    loop->subscriber->OnUpdate(0.25f);
    EXPECT_FLOAT_EQ(fog->Visibility(), 0.75f);
    EXPECT_TRUE(KeywordOn()) << "on until the fade ends";
    fog->Enable();
    loop->subscriber->OnUpdate(0.25f);
    EXPECT_FLOAT_EQ(fog->Visibility(), 0.875f) << "back up from where it was";
    EXPECT_TRUE(KeywordOn());

    fog->Disable();
    loop->RunUntilIdle(0.25f);
    EXPECT_EQ(fog->Visibility(), 0.0f);
    EXPECT_FALSE(KeywordOn());
    EXPECT_EQ(Engine::ShaderGlobals::GetTexture(P::FogOfWarTex()), nullptr);
    EXPECT_EQ(GlobalVisibility(), 0.0f);
}

TEST_F(FogOfWar, RevealUncoversAroundThePointWithTheAddedSizeAndDisposeLeavesGameTime) {
    auto fog = Fog(0.5f);
    fog->Reveal({0, 0, 5}, 0.2f);
    const auto stamps = blitter->StampsInto(*fog->Texture().Target());
    ASSERT_EQ(stamps.size(), 1u);
    // The radius passed in, 0.2, plus the fixture's AddSize of 0.1.
    EXPECT_FLOAT_EQ(stamps[0].Size, 0.3f);
    EXPECT_GT(TexelAt(*fog->Texture().Target(), {0, 0, 1}), 0.9f);
    EXPECT_EQ(TexelAt(*fog->Texture().Target(), {0, 0, -1}), 0.0f);

    // Enable comes first so that Dispose meets a fade in progress; the loop's raw pointer must be
    // gone before the painter is.
    fog->Enable();
    fog->Dispose();
    EXPECT_EQ(loop->subscriber, nullptr);
    EXPECT_TRUE(fog->Texture().Target()->IsReleased());
}

class GlobeLines : public testing::Test {
protected:
    std::shared_ptr<Globe::IGlobeInfo> globe = FixtureGlobe::Create().CreateGlobeInfo();
    // Points only: the line needs no scene object to hold them.
    Engine::LineRenderer line;
};

// Nine points make eight equal steps, so a quarter turn advances PI / 16 each time. Only the
// direction of the ends counts: each point lies at 5.5, the globe's radius of 5 plus the height of
// 0.5.
TEST_F(GlobeLines, ArcFromStartToEndEvenlySpacedAtTheHeight) {
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 end;
        float angle;  // radians between the ends
    };
    // The last two cases are the hard ones for interpolating along an arc: nearly opposite ends
    // leave the plane of the arc barely defined, and equal ends have an angle of 0, where dividing
    // by its sine would fail.
    const std::vector<Case> cases{{"a quarter", {5, 0, 0}, {0, 0, 5}, PI / 2},
                                  {"ends off the surface", {20, 0, 0}, {0, 0.5f, 0}, PI / 2},
                                  {"almost opposite", {5, 0, 0}, {-5, 0.01f, 0}, PI},
                                  {"the same point twice", {0, 3, 4}, {0, 3, 4}, 0.0f}};
    GlobeLineRenderer lines(globe, {9, 0.5f});
    for (const auto& c : cases) {
        // The same line serves all cases, so each draw must replace the earlier points, not add to
        // them.
        lines.DrawLine(line, c.start, c.end);
        const auto& points = line.Positions();
        ASSERT_EQ(points.size(), 9u) << c.name;
        EXPECT_LT(glm::distance(points.front(), glm::normalize(c.start) * 5.5f), 1e-4f) << c.name;
        EXPECT_LT(glm::distance(points.back(), glm::normalize(c.end) * 5.5f), 1e-4f) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(glm::length(points[i]), 5.5f, 1e-4f) << c.name << " point " << i;
            if (i > 0) {
                // Rounding can push the dot product just above 1, where acos gives NaN; the clamp
                // prevents that. Near 1 acos also magnifies rounding errors, hence the wider
                // tolerance below.
                const float step = std::acos(std::clamp(
                    glm::dot(glm::normalize(points[i - 1]), glm::normalize(points[i])), -1.0f, 1.0f));
                EXPECT_NEAR(step, c.angle / 8.0f, 2e-3f) << c.name << " step " << i;
            }
        }
    }
}

// Two points are the least that have both a start and an end. The count of one message covers
// building and drawing together, so the correction is reported once.
TEST_F(GlobeLines, AResolutionBelowTwoIsLoggedAndTakenAsTwo) {
    for (const int resolution : {1, 0, -3}) {
        CapturingLog log;
        GlobeLineRenderer lines(globe, {resolution, 0.0f});
        lines.DrawLine(line, {5, 0, 0}, {0, 5, 0});
        ASSERT_EQ(line.Positions().size(), 2u) << resolution;
        EXPECT_LT(glm::distance(line.Positions()[0], glm::vec3(5, 0, 0)), 1e-4f);
        EXPECT_LT(glm::distance(line.Positions()[1], glm::vec3(0, 5, 0)), 1e-4f);
        EXPECT_EQ(log.Messages().size(), 1u) << resolution;
    }
}

}  // namespace
}  // namespace Quorvel::Testing
