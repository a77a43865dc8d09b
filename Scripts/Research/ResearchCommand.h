#pragma once

#include <memory>
#include <string>

#include "Research/IResearchSelection.h"
#include "Research/ResearchController.h"
#include "di/IFactory.h"
#include "mvrp/Command/Command.h"

namespace Quorvel::Research {

// The research window's start button: the selected idle nations of the local player start
// the research together, as one job.
class ResearchCommand final : public Quor::MVRP::Command::CommandOf<std::string> {
public:
    using Factory = Quor::DI::IFactory<ResearchCommand>;

    ResearchCommand(std::shared_ptr<ResearchController> controller,
                    std::shared_ptr<IResearchSelection> selection)
        : controller_(std::move(controller)), selection_(std::move(selection)) {}

    bool CanExecute() override;
    using CommandOf<std::string>::CanExecute;

protected:
    void ExecuteImpl() override;

private:
    std::shared_ptr<ResearchController> controller_;
    std::shared_ptr<IResearchSelection> selection_;
};

}  // namespace Quorvel::Research
