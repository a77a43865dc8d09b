#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "GlobeInput/IControllableInput.h"
#include "GlobeInput/IInput.h"
#include "GlobeInput/UIOptionConstraint.h"
#include "Research/Data/IResearchLibrary.h"

namespace Quorvel::GlobeInput {

// The UI option expectation: a button press (a radial option, a research that started)
// passes when it names what is expected and fails otherwise. Unlike the globe inputs a pass
// ends the expectation.
class UIInput final : public IInput<UIOptionConstraint, std::string>, public IControllableInput<std::string> {
public:
    explicit UIInput(std::shared_ptr<const Research::Data::IResearchLibrary> research)
        : research_(std::move(research)) {}

    void ExpectInput(UIOptionConstraint constraint, PassCallback onPassed, FailCallback onFailed) override;
    void DropExpectation() override;
    void Fail() override;
    void Pass(const std::string& signal) override;

    // Ignored unless a pass callback is armed.
    void OnButtonClicked(const std::string& signal);

    // std::out_of_range for a constraint outside the four.
    bool Matches(std::string_view signal) const;

private:
    std::shared_ptr<const Research::Data::IResearchLibrary> research_;
    UIOptionConstraint expected_ = UIOptionConstraint::Anything;
    PassCallback onPassed_;
    FailCallback onFailed_;
};

}  // namespace Quorvel::GlobeInput
