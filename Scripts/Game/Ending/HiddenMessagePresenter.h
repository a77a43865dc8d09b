#pragma once

#include <memory>

#include "Game/Ending/IHiddenMessagePresenter.h"
#include "PersistentData/PersistentProgressionData.h"
#include "UiSystem/IGameEndingView.h"
#include "ads/IAdsCommandFactory.h"
#include "mvrp/Command/Command.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Game::Ending {

using ProgressionAccess =
    Quorvel::PersistentData::IPersistentDataAccess<Quorvel::Game::PersistentData::PersistentProgressionData>;

// The advertisement that reveals one more letter: usable while an ad is ready and fewer than
// all sixteen letters are revealed.
class UnlockCharacterCommand final : public Quor::MVRP::Command::Command {
public:
    UnlockCharacterCommand(std::shared_ptr<Quor::MVRP::Command::ICommand> ads,
                           std::shared_ptr<ProgressionAccess> progression)
        : ads_(std::move(ads)), progression_(std::move(progression)) {}

    bool CanExecute() override;
    using Quor::MVRP::Command::Command::NotifyCanExecuteChanged;

protected:
    void ExecuteImpl() override { ads_->Execute(); }

private:
    std::shared_ptr<Quor::MVRP::Command::ICommand> ads_;
    std::shared_ptr<ProgressionAccess> progression_;
};

// What the ending window's hidden message shows at the end of a lost or won match (a win
// announces the letter it revealed), and the advertisement that reveals one more.
class HiddenMessagePresenter final : public IHiddenMessagePresenter {
public:
    HiddenMessagePresenter(std::shared_ptr<ProgressionAccess> progression,
                           std::shared_ptr<UiSystem::IGameEndingView> window,
                           std::shared_ptr<Ads::IAdsCommandFactory> ads);

    void OnGameFinished(const Progression::MatchResult& result) override;
    const std::shared_ptr<UnlockCharacterCommand>& UnlockCommand() const { return unlockCharactersCommand_; }

private:
    void OnAdsWatched();
    UiSystem::IHiddenMessageView* Widget() const;

    std::shared_ptr<ProgressionAccess> persistentData_;
    std::shared_ptr<UiSystem::IGameEndingView> window_;
    std::shared_ptr<UnlockCharacterCommand> unlockCharactersCommand_;
};

}  // namespace Quorvel::Game::Ending
