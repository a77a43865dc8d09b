#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PersistentData/PersistentGameSave.h"
#include "PersistentData/PersistentProgressionData.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Superpowers {
class ISuperpowersReader;
}
namespace Quorvel::UiSystem::MenuWindows {
class IMainMenuWindow;
}
namespace Quorvel::Development::Cheats {
class IResetProgressCheat;
class IResetTutorialCheat;
}  // namespace Quorvel::Development::Cheats

namespace Quorvel::Development {

// The main menu's developer actions: unlock everything, reset progress, and start a match from a
// saved match's text. Hands the window its three commands.
class MainMenuCheat {
public:
    using ProgressionAccess =
        Quorvel::PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentProgressionData>;
    using GameSaveAccess =
        Quorvel::PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentGameSave>;

    struct Services {
        std::shared_ptr<UiSystem::MenuWindows::IMainMenuWindow> Window;
        std::shared_ptr<Superpowers::ISuperpowersReader> Superpowers;
        std::shared_ptr<Cheats::IResetProgressCheat> ResetProgress;
        std::shared_ptr<Cheats::IResetTutorialCheat> ResetTutorial;
        std::shared_ptr<ProgressionAccess> Progression;
        std::shared_ptr<GameSaveAccess> GameSave;
        // Whether the main menu is the current window (false when unset).
        std::function<bool()> MenuShown{};
    };

    explicit MainMenuCheat(Services services);
    // Takes the commands back: the window outlives the menu scene.
    ~MainMenuCheat();
    MainMenuCheat(const MainMenuCheat&) = delete;
    MainMenuCheat& operator=(const MainMenuCheat&) = delete;

    // The main menu of the running menu scene, for the view that draws its developer panel.
    static std::weak_ptr<MainMenuCheat>& Current();
    const std::shared_ptr<UiSystem::MenuWindows::IMainMenuWindow>& Window() const { return services_.Window; }
    bool MenuShown() const { return services_.MenuShown && services_.MenuShown(); }

    // Every available superpower played and won five times, hardcore too, and conquered.
    void UnlockAll();
    void ResetProgress();
    // Stores the text as the saved match at once, then continues it as the menu's continue does;
    // a text the saved-match reader cannot read is refused there and the menu comes back.
    void InjectFakeSave(const std::string& text);

private:
    Services services_;
};

}  // namespace Quorvel::Development
