/*
 * Checks that what happens in the match reaches the picture on the globe. Most tests build their
 * own GlobeViewWorld, change the match through claims, activities, effects or hits, and then read
 * mesh colours, material keywords, arsenal parts or sprites. The presenters are expected to react
 * at once, so the assertions follow the change directly and Run is called only where game time has
 * to pass. The camera test adds a second scene whose rays hit the fixture's globe, and the last
 * test loads the environment alone from altered data.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CapturingLog.h"
#include "Countries/CountryState.h"
#include "Countries/Visuals/CountryShaderKeywords.h"
#include "GameActions/GameActionFactory.h"
#include "GlobeViewWorld.h"
#include "QuorCamera/CameraData.h"
#include "QuorCamera/CameraSettingsAsset.h"
#include "VisualEffects/ShaderIDs.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Physics.h"
#include "engine/Render/Screen.h"
#include "engine/Render/ShaderProperty.h"

namespace {

using namespace Quorvel;
using Countries::CountryState;
using Countries::Visuals::CountryShaderKeywords;

const glm::vec4 Transparent(0.0f);

// A null material counts as having the keyword off.
bool Keyword(const Engine::Material* material, const char* keyword) {
    return material && material->IsKeywordEnabled(keyword);
}

// The day colour is read from the vertex colours and the night colour from the second UV channel.
// Only the first vertex is looked at, so the mesh must not be empty.
glm::vec4 DayColor(GlobeViewWorld& w, int graphId) {
    return w.TileMesh(graphId).Colors().front();
}
glm::vec4 NightColor(GlobeViewWorld& w, int graphId) {
    return w.TileMesh(graphId).Uv1().front();
}

// Compares with a tolerance because many expected values are float products, and uses EXPECT so
// that all four components are reported.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, const std::string& what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << " component " << i;
    }
}

TEST(TileView, EachStateHasItsColoursAndMaterial) {
    GlobeViewWorld w;
    auto player = w.AddSuperpower(0);
    // Claiming tile 10 as a capital gives it an owner and the capital look, which the Nation row
    // below relies on.
    w.match->nations->ClaimCapital(1, 10);
    auto country = w.match->countries->GetCountry(10);
    ASSERT_TRUE(country);
    struct Case {
        CountryState state;
        glm::vec4 day, night;
        const char* keyword;
    };
    const float l = 1.3f;  // the authored capital lightening
    // The lightening scales only the colour and leaves alpha at 1. The player's day colour 0.2,
    // 0.4, 0.8 becomes 0.26, 0.52, 1.04, so the blue part must not be clamped to 1.
    const Case cases[] = {
        {CountryState::Nation, glm::vec4(glm::vec3(GlobeViewWorld::PlayerColor) * l, 1.0f),
         glm::vec4(glm::vec3(GlobeViewWorld::PlayerNight) * l, 1.0f), CountryShaderKeywords::CAPITAL},
        {CountryState::Destroyed, Transparent, Transparent, CountryShaderKeywords::DESTROYED},
        {CountryState::DirtyBomb, Transparent, Transparent, CountryShaderKeywords::DIRTY_BOMB},
        {CountryState::Cobalt, Transparent, Transparent, CountryShaderKeywords::COBALT},
        {CountryState::Free, Transparent, Transparent, nullptr},
    };
    for (const auto& test : cases) {
        // Sets the state on the view and not on the country, so the match's own country state does
        // not change.
        w.Tile(10)->SetState(test.state);
        const std::string name(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(test.state));
        ExpectColor(DayColor(w, 10), test.day, name + " day");
        ExpectColor(NightColor(w, 10), test.night, name + " night");
        if (test.keyword) {
            EXPECT_TRUE(Keyword(w.TileMaterial(10), test.keyword)) << name;
        } else {
            // A null keyword in the table means that the material must have no keywords at all, so
            // nothing may linger from the rows before.
            EXPECT_EQ(w.TileMaterial(10)->Keywords().size(), 0u) << name;
        }
    }
    // The value 7 has no look of its own, and the view must throw instead of keeping the old one
    // silently.
    EXPECT_THROW(w.Tile(10)->SetState(static_cast<CountryState>(7)), std::out_of_range);

    // A nation that is not a capital shows the plain colours with the country material.
    w.match->nations->ClaimNation(1, 11);
    ExpectColor(DayColor(w, 11), GlobeViewWorld::PlayerColor, "nation");
    ExpectColor(NightColor(w, 11), GlobeViewWorld::PlayerNight, "nation night");
    EXPECT_EQ(w.TileMaterial(11)->Keywords().size(), 0u);
}

// SetColor compares only the day colour. A second call with the same red but a blue night is
// skipped whole: the night stays green, and the unchanged mesh version shows that nothing was
// written.
TEST(TileView, SetColorWithTheSameDayColourKeepsTheFirstNightColour) {
    GlobeViewWorld w;
    auto& tile = *w.Tile(20);
    tile.SetColor(glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1));
    const auto version = w.TileMesh(20).Version();
    tile.SetColor(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1));
    ExpectColor(NightColor(w, 20), glm::vec4(0, 1, 0, 1), "night");
    EXPECT_EQ(w.TileMesh(20).Version(), version);

    // The Dravel count goes into the renderer's property block, beside what it holds.
    const int other = Engine::ShaderProperty::ToId("_Other");
    Engine::MaterialPropertyBlock block;
    // This value must survive SetDravelCount. Replacing the block with a fresh one that holds only
    // the count would lose it.
    block.SetFloat(other, 2.0f);
    tile.Renderer().SetPropertyBlock(block);
    tile.SetDravelCount(3);
    EXPECT_EQ(tile.Renderer().PropertyBlock().GetFloat(VisualEffects::ShaderIDs::DRRocketCount()), 3.0f);
    EXPECT_EQ(tile.Renderer().PropertyBlock().GetFloat(other), 2.0f);
}

TEST(CountryReactivePresenter, BusyDarkensTheOwnersNationsAndSelectionWaitsUntilIdle) {
    GlobeViewWorld w;
    w.AddSuperpower(0);
    w.AddSuperpower(1);
    auto capital = w.match->nations->ClaimCapital(1, 10);
    auto own = w.match->nations->ClaimNation(1, 11);
    auto enemy = w.match->nations->ClaimNation(2, 12);
    // Each call makes a new ten-second action. No time runs in this test, so an activity ends only
    // when it is replaced or cleared.
    auto action = [&] {
        return w.match->factory->Create(1, 10.0f, GameActions::GameActionType::Cooldown, false);
    };

    // The busy colour is the plain owner colour darkened, also on the capital.
    capital->SetActivity(action());
    // Day and night share this value, which comes from the day colour alone: 0.2, 0.4, 0.8 times
    // 0.55 gives 0.11, 0.22, 0.44. Neither the capital's lightening nor the night colour enters
    // into it.
    const glm::vec4 busy(glm::vec3(GlobeViewWorld::PlayerColor) * 0.55f, 1.0f);
    ExpectColor(DayColor(w, 10), busy, "busy capital");
    ExpectColor(NightColor(w, 10), busy, "busy capital night");
    EXPECT_TRUE(Keyword(w.TileMaterial(10), CountryShaderKeywords::CAPITAL));

    // Selecting a busy nation changes nothing until it is idle.
    own->SetActivity(action());
    own->Country()->SetIsSelected(true);
    EXPECT_FALSE(Keyword(w.TileMaterial(11), CountryShaderKeywords::NATION_SELECTED));
    // Clearing the activity is enough to bring up the selection, because the country has kept the
    // flag that was set while it was busy.
    own->SetActivity(nullptr);
    EXPECT_TRUE(Keyword(w.TileMaterial(11), CountryShaderKeywords::NATION_SELECTED));
    own->Country()->SetIsSelected(false);
    ExpectColor(DayColor(w, 11), GlobeViewWorld::PlayerColor, "idle again");
    EXPECT_EQ(w.TileMaterial(11)->Keywords().size(), 0u);

    // An enemy's busy nation shows no darkening until the player has status colouring.
    enemy->SetActivity(action());
    // The full 0.8, 0.2, 0.1 must remain; a darkened tile would show 0.44, 0.11, 0.055.
    ExpectColor(DayColor(w, 12), GlobeViewWorld::EnemyColor, "enemy busy, hidden");
}

TEST(CountryReactivePresenter, NothingChangesWhileCobaltAndTheLookReturnsAfterTheStun) {
    GlobeViewWorld w;
    w.AddSuperpower(0);
    auto nation = w.match->nations->ClaimNation(1, 11);
    auto country = nation->Country();
    country->SetState(CountryState::Cobalt);
    EXPECT_TRUE(Keyword(w.TileMaterial(11), CountryShaderKeywords::COBALT));
    // Both flags are stored on the country while the tile keeps its Cobalt look. They take effect
    // only once the state changes back.
    country->SetIsSelected(true);
    country->SetIsBusy(true);
    EXPECT_TRUE(Keyword(w.TileMaterial(11), CountryShaderKeywords::COBALT));
    ExpectColor(DayColor(w, 11), Transparent, "stunned");

    country->SetState(CountryState::Nation);
    // The state's look, then the current busy flag (selection waits for idle).
    ExpectColor(DayColor(w, 11), glm::vec4(glm::vec3(GlobeViewWorld::PlayerColor) * 0.55f, 1.0f),
                "after the stun");
    // The selection was made during the stun and is not set again here, so the tile must take it
    // from the country's stored flag.
    country->SetIsBusy(false);
    EXPECT_TRUE(Keyword(w.TileMaterial(11), CountryShaderKeywords::NATION_SELECTED));
}

using Nations::Visuals::NationView;

// The spawned arsenal view standing on the nation's tile.
NationView& ViewOf(GlobeViewWorld& w, const std::shared_ptr<Nations::INation>& nation) {
    // Views are found by place, since the fixture keeps no link from nation to view. The factor
    // 1.02 must match the height at which the presenter puts them.
    const glm::vec3 at = w.globe->Info()->Tile(nation->GraphId()).ArsenalLocatorWorldPosition() * 1.02f;
    for (const auto& child : w.arsenals->Children()) {
        auto* view = child->GetComponent<NationView>();
        // Inactive children are skipped because a view returned to the pool may still stand on its
        // old tile.
        if (view && child->ActiveSelf() && glm::length(child->GetTransform().Position() - at) < 1e-4f) {
            return *view;
        }
    }
    throw std::runtime_error("no arsenal view on tile " + std::to_string(nation->GraphId()));
}

TEST(NationReactivePresenter, SlotsShowReadyBuildingAndDismantlingRocketsWithinTheCapacity) {
    GlobeViewWorld w;
    w.AddSuperpower(0);
    auto capital = w.match->nations->ClaimCapital(1, 10);
    auto& silos = *capital->Silos();
    // Rockets fill the slots by stage: two ready ones take slots 0 and 1, the one being built
    // takes slot 2 and the one being dismantled takes slot 3.
    silos.GetRockets(Rockets::WeaponType::Cruise).ModifyReadyCount(2);
    silos.GetRockets(Rockets::WeaponType::IRBM).ModifyConstructionCount(1);
    silos.GetRockets(Rockets::WeaponType::ICBM).ModifyDeconstructionCount(1);
    auto& view = ViewOf(w, capital);
    const auto& parts = view.Elements();
    // An ASSERT, since the loops below index up to slot 5.
    ASSERT_EQ(parts.Slots.size(), 6u);
    const glm::vec4 expected[] = {NationView::ReadyColor, NationView::ReadyColor,
                                  NationView::ConstructionColor, NationView::DeconstructionColor};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(parts.Rockets[k]->Enabled()) << k;
        ExpectColor(parts.Rockets[k]->Color(), expected[k], "rocket " + std::to_string(k));
        ExpectColor(parts.Slots[k]->Color(), NationView::FilledSlotColor, "slot " + std::to_string(k));
    }
    EXPECT_EQ(parts.Rockets[0]->GetSprite()->Name, "Cruise");
    EXPECT_EQ(parts.Rockets[2]->GetSprite()->Name, "IRBM");
    EXPECT_FALSE(parts.Rockets[4]->Enabled());
    EXPECT_NE(parts.Slots[4]->Color(), NationView::FilledSlotColor);
    // A full-health capital has one slot more than the owner's capacity of 3.
    EXPECT_EQ(capital->SiloCapacity(), 4);
    for (std::size_t i = 0; i < 6; ++i) {
        // The view has six slots but the nation may use four, so slots 4 and 5 are hidden.
        EXPECT_EQ(parts.Slots[i]->Enabled(), i < 4) << i;
    }
    // Dismantled and built rockets move the miniatures.
    silos.GetRockets(Rockets::WeaponType::Cruise).ModifyReadyCount(-2);
    // With the two ready rockets gone the rest move up: the one being built goes from place 2 to
    // 0, the one being dismantled from 3 to 1, and place 2 falls empty.
    ExpectColor(parts.Rockets[0]->Color(), NationView::ConstructionColor, "after the change");
    EXPECT_FALSE(parts.Rockets[2]->Enabled());
    // The view stands on the tile's arsenal locator, a little above the globe.
    const glm::vec3 locator = w.globe->Info()->Tile(10).ArsenalLocatorWorldPosition();
    EXPECT_NEAR(glm::length(view.GetGameObject().GetTransform().Position() - locator * 1.02f), 0.0f, 1e-4f);
}

TEST(NationReactivePresenter, AnEnemyArsenalShowsOnceThePlayerHasStatusColouring) {
    GlobeViewWorld w;
    auto player = w.AddSuperpower(0);
    w.AddSuperpower(1);
    auto own = w.match->nations->ClaimNation(1, 11);
    auto enemy = w.match->nations->ClaimNation(2, 12);
    EXPECT_TRUE(ViewOf(w, own).IsActionVisible());
    // Kept as a pointer to show later that the same view is revealed, not a new one spawned.
    NationView* enemyView = &ViewOf(w, enemy);
    EXPECT_FALSE(enemyView->IsActionVisible());
    // An unrelated effect must not reveal the enemy's arsenal, although it also changes the
    // player's effects.
    player->Effects().Set("CooldownReduction", 0.1f);
    EXPECT_FALSE(enemyView->IsActionVisible());
    player->Effects().Set("StatusColoring", true);
    EXPECT_EQ(&ViewOf(w, enemy), enemyView);
    EXPECT_TRUE(enemyView->IsActionVisible());
    // Now busy enemy nations darken too.
    enemy->SetActivity(w.match->factory->Create(2, 5.0f, GameActions::GameActionType::Cooldown, false));
    ExpectColor(DayColor(w, 12), glm::vec4(glm::vec3(GlobeViewWorld::EnemyColor) * 0.55f, 1.0f),
                "enemy busy");
    // A disposed nation's view goes back to the pool and its border is hidden.
    w.Tile(12)->ToggleBorder(true);
    enemy->SetActivity(nullptr);
    enemy->Dispose();
    // The pointer can still be used here because the pool deactivates the view and keeps the
    // object.
    EXPECT_FALSE(enemyView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w.Tile(12)->GetGameObject().FindChild("Border")->GetComponent<Engine::Animator>()->GetBool(
        Countries::Visuals::TileView::BorderVisibleProperty()));
}

TEST(NationReactivePresenter, ACooldownShowsItsGlyphAndProgressAndAnIdleNationItsRockets) {
    GlobeViewWorld w;
    w.AddSuperpower(0);
    auto nation = w.match->nations->ClaimNation(1, 11);
    auto& parts = ViewOf(w, nation).Elements();
    EXPECT_TRUE(parts.RocketsArea->ActiveSelf());
    EXPECT_FALSE(parts.ProgressArea->ActiveSelf());

    auto cooldown = w.match->factory->Create(1, 4.0f, GameActions::GameActionType::Cooldown, false);
    nation->SetActivity(cooldown);
    EXPECT_EQ(parts.ActionSymbol->GetText(), "M");
    EXPECT_FALSE(parts.RocketsArea->ActiveSelf());
    EXPECT_TRUE(parts.ProgressArea->ActiveSelf());
    w.match->Run(1.0f);
    // One second of a four-second cooldown fills a quarter of the bar.
    EXPECT_NEAR(parts.ProgressBar->FillAmount(), 0.25f, 1e-3f);

    // An attack hides the progress area by its type, but the started notice shows it again.
    auto attack = w.match->factory->Create(1, 4.0f, GameActions::GameActionType::Attack, false);
    nation->SetActivity(attack);
    EXPECT_TRUE(parts.ProgressArea->ActiveSelf());
    EXPECT_FALSE(parts.RocketsArea->ActiveSelf());

    nation->SetActivity(nullptr);
    // With no activity the symbol is a single space, not an empty text.
    EXPECT_EQ(parts.ActionSymbol->GetText(), " ");
    EXPECT_TRUE(parts.RocketsArea->ActiveSelf());
    EXPECT_FALSE(parts.ProgressArea->ActiveSelf());

    // While the country is Cobalt a new activity shows as none.
    nation->Country()->SetState(CountryState::Cobalt);
    nation->SetActivity(w.match->factory->Create(1, 4.0f, GameActions::GameActionType::Expand, false));
    EXPECT_EQ(parts.ActionSymbol->GetText(), " ");
}

// The menu camera's first view of the real globe, and what a few pixels of it show.
TEST(MainMenuCamera, ScreenPointsHitTheCountriesSeenThere) {
    // The screen size is global and turns pixels into rays, so it has to be set before any ray is
    // made.
    Engine::Screen::SetSize(1280, 720);
    // Supplies the globe's colliders. Raycast takes no scene, so rays from the menu's camera can
    // hit objects of the environment scene.
    GlobeViewWorld w;
    auto registry = std::make_shared<Engine::SceneRegistry>();
    registry->Register("MainMenu", [&](Engine::Scene& scene, const nlohmann::json&) {
        Application::BuildMainMenuCamera(
            scene, GlobeViewWorld::Read(GlobeViewWorld::Assets / "Scenes" / "MainMenu.json"), w.palette,
            QuorCamera::CameraSettingsAsset::Load(GlobeViewWorld::Assets));
    });
    Engine::SceneManager menu(std::make_shared<Engine::FrameLoop>(), registry);
    menu.LoadFirstScene("MainMenu");
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_TRUE(camera);
    // Pixels from the lower-left corner of the 1280 x 720 window.
    struct Case {
        glm::vec2 pixel;
        const char* iso;
    };
    // The window's centre is 640, 360, so the pixel for ESP lies 100 to the left of it and 50
    // above.
    const Case cases[] = {{{540, 410}, "ESP"}, {{585, 455}, "FRA"}, {{690, 320}, "LBY"}, {{760, 320}, "EGY"}};
    for (const auto& test : cases) {
        // The mask has only the country layer's bit set, so nothing on another layer can be hit in
        // front of a tile.
        auto hit =
            Engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec3(test.pixel, 0.0f)),
                                     Engine::Physics::Infinity, 1 << Application::GlobeLayers::Country);
        ASSERT_TRUE(hit) << test.iso;
        const auto& object = hit->HitCollider->GetGameObject();
        // Recovers the graph id by comparing view pointers, as a tile's index in the globe's list
        // is its graph id. Gives -1 when the hit object is no tile.
        const int graphId = [&] {
            for (std::size_t i = 0; i < w.globe->Info()->Tiles().size(); ++i) {
                if (w.globe->GetViewForCountry(static_cast<int>(i)).get() ==
                    object.GetComponent<Countries::Visuals::TileView>()) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        }();
        ASSERT_GE(graphId, 0);
        EXPECT_EQ(w.globe->Info()->Tile(graphId).IsoCode(), test.iso) << test.pixel.x << "," << test.pixel.y;
    }
    // Past the globe's edge the ray meets nothing.
    EXPECT_FALSE(Engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec3(20.0f, 20.0f, 0.0f))));
}

TEST(CityReactivePresenter, AFallenCityShowsTheDestroyedPicture) {
    GlobeViewWorld w;
    auto marker = w.globe->GetCityView(0);
    ASSERT_TRUE(marker && marker->Renderer());
    const auto whole = marker->Renderer()->GetSprite();
    ASSERT_TRUE(whole);
    // The hit is placed exactly on city 0, the same index as the marker read above.
    w.match->cities->OnRocketHit(0.01f, GlobeViewWorld::World().Cities[0].Position);
    EXPECT_NE(marker->Renderer()->GetSprite(), whole);
    EXPECT_EQ(marker->Renderer()->GetSprite()->Name, "CityDestroyed");
    // Undamaged cities share one sprite, so equality with the picture saved before the hit shows
    // that city 1 was left alone.
    EXPECT_EQ(w.globe->GetCityView(1)->Renderer()->GetSprite(), whole);
}

TEST(ExpansionReactivePresenter, OnlyThePlayersExpansionDrawsAnArrowThatGoesBackWhenItEnds) {
    GlobeViewWorld w;
    w.AddSuperpower(0);
    w.AddSuperpower(1);
    const auto& graph = w.globe->Info()->Graph();
    auto nation = w.match->nations->ClaimNation(1, 11);
    auto enemy = w.match->nations->ClaimNation(2, 12);
    // Gives the first adjacent country that is still Free, or -1 if there is none, which the
    // ASSERTs below catch.
    auto freeNeighbour = [&](int of) {
        for (const int n : graph.Adjacent(of)) {
            if (w.match->countries->GetCountry(n)->State() == CountryState::Free) {
                return n;
            }
        }
        return -1;
    };
    const int target = freeNeighbour(11);
    const int enemyTarget = freeNeighbour(12);
    ASSERT_GE(target, 0);
    ASSERT_GE(enemyTarget, 0);
    // Nation views hang under the same parent, so children are filtered by component, and inactive
    // arrows are not counted.
    auto countArrows = [&] {
        int active = 0;
        for (const auto& child : w.arsenals->Children()) {
            if (child->GetComponent<Expanding::Visuals::ExpansionView>() && child->ActiveSelf()) {
                ++active;
            }
        }
        return active;
    };
    // The enemy expands first, so the count of 0 belongs to it alone and the single arrow
    // afterwards must be the player's.
    w.match->expansion->Expand(enemy, enemyTarget, 2);
    EXPECT_EQ(countArrows(), 0);
    auto action = w.match->expansion->Expand(nation, target, 1);
    ASSERT_EQ(countArrows(), 1);
    for (const auto& child : w.arsenals->Children()) {
        if (auto* arrow = child->GetComponent<Expanding::Visuals::ExpansionView>();
            arrow && child->ActiveSelf()) {
            const glm::vec3 from = w.match->countries->GetCountry(11)->Position();
            const glm::vec3 to = w.match->countries->GetCountry(target)->Position();
            // The arrow is as long as the straight line between the two countries, not the arc
            // over the globe.
            EXPECT_NEAR(arrow->Width(), glm::length(to - from), 1e-4f);
            // The normalised sum points midway between the countries, and the arrow sits there at
            // 1.03 times the globe's radius. For example, from 1,0,0 to 0,1,0 it stands near
            // 0.728, 0.728, 0.
            const glm::vec3 m = glm::normalize(from + to);
            EXPECT_NEAR(glm::length(child->GetTransform().Position() - m * glm::length(from) * 1.03f), 0.0f,
                        1e-4f);
        }
    }
    w.match->Run(120.0f, 1.0f);
    EXPECT_EQ(countArrows(), 0);
}

TEST(EnvironmentScene, AMissingWorldOrMaterialIsLoggedAndTheSceneStillLoads) {
    // Must exist before the scene is loaded, or the messages checked at the end would not be
    // captured.
    Quorvel::Testing::CapturingLog log;
    auto authored = GlobeViewWorld::Read(GlobeViewWorld::Assets / "Scenes" / "Environment.json");
    // Both changes are made to the parsed copy in memory, so the shipped file stays as it is.
    authored["world"] = "Globe/missing.qvw";
    authored["materials"]["Ocean"].erase("shader");
    const auto palette = ColorPalette::ColorPalettePreset::FromAuthoredValues(
        GlobeViewWorld::Read(GlobeViewWorld::Assets / "Palette" / "ColorPalette.json"));
    auto registry = std::make_shared<Engine::SceneRegistry>();
    registry->Register("Environment", [&](Engine::Scene& scene, const nlohmann::json&) {
        Application::BuildEnvironmentScene(scene, authored, GlobeViewWorld::Assets, palette);
    });
    Engine::SceneManager scenes(std::make_shared<Engine::FrameLoop>(), registry);
    auto scene = scenes.LoadFirstScene("Environment");
    ASSERT_TRUE(scene->Find("Ocean"));
    // The two cases end differently: without a shader the Ocean object stays but gets no renderer,
    // while without a world there is no Globe object at all.
    EXPECT_FALSE(scene->Find("Ocean")->GetComponent<Engine::MeshRenderer>());
    EXPECT_FALSE(scene->Find("Globe"));
    bool world = false, material = false;
    // The flags only ever turn on, so the two messages may come in any order and among others.
    for (const auto& m : log.Messages()) {
        world = world || m.find("missing.qvw") != std::string::npos;
        material = material || m.find("Material Ocean names no shader") != std::string::npos;
    }
    EXPECT_TRUE(world);
    EXPECT_TRUE(material);
}

}  // namespace
