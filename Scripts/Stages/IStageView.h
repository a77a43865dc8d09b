#pragma once

#include <memory>

namespace Quorvel::GameActions {
class IGameAction;
}

namespace Quorvel::Stages {

// The stages of a weapon's view: prepared for a flight and dropped at their points of it.
class IStageView {
public:
    virtual ~IStageView() = default;
    virtual void SetupStages(const std::shared_ptr<GameActions::IGameAction>& action) = 0;
};

// A view without stages.
class NullStageView final : public IStageView {
public:
    void SetupStages(const std::shared_ptr<GameActions::IGameAction>&) override {}
};

}  // namespace Quorvel::Stages
