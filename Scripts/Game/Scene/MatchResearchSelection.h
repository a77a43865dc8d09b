#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Match/IGameSession.h"
#include "GlobeInput/UIInput.h"
#include "Research/IResearchSelection.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Game {

// What the research command reads of a match: the local player's selected nations. A research
// it started goes to the option input as the button the player clicked, which ends the
// research selection.
class MatchResearchSelection final : public Research::IResearchSelection {
public:
    using MatchStorage = Quor::MVRP::Storage::ISingletonStorage<Session::IGameSession>;

    MatchResearchSelection(std::shared_ptr<MatchStorage> match, std::shared_ptr<GlobeInput::UIInput> input)
        : match_(std::move(match)), input_(std::move(input)) {}

    std::vector<std::shared_ptr<Nations::INation>> SelectedNations() const override {
        const auto match = match_->Value();
        return match ? match->SelectedNations().Items() : std::vector<std::shared_ptr<Nations::INation>>{};
    }
    void OnResearchStarted(const std::string& research) override { input_->OnButtonClicked(research); }

private:
    std::shared_ptr<MatchStorage> match_;
    std::shared_ptr<GlobeInput::UIInput> input_;
};

}  // namespace Quorvel::Game
