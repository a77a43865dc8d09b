/*
 * Checks NullModel, a model with id 0 and no labels whose lookups throw unless a subclass answers
 * for labels of its own. It keeps no disposed state, so Dispose can be called repeatedly and
 * raises Disposing each time. NullModelOf puts the same behaviour behind a given interface,
 * including one that extends the contract for saved models.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/NullModel.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace {

using Quor::MVRP::Model::IModel;
using Quorvel::Application::NullModel;
using Quorvel::Application::NullModelOf;

class Stand final : public NullModel {};

// A stand-in that answers for one label of its own.
class ProgressStandIn final : public NullModel {
public:
    Quor::MVRP::Model::SingleProperty<float> progress{0.25f};

protected:
    // GetProperty comes here for its lookup, and a null result makes it throw QuorMVRPException.
    // The returned property stays a member of this model, so the caller must not delete it.
    Quor::MVRP::Model::Property* FindSingleProperty(std::string_view label) override {
        return label == "progress" ? &progress : nullptr;
    }
};

TEST(NullModel, HasIdZeroAndNoProperties) {
    Stand model;
    EXPECT_EQ(model.Id(), 0);
    EXPECT_TRUE(model.GetPropertyLabels().empty());
    EXPECT_THROW(model.GetProperty<float>("anything"), Quor::MVRP::Exceptions::QuorMVRPException);
    EXPECT_THROW(model.GetProperty("anything"), Quor::MVRP::Exceptions::QuorMVRPException);
}

TEST(NullModel, SubclassAnswersForItsOwnLabels) {
    ProgressStandIn model;
    float seen = -1.0f;
    auto sub = model.GetProperty<float>("progress").Subscribe([&](const float& v) { seen = v; });
    EXPECT_EQ(seen, 0.25f);
    EXPECT_THROW(model.GetProperty<float>("other"), Quor::MVRP::Exceptions::QuorMVRPException);
}

TEST(NullModel, EveryDisposeRaisesDisposingWithTheModel) {
    auto model = std::make_shared<Stand>();
    model->Dispose();  // no handler: nothing happens
    std::vector<IModel*> seen;
    model->AddDisposing([&](IModel& m) { seen.push_back(&m); });
    model->Dispose();
    model->Dispose();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], model.get());
    // An ordinary model would stay marked after its first Dispose; this one does not, and its
    // handler ran for both calls.
    EXPECT_FALSE(model->IsDisposing());
}

// A stand-in for a saved kind: its interface extends the saved-model contract.
class ISavedThing : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual int Answer() const = 0;
};

class SavedStandIn final : public NullModelOf<ISavedThing> {
public:
    int Answer() const override { return 42; }
};

TEST(NullModel, AStandInForASavedKindSavesNothingAndReadsNothing) {
    using namespace Quor::MVRP::Serialization;
    SavedStandIn model;
    EXPECT_EQ(model.Id(), 0);
    std::string log = "kept";
    // The masks select no entry, the first entry and every entry. With no entries to save, each
    // must give an empty patch.
    for (std::uint64_t mask : {std::uint64_t{0}, std::uint64_t{1}, AllEntries}) {
        EXPECT_TRUE(model.GetPatchByMask(mask, &log).empty()) << mask;
    }
    // The buffer holds two little-endian ints, 7 and 9. Reading the 7 first puts the position at
    // 4, so the checks below show that ApplyPatch neither consumes bytes nor rewinds the reader.
    ByteArrayConverter patch(ByteBuffer{7, 0, 0, 0, 9, 0, 0, 0});
    EXPECT_EQ(patch.ReadInt(), 7);
    model.ApplyPatch(AllEntries, patch, &log);
    EXPECT_EQ(patch.Position(), 4u);
    EXPECT_EQ(patch.ReadInt(), 9);
    EXPECT_EQ(log, "kept");
    EXPECT_EQ(model.Answer(), 42);
}

}  // namespace
