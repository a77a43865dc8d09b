/*
 * Declares the research state of one superpower: its id plus the tree of research nodes, which
 * callers reach and change through Subjects().
 */
#pragma once

#include <memory>
#include <string>

#include "Research/ISuperpowerResearch.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Research {

// Saved: "SuperpowerId", then "Subjects" (the tree's flags). Disposing it disposes the tree.
class SuperpowerResearchModel final
    : public Quor::MVRP::Serialization::SerializableModel<SuperpowerResearchModel, ISuperpowerResearch> {
public:
    // Despite its default, the tree is required: leaving it out makes the constructor throw.
    explicit SuperpowerResearchModel(int id = 0, int superpowerId = 0,
                                     std::shared_ptr<Data::ResearchLibrary> subjects = nullptr);

    int SuperpowerId() const override { return _superpowerId.Value(); }
    Data::ResearchLibrary& Subjects() override { return *subjects_; }

    std::string ToString() const override {
        return "Research of superpower " + std::to_string(_superpowerId.Value());
    }

    Quor::MVRP::Model::SingleProperty<int> _superpowerId{0};

private:
    std::shared_ptr<Data::ResearchLibrary> subjects_;
    // Declared after the tree, so it is destroyed first and its callback cannot outlive the tree
    // pointer it uses.
    Quor::Reactive::Subscription disposing_;
};

}  // namespace Quorvel::Research
