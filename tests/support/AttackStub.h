#pragma once

#include <glm/vec3.hpp>

#include "Nations/NationCommands.h"

namespace Quorvel::Testing {

// A nation's attack command for tests: executable wherever it is available (always, unless a
// test says otherwise), with no row chosen; it launches nothing and tells no listener. A test
// overrides what it watches.
class AttackStub : public Rockets::IAttackCommand {
public:
    bool IsAvailable() override { return true; }
    const Rockets::OffenderData* SelectedOffenderData() const override { return nullptr; }
    Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
        Quor::MVRP::Command::CommandChangeNotification) override {
        return {};
    }
    void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId) override {}
    void Execute() override {}
    bool CanExecute() override { return IsAvailable(); }
    void Execute(glm::vec3) override {}
    bool CanExecute(glm::vec3) override { return CanExecute(); }
    void Dispose() override {}
};

}  // namespace Quorvel::Testing
