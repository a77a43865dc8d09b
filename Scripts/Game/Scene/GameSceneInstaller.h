#pragma once

#include "engine/Scene/GameObject.h"

#include <filesystem>
#include <memory>

#include "Audio/GameplayAudioSettings.h"
#include "Cities/CitiesData.h"
#include "Cities/CityView.h"
#include "Countries/Visuals/ICountriesViewRepository.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"
#include "Globe/IGlobeInfo.h"
#include "GlobeInput/CustomInputModule.h"
#include "GlobeInput/InputInstaller.h"
#include "Rockets/RocketsRepository.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Game {

// The globe a match is played on, and where it shows.
struct MatchGlobe {
    // The tiles the globe input's casts hit must be this globe's.
    std::shared_ptr<Globe::IGlobeInfo> Info;
    std::shared_ptr<Countries::DamageSystem::IDamagePointMesh> PointMesh;
    std::shared_ptr<Cities::CitiesData> Cities;
    // The tile and city views of the shown globe; without them the match shows nowhere.
    std::shared_ptr<Globe::ICountriesViewRepository> TileViews;
    std::shared_ptr<Cities::ICityViewRepository> CityViews;
};

// Binds one match, in this order: the gameplay audio settings (unless bound already), the globe input; its
// kinds with the features that run them, the interaction states right after the game-session controller, and
// the offence (the order that fixes every saved type index), the weapon tables with the flight paths and the
// attack command, the superweapons, the bots and the world diplomacy, the saved-match writer and reader,
// then the set-up, the scene flow and the game window's set-up, each initialized in that order.
class GameSceneInstaller final : public Quor::DI::IInstaller {
public:
    // The globe input's cast settings are read from `assetsFolder`. Without `rockets`, the
    // weapon tables are read from the bound data repository. `overlay` tells when a press is
    // over the window's own UI; `markers` make the aim markers the player sees (unseen without).
    GameSceneInstaller(MatchGlobe globe, std::filesystem::path assetsFolder,
                       std::shared_ptr<Rockets::RocketsRepository> rockets = nullptr,
                       GlobeInput::CustomInputModule::OverlayTest overlay = {},
                       GlobeInput::InputInstaller::MarkerTemplates markers = {});

    void InstallBindings(Quor::DI::Container& container) override;
    // The object the ending's replayed impact markers are made under (none: no markers are made).
    void SetImpactMarkersParent(std::weak_ptr<Engine::GameObject> parent) {
        markersParent_ = std::move(parent);
    }

    // The authored music values of a match (the countdown's start delay among them); a value
    // that is missing or out of range is logged and falls back to 0.
    static Audio::GameplayAudioSettings ReadAudioSettings(const std::filesystem::path& file);

private:
    // The conquest achievement of the player's superpower, watched for the match.
    static void InstallConquestAchievement(Quor::DI::Container& container);
    MatchGlobe globe_;
    std::filesystem::path assetsFolder_;
    std::shared_ptr<Rockets::RocketsRepository> rockets_;
    GlobeInput::CustomInputModule::OverlayTest overlay_;
    GlobeInput::InputInstaller::MarkerTemplates markers_;
    std::weak_ptr<Engine::GameObject> markersParent_;
};

}  // namespace Quorvel::Game
