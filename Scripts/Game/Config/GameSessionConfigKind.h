#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Game/Config/GameSessionConfigModel.h"
#include "Game/Config/GameSessionConfigReactivePresenter.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Game::Config {

using ConfigFactoryBase = Quor::MVRP::Model::ModelFactory<IGameSessionConfig, GameSessionConfigModel, int,
                                                          std::vector<Rockets::WeaponType>, std::vector<int>>;

// Creates configurations from the enemies count, the two superweapon slots and the bonus
// research; without them, from the table's default count, two empty slots and no bonus.
class GameSessionConfigFactory final : public ConfigFactoryBase {
public:
    struct Defaults {
        int EnemiesCount = 0;
        std::size_t ResearchPaths = 0;
    };

    GameSessionConfigFactory(
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameSessionConfig>> storage, Builder builder,
        Defaults defaults)
        : ConfigFactoryBase(std::move(storage), std::move(builder)), defaults_(defaults) {}

    using ConfigFactoryBase::Create;
    std::shared_ptr<IGameSessionConfig> Create() {
        return Create(defaults_.EnemiesCount, {Rockets::WeaponType::None, Rockets::WeaponType::None},
                      std::vector<int>(defaults_.ResearchPaths, 0));
    }

private:
    Defaults defaults_;
};

struct GameSessionConfigKind
    : Quor::MVRP::Installer::ModelKindDefinition<IGameSessionConfig, GameSessionConfigModel,
                                                 GameSessionConfigReactivePresenter, int,
                                                 std::vector<Rockets::WeaponType>, std::vector<int>> {
    using Factory = GameSessionConfigFactory;
};

namespace Generated {
using GameSessionConfigStorage = Quor::MVRP::Installer::ModelKind<GameSessionConfigKind>::Storage;
using GameSessionConfigReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<GameSessionConfigKind>::PresenterFactory;

// Binds, in this order, the factory (also as the configuration's model factory), the
// presenter factory and the singleton storage under all its contracts. Reads the catalogue,
// the unlocks, the superweapon bindings and the " Superpowers" table of the scope; a random
// source and the menu windows are taken when bound.
class GameSessionConfigInstallerBase final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};
}  // namespace Generated

}  // namespace Quorvel::Game::Config
