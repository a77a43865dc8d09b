/*
 * Checks where the UI layout puts rectangles and glyphs, with expected numbers worked out by hand.
 * Each layout test builds a small tree in a UiWorld, runs a frame with Point, and then reads the
 * resulting rectangles, characters or draw list; after a change another frame has to run before
 * the results are read. Layout coordinates have their origin at the canvas's centre with y
 * upwards, while draw list corners are screen pixels from the lower-left, so the centre is (400,
 * 300) there. The last test loads the shipped font description instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "UiWorld.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutGroup.h"

namespace {

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::UI;
using Quorvel::Geometry::Rect;
using Quorvel::Testing::UiWorld;

// Read from the system, so the machine running the label test needs this font installed at this
// path.
const std::filesystem::path DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(UiLayout, AnchorsPivotAndReferenceResolutionPlaceNodes) {
    UiWorld world;
    auto& canvas = world.MakeCanvas("Canvas");
    auto& panel = UiWorld::Node(canvas, "Panel", {0, 0}, {400, 200});
    auto* stretched = UiWorld::Node(panel, "Stretched", {0, 0}, {0, 0}).GetComponent<RectTransform>();
    // The insets are left, bottom, right and top. The panel spans -200 to 200 by -100 to 100, so
    // the result starts at (-190, -80) and measures 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140.
    stretched->StretchToParent(10, 20, 30, 40);
    auto* corner = UiWorld::Node(panel, "Corner", {-5, -5}, {50, 30}).GetComponent<RectTransform>();
    // Anchors and pivot both at the upper right put the node's own corner at (200 - 5, 100 - 5) =
    // (195, 95); taking off its size gives the lower-left corner (145, 65).
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    auto* topBar = UiWorld::Node(canvas, "TopBar", {0, 0}, {0, 60}).GetComponent<RectTransform>();
    // With anchors apart in x, the width 0 is added to the parent's width, so the bar is 800 wide;
    // its top sits on the canvas's top edge at 300.
    topBar->SetAnchors({0, 1}, {1, 1});
    topBar->SetPivot({0.5f, 1.0f});
    world.Point({0, 0});
    EXPECT_EQ(stretched->LastRect(), (Rect{-190, -80, 360, 140}));
    EXPECT_EQ(corner->LastRect(), (Rect{145, 65, 50, 30}));
    EXPECT_EQ(topBar->LastRect(), (Rect{-400, 240, 800, 60}));
    EXPECT_EQ(stretched->LayoutRect(), stretched->LastRect());
    // Laid out for 1600 x 1200 on the 800 x 600 screen: half a pixel per unit.
    canvas.GetComponent<Canvas>()->SetReferenceResolution({1600, 1200});
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->ScaleFactor(800, 600), 0.5f);
    world.Point({0, 0});
    // The canvas is now 1600 x 1200 units, so its top is at 600 and the 60 unit bar starts at 540.
    EXPECT_EQ(topBar->LastRect(), (Rect{-800, 540, 1600, 60}));
    // The nodes carry no Image, so there is nothing to draw.
    EXPECT_EQ(world.DrawList().Quads.size(), 0u);
}

TEST(UiLayout, LayoutGroupLinesChildrenUpAndFitsItsContent) {
    UiWorld world;
    auto& canvas = world.MakeCanvas("Canvas");
    auto& list = UiWorld::Node(canvas, "List", {0, 0}, {200, 10});
    auto& layout = list.AddComponent<LayoutGroup>(LayoutGroup::Axis::Vertical);
    layout.SetPadding({5, 5, 10, 10});
    layout.SetSpacing(4);
    layout.SetExpandAcross(true);
    layout.SetFitContent(true);
    std::vector<RectTransform*> rows;
    for (const float height : {30.0f, 50.0f, 20.0f}) {
        rows.push_back(UiWorld::Panel(list, "Row", {0, 0}, {10, height}).GetComponent<RectTransform>());
    }
    auto& ignored = UiWorld::Panel(list, "Badge", {90, 0}, {10, 10});
    ignored.AddComponent<LayoutIgnorer>();
    // An inactive row takes neither height nor spacing; counting it would add 50 + 4 to the list's
    // height.
    rows[1]->GetGameObject().SetActive(false);
    world.Point({0, 0});
    // 10 + 30 + 4 + 20 + 10 = 74 high, centred on the canvas's origin.
    EXPECT_EQ(list.GetComponent<RectTransform>()->LastRect(), (Rect{-100, -37, 200, 74}));
    // The list's top is at 37, less 10 of padding is 27, less the height 30 is -3. Expanding
    // across makes the width 200 - 5 - 5 = 190 instead of the row's own 10.
    EXPECT_EQ(rows[0]->LastRect(), (Rect{-95, -3, 190, 30}));
    EXPECT_EQ(rows[2]->LastRect(), (Rect{-95, -27, 190, 20}));
    // The badge keeps its own size and position: centred 90 to the right of the list's centre, it
    // starts at 90 - 5 = 85.
    EXPECT_EQ(ignored.GetComponent<RectTransform>()->LastRect(), (Rect{85, -5, 10, 10}));
    // Sibling order is drawing order: the last row moved first is drawn first.
    rows[2]->GetGameObject().SetAsFirstSibling();
    EXPECT_EQ(rows[2]->GetGameObject().SiblingIndex(), 0);
    world.Point({0, 0});
    EXPECT_EQ(rows[2]->LastRect(), (Rect{-95, 7, 190, 20}));
    const auto& quads = world.DrawList().Quads;
    // Two active rows and the badge are drawn; a layout ignorer is left out of the lining up, not
    // out of the drawing.
    ASSERT_EQ(quads.size(), 3u);
    // The moved row's lower edge at layout y 7 is 300 + 7 in screen pixels.
    EXPECT_FLOAT_EQ(quads[0].Corners[0].y, 307.0f);  // the moved row, first
}

TEST(UiLabel, ShowsSomeCharactersSubstitutesAndPlacesGlyphs) {
    UiWorld world;
    auto& canvas = world.MakeCanvas("Canvas");
    auto family = FontFamily::Load(DejaVu, {16.0f, 32.0f}, Font::Ascii(), "Ui");
    // Stops the test here if the font did not load, before glyphs are looked up through pointers.
    ASSERT_EQ(family->Sizes().size(), 2u);
    auto& label = UiWorld::Node(canvas, "Label", {0, 0}, {300, 100}).AddComponent<Label>();
    label.SetFontFamily(family);
    label.SetFontSize(30.0f);
    // 30 is not a baked size, so the 32 pixel font serves it.
    EXPECT_EQ(label.UsedFont(), family->ForSize(32.0f));
    label.SetText("A B\nCD");
    // The space and the line break count as characters, so indices into Characters match those of
    // the text: 4 is 'C'.
    EXPECT_EQ(label.CharacterCount(), 6);
    world.Point({0, 0});
    const auto& chars = label.Characters();
    ASSERT_EQ(chars.size(), 6u);
    EXPECT_EQ(chars[4].Line, 1);
    EXPECT_GT(chars[0].Baseline, chars[4].Baseline);
    EXPECT_NEAR(chars[0].Baseline - chars[4].Baseline, label.LineHeight(), 1e-3);
    // Centred: each line's box is centred on the pivot.
    EXPECT_NEAR(chars[0].PenX + (chars[2].PenX + chars[2].Advance), 0.0f, 1e-3);
    // The deduced return type drops the reference, so each call returns a copy that later frames
    // cannot change.
    auto glyphQuads = [&] { return world.DrawList().Quads; };
    EXPECT_EQ(glyphQuads().size(), 4u);  // the space and the line break draw nothing
    label.SetVisibleCharacters(3);
    world.Point({0, 0});
    // The first three characters are 'A', the space and 'B', and the space has no quad.
    EXPECT_EQ(glyphQuads().size(), 2u);
    // The first letter shown with the glyph of 'Z' at its own pen position.
    const glm::vec2 uvA = glyphQuads()[0].Uv[0];
    label.SetSubstitute(0, U'Z');
    world.Point({0, 0});
    const auto* z = family->ForSize(32.0f)->Find(U'Z');
    EXPECT_EQ(glyphQuads()[0].Uv[0], glm::vec2(z->UvRect.x, z->UvRect.y));
    label.ClearSubstitutes();
    world.Point({0, 0});
    EXPECT_EQ(glyphQuads()[0].Uv[0], uvA);
    // Placed: the middle of the baseline of 'B' at (100, 20) of label space, turned a quarter.
    label.SetVisibleCharacters(-1);
    label.SetCharacterPlacement(2, {100, 20}, 90.0f);
    world.Point({0, 0});
    const auto placed = glyphQuads();
    // Quad 1 belongs to character 2, because the space before it has no quad.
    const auto& b = placed[1];
    const float width = chars[2].Max.x - chars[2].Min.x;
    // Its lower-left corner, half a glyph left of the anchor, ends below it; the screen's
    // centre is label space's origin.
    EXPECT_NEAR(b.Corners[0].x, 500.0f - (chars[2].Min.y - chars[2].Baseline), 1e-3);
    EXPECT_NEAR(b.Corners[0].y, 320.0f - width * 0.5f, 1e-3);
}

TEST(UiLabel, WithoutAFontTheTextIsKeptForTheBackendsFontAndBrokenSizesAreLogged) {
    Quorvel::Testing::CapturingLog log;
    UiWorld world;
    auto& canvas = world.MakeCanvas("Canvas");
    auto missing = FontFamily::Load("/nonexistent/font.ttf", {16.0f}, Font::Ascii());
    EXPECT_TRUE(missing->Empty());
    EXPECT_TRUE(log.Contains("Font /nonexistent/font.ttf could not be read: not a TrueType font"));
    auto& label = UiWorld::Node(canvas, "Label", {0, 0}, {300, 100}).AddComponent<Label>();
    label.SetFontFamily(missing);
    label.SetText("h\xC3\xA9llo");
    label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    label.SetVisibleCharacters(2);
    label.SetFontSize(-3.0f);
    label.SetFontSize(std::nanf(""));
    // Both a negative size and NaN are refused, leaving the size as it was.
    EXPECT_EQ(label.FontSize(), 14.0f);
    // One error for the font that could not be read and one for each refused size.
    EXPECT_EQ(log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error).size(), 3u);
    world.Point({0, 0});
    EXPECT_TRUE(label.Characters().empty());
    const auto& list = world.DrawList();
    ASSERT_EQ(list.Texts.size(), 1u);
    // The limit of 2 counts code points, not bytes: the second letter takes two bytes, so three
    // bytes remain.
    EXPECT_EQ(list.Texts[0].Text, "h\xC3\xA9");
    // The 300 x 100 box is centred on the screen: 400 - 150 and 300 - 50.
    EXPECT_EQ(list.Texts[0].Box, (Rect{250, 250, 300, 100}));
    EXPECT_EQ(list.Texts[0].Alignment, glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(list.Quads.at(0).FallbackText, 0);
}

}  // namespace

namespace {

TEST(UiFontFamily, TheShippedUiFontBakesEverySizeAndLetterWithoutAnError) {
    Quorvel::Testing::CapturingLog log;
    const auto folder = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets" / "Fonts";
    std::ifstream in(folder / "Ui.json");
    auto family =
        Quorvel::Engine::UI::FontFamily::FromAuthoredValues(nlohmann::json::parse(in), folder, "Ui");
    ASSERT_EQ(family->Sizes().size(), 5u);
    EXPECT_EQ(family->ForSize(20.0f)->PixelHeight(), 18.0f);
    // 21 lies 3 away from both 18 and 24, and the larger size is expected; 20 is nearer to 18.
    EXPECT_EQ(family->ForSize(21.0f)->PixelHeight(), 24.0f);
    for (const char32_t c : {U'A', U'z', U'\u00E9', U'\u00DF', U'\u0142'}) {
        EXPECT_TRUE(family->ForSize(14.0f)->HasGlyph(c)) << static_cast<unsigned>(c);
    }
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
