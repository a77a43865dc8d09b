/*
 * Checks how a colour palette resolves its ids, first on a small inline document with clashing
 * names, then on the shipped palette, which is compared with the colours the superpowers are
 * authored with. An id joins a group name and an entry name with a dot, and a lookup that falls
 * back leaves a message in the capturing log. The second test reads real files below the source
 * folder, so an edit to those assets can fail it without any change to the code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "ColorPalette/UiPainter.h"
#include "Globe/WorldAssetFormat.h"
#include "Superpowers/SuperpowersInfo.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Image.h"
#include "engine/UI/Selectable.h"

namespace {

using namespace Quorvel::ColorPalette;

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

const std::filesystem::path Assets = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets";

TEST(ColorPalettePreset, IdsPickTheFirstGroupAndEntriesCarryTheirFullId) {
    // Two groups share the name Ui, and Ui.Both names a colour as well as a block. The
    // expectations below rest on these two overlaps.
    const auto palette = ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(R"({
        "groups": [
          {"name": "Ui", "colors": [{"name": "Entry", "color": [1, 0, 0, 1]}, {"name": "Ui.Both", "color": [0, 1, 0, 1]}]},
          {"name": "Ui", "colors": [{"name": "Ui.Second", "color": [0, 0, 1, 1]}]}
        ],
        "blocks": [{"name": "Ui.Both", "normal": [1,1,1,1], "highlighted": [1,1,1,1], "pressed": [1,1,1,1],
                    "selected": [1,1,1,1], "disabled": [1,1,1,1]}]})"));
    // Created after the palette is parsed, so the single message expected below can only stem from
    // the lookups in between.
    Quorvel::Testing::CapturingLog log;
    EXPECT_EQ(palette.GetColor("Ui.Both"), glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(palette.HasColorWithId("Ui.Entry"));  // the entry's name lacks the group
    EXPECT_TRUE(palette.HasColorWithId("Ui.Second"));  // found by the search of all groups ...
    EXPECT_EQ(palette.GetColor("Ui.Second"), ColorPalettePreset::Fallback);  // ... but not in the first group
    EXPECT_EQ(log.Messages().size(), 1u);
    // The group test takes a full id and looks at its group part, so the bare name Ui finds
    // nothing although two groups bear it.
    EXPECT_TRUE(palette.HasGroupWithId("Ui.Both"));
    EXPECT_FALSE(palette.HasGroupWithId("Ui"));
    EXPECT_TRUE(ColorPalettePreset().GetAllColorNames().empty());

    // An id that is a colour and a block paints in graphic mode.
    auto frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    auto registry = std::make_shared<Quorvel::Engine::SceneRegistry>();
    Quorvel::Engine::UI::Image* image = nullptr;
    registry->Register("Ui", [&](Quorvel::Engine::Scene& scene, const nlohmann::json&) {
        auto object = scene.CreateObject("label");
        image = &object->AddComponent<Quorvel::Engine::UI::Image>();
        // Selectable mode is asked for, yet the image must end up green, the colour's own value.
        // The block's states are all white, so the result tells which of the two was used.
        object->AddComponent<UiPainter>("Ui.Both", UiPainterMode::Selectable).Construct(palette);
    });
    Quorvel::Engine::SceneManager scenes(frames, registry);
    scenes.LoadFirstScene("Ui");
    EXPECT_EQ(image->Color(), glm::vec4(0, 1, 0, 1));
}

TEST(ColorPalettePreset, TheShippedPaletteHoldsEverySuperpowersColoursAndTheStateColours) {
    Quorvel::Testing::CapturingLog log;
    const auto palette =
        ColorPalettePreset::FromAuthoredValues(Read(Assets / "Palette" / "ColorPalette.json"));
    const auto world = Quorvel::Globe::WorldAssetFormat::Load(Assets / "Globe" / "world.qvw");
    ASSERT_TRUE(world);
    Quorvel::Superpowers::SuperpowersInfo::CountryGraphIds countries;
    for (std::size_t i = 0; i < world->Tiles.size(); ++i) {
        // The index of a tile serves as its country's id. If two tiles had the same code, the
        // later index would win.
        countries[world->Tiles[i].IsoCode] = static_cast<int>(i);
    }
    const auto superpowers = Quorvel::Superpowers::SuperpowersInfo::FromAuthoredValues(
        Read(Assets / "Scenes" / "Bootstrap.json"), countries);
    // Stops the test on a wrong count. With an empty list the loop below would compare nothing and
    // still pass.
    ASSERT_EQ(superpowers->AvailableSuperpowers().size(), 12u);
    for (const auto& power : superpowers->AvailableSuperpowers()) {
        EXPECT_EQ(palette.GetColor("Superpowers." + power->Name()), power->Color()) << power->Name();
        EXPECT_EQ(palette.GetColor("Superpowers." + power->Name() + " Night"), power->NightColor())
            << power->Name();
    }
    for (const char* state : {"States.Land", "States.Ocean", "States.Destroyed", "States.DirtyBomb",
                              "States.Cobalt", "States.Background"}) {
        EXPECT_TRUE(palette.HasColorWithId(state)) << state;
    }
    // The log was opened before the palette was read, so this covers parsing as well as the
    // lookups.
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
