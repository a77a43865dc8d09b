/*
 * Backs the main menu's developer commands. The constructor hands the window three commands that
 * call back into this object, and the destructor clears them; in between, each command reads or
 * writes persistent data through services_. Missing services are tested before use, so the action
 * or that part of it is skipped.
 */
#include "Development/MainMenuCheat.h"

#include "Hotkeys/ConfigurableCommand.h"
#include "PersistentData/IResetCheats.h"
#include "Superpowers/ISuperpowerData.h"
#include "Superpowers/ISuperpowersReader.h"
#include "UiSystem/MenuWindows/IMainMenuWindow.h"

namespace Quorvel::Development {

namespace {

constexpr int UNLOCKED_PLAYS = 5;

}  // namespace

MainMenuCheat::MainMenuCheat(Services services) : services_(std::move(services)) {
    const auto& window = services_.Window;
    if (!window) {
        return;
    }
    // The commands capture this, so the window must not keep them beyond this object's life; the
    // destructor sets all three to null for that reason.
    window->SetCheatUnlockAllCommand(std::make_shared<Hotkeys::ConfigurableCommand>([this] { UnlockAll(); }));
    window->SetCheatResetProgressCommand(
        std::make_shared<Hotkeys::ConfigurableCommand>([this] { ResetProgress(); }));
    window->SetCheatFakeSaveGame(std::make_shared<Hotkeys::ConfigurableCommandOf<std::string>>(
        [this](const std::string& text) { InjectFakeSave(text); }));
}

MainMenuCheat::~MainMenuCheat() {
    if (const auto& window = services_.Window) {
        window->SetCheatUnlockAllCommand(nullptr);
        window->SetCheatResetProgressCommand(nullptr);
        window->SetCheatFakeSaveGame(nullptr);
    }
}

std::weak_ptr<MainMenuCheat>& MainMenuCheat::Current() {
    static std::weak_ptr<MainMenuCheat> current;
    return current;
}

void MainMenuCheat::UnlockAll() {
    if (!services_.Progression || !services_.Superpowers) {
        return;
    }
    // Starting from the stored data keeps the fields not touched here. Clearing both lists first
    // means a second unlock leaves one entry per superpower, not two.
    auto progression = services_.Progression->Read();
    progression.SuperpowerPlayStats.clear();
    progression.ConqueringAchievementsUnlocked.clear();
    for (const auto& superpower : services_.Superpowers->AvailableSuperpowers()) {
        if (!superpower) {
            continue;
        }
        progression.SuperpowerPlayStats.push_back({superpower->Name(), UNLOCKED_PLAYS, UNLOCKED_PLAYS, true});
        progression.ConqueringAchievementsUnlocked.push_back(superpower->Name());
    }
    services_.Progression->Write(progression);
}

void MainMenuCheat::ResetProgress() {
    if (services_.ResetProgress) {
        services_.ResetProgress->ResetProgress();
    }
    if (services_.ResetTutorial) {
        services_.ResetTutorial->ResetTutorial();
    }
}

void MainMenuCheat::InjectFakeSave(const std::string& text) {
    if (services_.GameSave) {
        // The write comes before the continue command, which is to pick up this very save.
        services_.GameSave->WriteImmediate(Game::PersistentData::PersistentGameSave(text));
    }
    if (const auto proceed = services_.Window ? services_.Window->ContinueGameCommand() : nullptr) {
        proceed->Execute();
    }
}

}  // namespace Quorvel::Development
