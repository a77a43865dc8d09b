#pragma once

#include <memory>

#include "GlobeInput/UIInput.h"
#include "mvrp/Command/Command.h"

namespace Quorvel::GlobeInput {

// Fails the pending UI expectation (the research and diplomacy windows' close action).
class CancelInputCommand final : public Quor::MVRP::Command::Command {
public:
    explicit CancelInputCommand(std::shared_ptr<UIInput> input) : input_(std::move(input)) {}

protected:
    void ExecuteImpl() override { input_->Fail(); }

private:
    std::shared_ptr<UIInput> input_;
};

}  // namespace Quorvel::GlobeInput
