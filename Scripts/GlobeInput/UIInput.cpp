/*
 * Holds at most one pending expectation, a constraint with its two callbacks, and settles it on
 * the first button click that arrives. A click is checked by Matches and ends in Pass or Fail, and
 * both disarm the expectation before calling back.
 */
#include "GlobeInput/UIInput.h"

#include <stdexcept>

#include "GlobeInput/RadialUIOption.h"
#include "logging/QuorLog.h"

namespace Quorvel::GlobeInput {

void UIInput::ExpectInput(UIOptionConstraint constraint, PassCallback onPassed, FailCallback onFailed) {
    if (onPassed_ || onFailed_) {
        Utilities::Logging::QuorLog::Warning("Input expectation override!");
        Fail();
    }
    expected_ = constraint;
    onPassed_ = std::move(onPassed);
    onFailed_ = std::move(onFailed);
}

void UIInput::DropExpectation() {
    onPassed_ = nullptr;
    onFailed_ = nullptr;
}

void UIInput::Fail() {
    // The callback is moved out and the members cleared before the call, so a callback that arms a
    // new expectation does not have it wiped on return.
    auto onFailed = std::move(onFailed_);
    DropExpectation();
    if (onFailed) {
        onFailed();
    }
}

void UIInput::Pass(const std::string& signal) {
    auto onPassed = std::move(onPassed_);
    DropExpectation();
    if (onPassed) {
        onPassed(signal);
    }
}

void UIInput::OnButtonClicked(const std::string& signal) {
    if (!onPassed_) {
        return;
    }
    if (Matches(signal)) {
        Pass(signal);
    } else {
        Fail();
    }
}

bool UIInput::Matches(std::string_view signal) const {
    switch (expected_) {
        case UIOptionConstraint::Anything:
            return true;
        case UIOptionConstraint::RadialUIOption:
            return RadialUIOption::Match(signal);
        case UIOptionConstraint::ResearchName:
            // Without a research library no name matches, so the click fails the expectation.
            return research_ && research_->NodeExists(signal);
        case UIOptionConstraint::Nothing:
            return false;
    }
    throw std::out_of_range("expected: " + std::to_string(static_cast<int>(expected_)));
}

}  // namespace Quorvel::GlobeInput
