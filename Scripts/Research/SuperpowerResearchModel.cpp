/*
 * Builds a superpower's research around its own tree, saving the superpower id first and the
 * tree's state after it through the tree's own serializer.
 */
#include "Research/SuperpowerResearchModel.h"

#include <utility>

#include "mvrp/Exceptions/QuorMVRPException.h"

namespace Quorvel::Research {

SuperpowerResearchModel::SuperpowerResearchModel(int id, int superpowerId,
                                                 std::shared_ptr<Data::ResearchLibrary> subjects)
    : SerializableModel(id), subjects_(std::move(subjects)) {
    // Subjects() and the save callbacks dereference the tree without checking, so a null one is
    // refused here.
    if (!subjects_) {
        throw Quor::MVRP::Exceptions::QuorMVRPException("A superpower's research needs its research tree");
    }
    _superpowerId.SetValue(superpowerId);
    Save("SuperpowerId", _superpowerId);
    Save({"Subjects", [this] { return subjects_->Serialize(); },
          [this](Quor::MVRP::Serialization::ByteArrayConverter& c) { subjects_->Deserialize(c); }});
    RegisterDataStreams({Quor::MVRP::Model::Single("_superpowerId", &_superpowerId)});
    // Ties the tree's end to the model's.
    disposing_ = SubscribeDisposing([this](Quor::MVRP::Model::IModel&) { subjects_->Dispose(); });
}

}  // namespace Quorvel::Research
