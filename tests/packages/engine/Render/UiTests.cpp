/*
 * Tests the UI parts from glyph baking to the quads an image emits. The font tests load real font
 * files and read back glyph metrics, atlas pixels and logged errors. The layout test loads a small
 * canvas tree and reads the rectangle worked out for a nested child, and the radial test calls
 * Populate directly with a rectangle and measures the corners of the quads it gets. Tests that
 * check messages create their CapturingLog before loading a font, so that nothing logged during
 * the load is missed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>
#include "engine/UI/UiDrawList.h"

#include "CapturingLog.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Font.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace {

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::UI;
using Quorvel::Geometry::Rect;

// The font must be installed at this path, or the ASSERT_TRUE after loading stops the tests that
// use it.
const std::filesystem::path DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(Font, BakesRequestedGlyphsUnderTheCharactersTheyAreShownFor) {
    // In each pair the first character is the one text uses and the second is the glyph baked for
    // it, so M shows U+2622. R is not requested and therefore has no glyph.
    auto font = Font::Load(DejaVu, 32.0f, {{U'M', U'\u2622'}, {U'E', U'E'}, {U' ', U' '}}, "Icons");
    ASSERT_TRUE(font);
    const auto* m = font->Find(U'M');
    ASSERT_TRUE(m);
    EXPECT_GT(m->Size.x, 10.0f);
    EXPECT_GT(m->Advance, 0.0f);
    EXPECT_FALSE(font->HasGlyph(U'R'));
    EXPECT_FLOAT_EQ(font->MeasureWidth("ME"), m->Advance + font->Find(U'E')->Advance);
    // Some ink of the baked symbol lands in the atlas inside its rectangle.
    const auto& atlas = *font->Atlas();
    // UvRect holds x and width as fractions of the atlas, so this is the pixel column through the
    // middle of the glyph.
    const int x = static_cast<int>((m->UvRect.x + m->UvRect.z * 0.5f) * atlas.Width());
    int ink = 0;
    for (int y = 0; y < atlas.Height(); ++y) {
        ink += atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)];
    }
    EXPECT_GT(ink, 0);
}

TEST(Font, BrokenFilesAndMissingGlyphsAreLogged) {
    Quorvel::Testing::CapturingLog log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf", 16.0f, Font::Ascii()), nullptr);
    // A glyph the font lacks does not fail the load: A is still baked, X is left out and one error
    // is logged.
    auto font = Font::Load(DejaVu, 16.0f, {{U'A', U'A'}, {U'X', char32_t(0x10FFF0)}});
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasGlyph(U'A'));
    EXPECT_FALSE(font->HasGlyph(U'X'));
    const auto errors = log.Messages();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("could not be read"), std::string::npos);
    EXPECT_NE(errors[1].find("has no glyph U+10FFF0"), std::string::npos);
}

TEST(Font, TheShippedIconFontHasTheActionGlyphs) {
    Quorvel::Testing::CapturingLog log;
    const auto folder = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Fonts";
    std::ifstream in(folder / "Icons.json");
    auto font = Font::FromAuthoredValues(nlohmann::json::parse(in), folder, "Icons");
    ASSERT_TRUE(font);
    for (const char32_t c : {U'M', U'R', U'E', U' '}) {
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<unsigned>(c);
    }
    EXPECT_GT(font->Find(U'M')->Size.x, 10.0f);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(RectTransform, ChildrenStandRelativeToTheirParentsCentre) {
    auto frames = std::make_shared<FrameLoop>();
    auto registry = std::make_shared<SceneRegistry>();
    RectTransform* child = nullptr;
    Image* image = nullptr;
    registry->Register("Test", [&](Scene& scene, const nlohmann::json&) {
        auto root = scene.CreateObject("canvas");
        root->AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
        auto panel = root->CreateChild("panel");
        panel->AddComponent<RectTransform>(glm::vec2(10, 0), glm::vec2(100, 50), glm::vec2(0, 0));
        auto slot = panel->CreateChild("slot");
        child = &slot->AddComponent<RectTransform>(glm::vec2(0, 5), glm::vec2(10, 10));
        image = &slot->AddComponent<Image>();
    });
    SceneManager manager(frames, registry);
    manager.LoadFirstScene("Test");
    const Rect r = child->LayoutRect();
    // The panel's corner pivot (0, 0) makes it span (10, 0) to (110, 50), with its centre at (60,
    // 25). The slot's offset (0, 5) puts its own centre at (60, 30), and taking off half its size
    // of 10 gives the corner (55, 25).
    EXPECT_EQ(r, (Rect{55.0f, 25.0f, 10.0f, 10.0f}));
    ASSERT_TRUE(child->GetCanvas());
    EXPECT_EQ(Canvas::AllCanvases().size(), 1u);
    // Fill amounts outside 0..1 are clamped to the nearer end.
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->FillAmount(), 0.0f);
}

TEST(Image, ARadialImageDrawsItsFillAsARingArcClockwiseFromItsTurnedRightHandSide) {
    auto frames = std::make_shared<FrameLoop>();
    auto registry = std::make_shared<SceneRegistry>();
    Image* image = nullptr;
    registry->Register("Test", [&](Scene& scene, const nlohmann::json&) {
        auto object = scene.CreateObject("arc");
        image = &object->AddComponent<Image>();
        // A radial fill starts at the right-hand side, and this quarter turn moves the start to
        // straight up.
        object->GetTransform().SetRotation(glm::quat(glm::vec3(0.0f, 0.0f, glm::radians(90.0f))));
    });
    SceneManager manager(frames, registry);
    manager.LoadFirstScene("Test");
    image->SetRadialFill(10.0f);
    image->SetFillAmount(0.25f);
    std::vector<UiQuad> quads;
    std::vector<UiFallbackText> texts;
    QuadSink sink(quads, texts);
    image->Populate(sink, Quorvel::Geometry::Rect{0.0f, 0.0f, 100.0f, 120.0f}, glm::vec4(1.0f));
    ASSERT_EQ(quads.size(), 24u);
    float lowest = 360.0f;
    float highest = -360.0f;
    for (const auto& quad : quads) {
        for (const auto& corner : quad.Corners) {
            // The centre of the 100 by 120 rectangle. The outer radius is half the shorter side,
            // 50, and the ring thickness of 10 leaves an inner radius of 40.
            const glm::vec2 d = corner - glm::vec2(50.0f, 60.0f);
            const float radius = glm::length(d);
            EXPECT_TRUE(std::fabs(radius - 40.0f) < 1e-3f || std::fabs(radius - 50.0f) < 1e-3f) << radius;
            const float angle = glm::degrees(std::atan2(d.y, d.x));
            lowest = std::min(lowest, angle);
            highest = std::max(highest, angle);
        }
    }
    // A quarter turn clockwise from straight up: the upper right quadrant.
    EXPECT_NEAR(lowest, 0.0f, 1e-3f);
    EXPECT_NEAR(highest, 90.0f, 1e-3f);

    image->SetFillAmount(0.0f);
    // The sink writes into this vector, so the quads of the first call must go before the empty
    // fill is checked.
    quads.clear();
    image->Populate(sink, Quorvel::Geometry::Rect{0.0f, 0.0f, 100.0f, 120.0f}, glm::vec4(1.0f));
    EXPECT_TRUE(quads.empty());
}

}  // namespace
