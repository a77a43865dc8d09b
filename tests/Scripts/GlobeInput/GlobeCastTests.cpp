/*
 * Taps on the globe built from the shipped assets, checking which object is reported where a small
 * island meets open sea. ShippedGlobe runs inside InputWorld's constructor and aims a camera so
 * that the island lies at pixel (640, 360). The tests then arm the tap input, report touches by
 * pixel and compare the recorded outcomes; one first uses plain raycasts to find a pixel just off
 * the coast.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <glm/geometric.hpp>

#include "Application/EnvironmentScene.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Countries/Visuals/GlobeObject.h"
#include "Countries/Visuals/TileView.h"
#include "GlobeInput/InputInstaller.h"
#include "InputWorld.h"
#include "TestAssets.h"
#include "di/Container.h"
#include "engine/Math/Rotations.h"

namespace {

using namespace Quorvel;

const std::filesystem::path Assets = Testing::AssetsFolder();

// parse throws on a file that is missing or not JSON, so a test stops there instead of going on
// with empty values.
nlohmann::json Read(const std::filesystem::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

// The shipped globe seen from 3 units above Jamaica, a small island with open sea round it.
void ShippedGlobe(Engine::Scene& scene, InputWorld& w) {
    static const auto palette =
        ColorPalette::ColorPalettePreset::FromAuthoredValues(Read(Assets / "Palette" / "ColorPalette.json"));
    Application::BuildEnvironmentScene(scene, Read(Assets / "Scenes" / "Environment.json"), Assets, palette);
    auto* globe = scene.Find("Globe")->GetComponent<Globe::GlobeObject>();
    const auto& tiles = globe->Info()->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->IsoCode() == "JAM") {
            // The target stays null when no tile has this code, which is why the tests assert it
            // before they tap.
            w.target = globe->GetViewForCountry(static_cast<int>(i))->GetGameObject().shared_from_this();
            const glm::vec3 at = tiles[i]->ArsenalLocatorWorldPosition();
            auto camera = scene.CreateObject("Camera");
            // The camera sits on the line from the world origin through the island, so looking
            // along -at puts the island in the middle of the screen.
            camera->GetTransform().SetLocalPosition(at + glm::normalize(at) * 3.0f);
            camera->GetTransform().SetLocalRotation(Engine::Rotations::LookRotation(-at));
            camera->AddComponent<Engine::Camera>().SetFieldOfView(40.0f);
        }
    }
}

TEST(TapGlobeInput, TheSphereCastFallbackHitsASmallCountryBesideTheRayOnTheShippedGlobe) {
    InputWorld w(ShippedGlobe,
                 GlobeInput::InputInstaller::ReadSettings(Assets / "Input" / "ContextualInputSettings.json"));
    ASSERT_TRUE(w.target);
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_TRUE(camera);
    // Only the country layer is cast against, so the ocean counts as a miss here.
    const int countries = 1 << Application::GlobeLayers::Country;
    auto ray = [&](glm::vec2 pixel) {
        return Engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec3(pixel, 0.0f)),
                                        Engine::Physics::Infinity, countries);
    };
    // Eastwards from the island's middle to the first pixel of open sea, and a little on.
    ASSERT_TRUE(ray({640, 360}));
    glm::vec2 beside{640, 360};
    while (beside.x < 1280 && ray(beside)) {
        beside.x += 1;
    }
    beside.x += 3;
    // The plain ray has to miss, or the pass below would not prove that the wider sphere cast
    // found the island.
    ASSERT_FALSE(ray(beside));

    Outcomes out;
    w.tapInput.ExpectInput(GlobeInput::ExpectedPositionConstraint::Country, out.OnPass(), out.OnFail());
    w.Touch(beside);
    w.Lift(beside);
    EXPECT_EQ(out.seen, (std::vector<std::string>{"pass:Jamaica"}));
    // Out in the Caribbean to the south nothing is near enough.
    const glm::vec2 sea = beside - glm::vec2(0, 120);
    ASSERT_FALSE(ray(sea));
    // The pass left the expectation armed, so this tap is judged without arming again.
    w.Touch(sea);
    w.Lift(sea);
    EXPECT_EQ(out.seen, (std::vector<std::string>{"pass:Jamaica", "fail"}));
}

}  // namespace

namespace {

TEST(TapGlobeInput, AnyObjectTapsHitTheCountryOverTheOceanAndTheOceanOnlyAtSea) {
    InputWorld w(ShippedGlobe,
                 GlobeInput::InputInstaller::ReadSettings(Assets / "Input" / "ContextualInputSettings.json"));
    ASSERT_TRUE(w.target);
    Outcomes out;
    w.tapInput.ExpectInput(GlobeInput::ExpectedPositionConstraint::AnyPhysicalObject, out.OnPass(),
                           out.OnFail());
    // The ocean is in this mask too, yet over land the country is reported; 120 pixels lower the
    // same expectation reports the ocean.
    w.Touch({640, 360});
    w.Lift({640, 360});
    w.Touch({640, 240});
    w.Lift({640, 240});
    EXPECT_EQ(out.seen, (std::vector<std::string>{"pass:Jamaica", "pass:Ocean"}));
}

}  // namespace
