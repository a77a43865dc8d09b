/*
 * Wires a test match to a real globe scene, so that changes in the match can be read back from the
 * tiles, arsenal views and city markers. The constructor depends on its order: the palette is
 * read, the environment scene is registered and loaded, the globe is taken from it, and only then
 * is the match built with bindings that point into that scene. AddSuperpower then enters a
 * prepared data entry into the match. The scene builder and the view pool hold this object's
 * address, so an instance must stay where it was built.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "Application/EnvironmentScene.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "Countries/Visuals/GlobeObject.h"
#include "Expanding/Visuals/ExpansionView.h"
#include "Globe/WorldAssetFormat.h"
#include "MatchWorld.h"
#include "Nations/Visuals/NationView.h"
#include "Rockets/IWeaponVisualsRepository.h"
#include "Superpowers/SuperpowersInfo.h"
#include "engine/Scene/SceneManager.h"

// The shipped globe scene with its tile views, and a match on the same globe whose presenters
// draw on it: two superpowers, the player's (1, capital 10) and an enemy (2, capital 30).
struct GlobeViewWorld {
    static inline const std::filesystem::path Assets = std::filesystem::path(QUORVEL_SOURCE_DIR) / "Assets";
    // Each night colour is half its day colour, so a test can tell which of the two a tile is
    // showing.
    static constexpr glm::vec4 PlayerColor{0.2f, 0.4f, 0.8f, 1.0f};
    static constexpr glm::vec4 PlayerNight{0.1f, 0.2f, 0.4f, 1.0f};
    static constexpr glm::vec4 EnemyColor{0.8f, 0.2f, 0.1f, 1.0f};
    static constexpr glm::vec4 EnemyNight{0.4f, 0.1f, 0.05f, 1.0f};

    // A file that cannot be opened gives the parser empty input, which throws instead of yielding
    // empty data.
    static nlohmann::json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    // Loaded on the first call and then shared by every fixture in the process, so it must stay
    // read-only.
    static const Quorvel::Globe::WorldAsset& World() {
        static const Quorvel::Globe::WorldAsset asset =
            *Quorvel::Globe::WorldAssetFormat::Load(Assets / "Globe" / "world.qvw");
        return asset;
    }

    GlobeViewWorld() {
        using namespace Quorvel;
        palette = ColorPalette::ColorPalettePreset::FromAuthoredValues(
            Read(Assets / "Palette" / "ColorPalette.json"));
        // Runs inside LoadFirstScene below, which is why palette has to be filled before that call
        // and arsenals is set only after it.
        registry->Register("Environment", [this](Engine::Scene& scene, const nlohmann::json&) {
            Application::BuildEnvironmentScene(scene, Read(Assets / "Scenes" / "Environment.json"), Assets,
                                               palette);
            arsenals = scene.CreateObject("Arsenals");
        });
        environment = scenes.LoadFirstScene("Environment");
        globe = environment->Find("Globe")->GetComponent<Globe::GlobeObject>();

        auto visuals = std::make_shared<Rockets::WeaponVisualsRepository>();
        for (const auto type :
             {Rockets::WeaponType::Cruise, Rockets::WeaponType::IRBM, Rockets::WeaponType::ICBM}) {
            auto sprite = std::make_shared<Engine::Sprite>();
            // The sprite carries the weapon type's name, so a test can tell from a miniature which
            // type it stands for.
            sprite->Name = std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(type));
            visuals->Add(type, 0, sprite);
        }
        data = {Entry(1, "Player", 10, PlayerColor, PlayerNight),
                Entry(2, "Enemy", 30, EnemyColor, EnemyNight)};
        auto staticData = Quorvel::Testing::TestStaticData();
        match.emplace(
            World(), staticData, true, Quorvel::Testing::TestRockets(), 1, [&](Quor::DI::Container& c) {
                // The aliasing constructor points at the globe but shares ownership of the whole
                // scene, so the binding keeps the globe's owner alive.
                c.Bind<Globe::ICountriesViewRepository>().FromInstance(
                    std::shared_ptr<Globe::ICountriesViewRepository>(environment, globe));
                auto pool = std::make_shared<Nations::Visuals::NationView::Pool>(
                    arsenals,
                    [this, visuals, staticData](Engine::GameObject& parent) -> Nations::Visuals::NationView& {
                        auto& view = Nations::Visuals::NationView::Build(parent, nullptr,
                                                                         staticData->MaxSiloCapacity(), {});
                        // The optional stays empty until the match's constructor has finished, so
                        // a view built during that time gets a null storage.
                        view.Init(
                            {match ? match->scene->TryResolve<
                                         Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>>()
                                   : nullptr,
                             visuals, globe->Info(), staticData->MaxSiloCapacity()});
                        return view;
                    },
                    0);
                c.Bind<Nations::Visuals::NationView::Pool>().FromInstance(pool);
                c.Bind<Cities::ICityViewRepository>().FromInstance(
                    std::shared_ptr<Cities::ICityViewRepository>(environment, globe));
                c.Bind<Expanding::Visuals::ExpansionView::Factory>().FromInstance(
                    std::make_shared<Expanding::Visuals::ExpansionView::Factory>(
                        arsenals,
                        [](Engine::GameObject& parent) -> Expanding::Visuals::ExpansionView& {
                            return Expanding::Visuals::ExpansionView::Build(parent, nullptr, glm::vec4(1.0f),
                                                                            0.05f);
                        },
                        2));
            });
    }

    static std::shared_ptr<Quorvel::Superpowers::SuperpowerData> Entry(int id, std::string name, int capital,
                                                                       glm::vec4 color, glm::vec4 night) {
        auto entry = std::make_shared<Quorvel::Superpowers::SuperpowerData>(id);
        entry->SetName(std::move(name));
        entry->AddCountry({capital, 0, 0, 0});
        entry->SetColor(color);
        entry->SetNightColor(night);
        return entry;
    }

    // Superpower `index` of `data`, holding none of its countries yet.
    std::shared_ptr<Quorvel::Superpowers::ISuperpower> AddSuperpower(int index) {
        // The index is zero-based while the ids start at 1: index 0 is superpower 1, the player.
        // It is not range-checked.
        return match->AddBareSuperpower(data[static_cast<std::size_t>(index)]);
    }

    std::shared_ptr<Quorvel::Countries::Visuals::TileView> Tile(int graphId) const {
        return globe->GetViewForCountry(graphId);
    }
    Quorvel::Engine::Mesh& TileMesh(int graphId) const { return *Tile(graphId)->Renderer().GetMesh(); }
    const Quorvel::Engine::Material* TileMaterial(int graphId) const {
        return Tile(graphId)->Renderer().SharedMaterial().get();
    }

    Quorvel::ColorPalette::ColorPalettePreset palette;
    std::shared_ptr<Quorvel::Engine::SceneRegistry> registry =
        std::make_shared<Quorvel::Engine::SceneRegistry>();
    std::shared_ptr<Quorvel::Engine::FrameLoop> sceneFrames = std::make_shared<Quorvel::Engine::FrameLoop>();
    // Initialised from the two members above, so it must stay declared after them.
    Quorvel::Engine::SceneManager scenes{sceneFrames, registry};
    std::shared_ptr<Quorvel::Engine::Scene> environment;
    std::shared_ptr<Quorvel::Engine::GameObject> arsenals;
    // Not owned: valid only while environment keeps the scene alive.
    Quorvel::Globe::GlobeObject* globe = nullptr;
    std::vector<std::shared_ptr<Quorvel::Superpowers::SuperpowerData>> data;
    // Declared last so that it is destroyed first, while the scene, globe and arsenals its
    // presenters draw on still exist.
    std::optional<Quorvel::Testing::MatchWorld> match;
};
