/*
 * Checks the input that waits for a UI button, the command that cancels it, and the masks of the
 * contextual settings. Armed arms a UIInput and records its callbacks; a test then clicks by
 * passing the button's text and compares the record. A click that is judged ends the expectation
 * whether it passes or fails.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GlobeInput/CancelInputCommand.h"
#include "GlobeInput/ContextualInputSettings.h"
#include "GlobeInput/UIInput.h"

namespace {

using namespace Quorvel::GlobeInput;

// Knows a single name, ICBM_1, so a research constraint has one text to accept and can refuse any
// other.
struct OneResearch final : Quorvel::Research::Data::IResearchLibrary {
    std::shared_ptr<Quorvel::Research::Data::ResearchTreeNode> GetResearch(std::string_view) const override {
        return nullptr;
    }
    bool NodeExists(std::string_view name) const override { return name == "ICBM_1"; }
    bool IsSuperweaponResearch(std::string_view) const override { return false; }
};

struct Armed {
    // The callbacks capture this, so the object must stay in place while the input is armed.
    explicit Armed(UIInput& input, UIOptionConstraint constraint) {
        input.ExpectInput(
            constraint, [this](const std::string& s) { seen.push_back("pass:" + s); },
            [this] { seen.push_back("fail"); });
    }
    std::vector<std::string> seen;
};

// The radial option is compared with case, so "buildicbm" fails where "BuildICBM" passes. Nothing
// refuses even a valid option such as Attack.
TEST(UIInput, AButtonPassesWhatTheConstraintAcceptsAndFailsTheRest) {
    struct Case {
        UIOptionConstraint constraint;
        std::string signal;
        bool passes;
    };
    const Case cases[] = {
        {UIOptionConstraint::Anything, "whatever", true},
        {UIOptionConstraint::RadialUIOption, "BuildICBM", true},
        {UIOptionConstraint::RadialUIOption, "buildicbm", false},  // ordinal
        {UIOptionConstraint::ResearchName, "ICBM_1", true},
        {UIOptionConstraint::ResearchName, "Attack", false},
        {UIOptionConstraint::Nothing, "Attack", false},
    };
    for (const auto& c : cases) {
        // A new input for each case, so no expectation carries over. Two clicks with one recorded
        // outcome show that the second finds nothing armed.
        UIInput input(std::make_shared<OneResearch>());
        Armed armed(input, c.constraint);
        input.OnButtonClicked(c.signal);
        input.OnButtonClicked(c.signal);  // the first click ended the expectation
        EXPECT_EQ(armed.seen, (std::vector<std::string>{c.passes ? "pass:" + c.signal : "fail"})) << c.signal;
    }
}

// With no pass callback a click is ignored instead of judged: it neither fails the expectation nor
// ends it. The cancel command then fails it once, and executing again finds nothing left to fail.
TEST(UIInput, OnlyAFailureArmedIgnoresButtonsButTheCancelCommandFailsIt) {
    auto input = std::make_shared<UIInput>(std::make_shared<OneResearch>());
    int failures = 0;
    input->ExpectInput(UIOptionConstraint::Anything, {}, [&] { ++failures; });
    input->OnButtonClicked("Attack");
    EXPECT_EQ(failures, 0);
    CancelInputCommand cancel(input);
    EXPECT_TRUE(cancel.CanExecute());
    cancel.Execute();
    cancel.Execute();
    EXPECT_EQ(failures, 1);
}

// Arming accepts the unknown value; the exception comes only when a click has to be judged against
// it.
TEST(UIInput, AConstraintOutsideTheFourThrows) {
    UIInput input(nullptr);
    Armed armed(input, static_cast<UIOptionConstraint>(7));
    EXPECT_THROW(input.OnButtonClicked("Attack"), std::out_of_range);
}

// AnyPhysicalObject returns the first argument, including bit 0b1000, which no pair has. Otherwise
// a pair counts if its constraint lies wholly within the one asked for: 3 takes in Country, Globe
// and itself, 0b0001 | 0b0010 | 0b0100 = 0b0111, while Country alone does not take in the pair for
// 3.
TEST(ContextualInputSettings, EachConstraintGivesTheLayersOfThePairsWithinIt) {
    const ContextualInputSettings settings(0b1111, 0.1f,
                                           {{ExpectedPositionConstraint::Country, 0b0001},
                                            {ExpectedPositionConstraint::Globe, 0b0010},
                                            {static_cast<ExpectedPositionConstraint>(3), 0b0100}});
    EXPECT_EQ(settings.GetMaskForConstraint(ExpectedPositionConstraint::AnyPhysicalObject), 0b1111);
    EXPECT_EQ(settings.GetMaskForConstraint(ExpectedPositionConstraint::Nowhere), 0);
    EXPECT_EQ(settings.GetMaskForConstraint(ExpectedPositionConstraint::Country), 0b0001);
    EXPECT_EQ(settings.GetMaskForConstraint(static_cast<ExpectedPositionConstraint>(3)), 0b0111);
}

}  // namespace
