#include "Application/UtilitiesInstaller.h"

#include "PersistentData/PreferencesOptionsContainer.h"
#include "di/Container.h"
#include "engine/Storage/IPreferencesStore.h"

namespace Quorvel::Application {

void UtilitiesInstaller::InstallBindings(Quor::DI::Container& container) {
    container.BindInterfaces<Game::PersistentData::PreferencesOptionsContainer>()
        .As<Game::PersistentData::IOptionsContainer>()
        .AsSingle([width = screenWidth_, height = screenHeight_](Quor::DI::Container& c) {
            return std::make_shared<Game::PersistentData::PreferencesOptionsContainer>(
                c.Resolve<Engine::IPreferencesStore>(), width, height);
        });
}

}  // namespace Quorvel::Application
