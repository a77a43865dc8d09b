/*
 * Exercises models and their properties: lookup by label, change notification, text forms and
 * disposal. A model registers its members as data streams, after which a test can reach the same
 * property object by label or directly through the public member. The later tests follow disposal
 * outwards, from a model to the properties that refer to it and from there to dependent models.
 * Many tests collect events in a vector and compare the whole sequence, so the order of calls is
 * part of what they fix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestModels.h"
#include "reactive/Event.h"

using namespace MvrpTest;
using Quor::MVRP::Exceptions::PropertyTypeMismatch;
using Quor::MVRP::Exceptions::QuorMVRPException;

namespace {
// Runs f and returns the what() text of the standard exception it throws, so that tests can
// compare exact messages. The marker returned when nothing is thrown matches no expected message,
// so a missing exception fails the comparison too.
template <class F>
std::string ThrownMessage(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<nothing thrown>";
}
}  // namespace

TEST(Model, LabelsFollowDeclarationOrderSinglesThenCollections) {
    NationModel n;
    // Labels lose the leading underscore and their capitals: _siloCapacity becomes silocapacity.
    // The collections levels and allies come after the four single properties.
    EXPECT_EQ(n.GetPropertyLabels(),
              (std::vector<std::string>{"silocapacity", "name", "position", "activity", "levels", "allies"}));
}

TEST(Model, LookupIgnoresLetterCaseButNotUnderscores) {
    NationModel n;
    n._siloCapacity.SetValue(4);
    for (const char* label : {"SiloCapacity", "silocapacity", "SILOCAPACITY"}) {
        // The property holds 4 and never -1, so seeing 4 proves that Subscribe delivered the
        // current value at once.
        int seen = -1;
        auto s = n.GetProperty<int>(label).Subscribe([&](int v) { seen = v; });
        EXPECT_EQ(seen, 4) << label;
    }
    // The underscore is dropped when a member is registered but not when a label is looked up, so
    // the member's own name finds nothing.
    EXPECT_EQ(ThrownMessage([&] { n.GetProperty<int>("_siloCapacity"); }),
              "The property you try to get (_siloCapacity) does not exist! Have you followed the convention "
              "(public T {set} Foo, private SingleProperty<T> _foo)?");
}

TEST(Model, TypedLookupsSearchOnlyTheirGroup) {
    NationModel n;
    EXPECT_THROW(n.GetProperty<int>("Levels"), QuorMVRPException);
    // The untyped lookup covers singles and collections alike, so it finds the label that the
    // typed lookup for singles has just refused.
    EXPECT_EQ(&n.GetProperty("Levels"), static_cast<Property*>(&n._levels));
    EXPECT_EQ(&n.GetCollection<int>("levels"), &n._levels.Collection());
    EXPECT_EQ(ThrownMessage([&] { n.GetCollection<int>("Name"); }),
              "The collection you try to get (Name) does not exist! Have you followed the convention "
              "(public IList<T> {set} Foo, private CollectionProperty<T> _foo)?");
    EXPECT_EQ(ThrownMessage([&] { n.GetProperty("Nope"); }), "Bad data binding in Nope");
    // Here the label exists and only the value type is wrong, which is reported by its own
    // exception type rather than as a missing property.
    EXPECT_THROW(n.GetProperty<float>("SiloCapacity"), PropertyTypeMismatch);
    EXPECT_THROW(n.GetCollection<float>("levels"), PropertyTypeMismatch);
}

// A null member pointer is reported while the model is being constructed. The message keeps the
// member name as it was registered, underscore included, and its wording tells a single property
// from a collection.
TEST(Model, NullMemberFailsRegistrationWithItsName) {
    struct Broken final : Model<Broken, IModel> {
        explicit Broken(bool collection) : Model(0) {
            if (collection) {
                RegisterDataStreams({Collection("_items", static_cast<CollectionProperty<int>*>(nullptr))});
            } else {
                RegisterDataStreams({Single("_hitPoints", static_cast<SingleProperty<float>*>(nullptr))});
            }
        }
    };
    EXPECT_EQ(ThrownMessage([] { Broken b(false); }), "Failed to get a data stream: _hitPoints");
    EXPECT_EQ(ThrownMessage([] { Broken b(true); }), "Failed to get a collection: _items");
}

TEST(Model, DuplicateLabelsFailRegistration) {
    struct Twice final : Model<Twice, IModel> {
        // Both names reduce to the label value, since neither the number of leading underscores
        // nor letter case keeps two members apart.
        Twice() : Model(0) { RegisterDataStreams({Single("_value", &a), Single("__Value", &b)}); }
        SingleProperty<int> a, b;
    };
    EXPECT_THROW(Twice{}, QuorMVRPException);
}

TEST(SingleProperty, SubscriberGetsDefaultAtOnceThenOnlyDistinctValues) {
    NationModel n;
    std::vector<int> ints;
    std::vector<std::string> names;
    auto s1 = n.GetProperty<int>("SiloCapacity").Subscribe([&](int v) { ints.push_back(v); });
    auto s2 = n.GetProperty<std::string>("Name").Subscribe([&](const std::string& v) { names.push_back(v); });
    int changed = 0;
    (void)n._siloCapacity.ValueChanged().Add([&] { ++changed; });
    n._siloCapacity.SetValue(5);
    n._siloCapacity.SetValue(5);
    n._siloCapacity.SetValue(7);
    // The 0 comes from subscribing, then 5 and 7 follow; the repeated 5 is no change and is not
    // passed on.
    EXPECT_EQ(ints, (std::vector<int>{0, 5, 7}));
    // A ValueChanged handler is not called when it is added, so it counts the two changes and not
    // the starting value.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(names, (std::vector<std::string>{""}));

    std::vector<glm::vec3> positions;
    auto s3 =
        n.GetProperty<glm::vec3>("position").Subscribe([&](const glm::vec3& v) { positions.push_back(v); });
    // The property already holds the zero vector by default, so this is no change and only the
    // call from subscribing is counted.
    n._position.SetValue(glm::vec3(0.f));
    EXPECT_EQ(positions.size(), 1u);

    SingleProperty<float> f;
    int floats = 0;
    auto s4 = f.Subscribe([&](float) { ++floats; });
    // NaN is unequal even to itself, so a plain comparison would report both calls as changes and
    // give 3. The expected 2 is one call for the default value and one for the first NaN.
    f.SetValue(std::numeric_limits<float>::quiet_NaN());
    f.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(floats, 2);
}

TEST(SingleProperty, RelayRunsBeforeOutsideSubscribersInSubscriptionOrder) {
    SingleProperty<int> p;
    std::vector<std::string> order;
    (void)p.ValueChanged().Add([&] { order.push_back("relay"); });
    auto a = p.Subscribe([&](int v) { order.push_back("a" + std::to_string(v)); });
    auto b = p.Subscribe([&](int v) { order.push_back("b" + std::to_string(v)); });
    p.SetValue(1);
    // a0 and b0 come from subscribing, before any change. After SetValue(1) the relay runs first,
    // then the subscribers in the order they joined.
    EXPECT_EQ(order, (std::vector<std::string>{"a0", "b0", "relay", "a1", "b1"}));
}

TEST(Model, DisposeRaisesOnceWithIntactValuesThenDisposesPropertiesInMemberOrder) {
    NationModel n;
    n._siloCapacity.SetValue(3);
    n._levels.Collection().Add(1);
    std::vector<std::string> order;
    int raised = 0;
    (void)n.AddDisposing([&](IModel& m) {
        ++raised;
        EXPECT_EQ(&m, static_cast<IModel*>(&n));
        // Handlers run before any property is disposed, so they can still read values and
        // collection items.
        EXPECT_EQ(static_cast<NationModel&>(m)._siloCapacity.Value(), 3);
        EXPECT_EQ(n._levels.Collection().Count(), 1u);
    });
    // The second callback given to Subscribe runs when the stream ends, so the order list records
    // the disposal of each watched property.
    std::vector<Quor::Reactive::Subscription> subs;
    subs.push_back(n._siloCapacity.Subscribe([](int) {}, [&] { order.push_back("silocapacity"); }));
    subs.push_back(n._name.Subscribe([](const std::string&) {}, [&] { order.push_back("name"); }));
    subs.push_back(n._activity.Subscribe([](const auto&) {}, [&] { order.push_back("activity"); }));
    // allies is subscribed before levels, yet levels comes first in the expected order: disposal
    // follows the members and not the subscriptions.
    subs.push_back(n._allies.Collection().ObserveAdd().Subscribe([](const auto&) {},
                                                                 [&] { order.push_back("allies"); }));
    subs.push_back(n._levels.Collection().ObserveAdd().Subscribe([](const auto&) {},
                                                                 [&] { order.push_back("levels"); }));
    n.Dispose();
    // The second call must do nothing, or raised would be 2.
    n.Dispose();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(n.IsDisposing());
    EXPECT_EQ(order, (std::vector<std::string>{"silocapacity", "name", "activity", "levels", "allies"}));
    // Disposal ends the notifications but leaves the last value readable.
    EXPECT_EQ(n._siloCapacity.Value(), 3);
}

TEST(Model, ThrowingDisposingHandlerLeavesPropertiesUndisposed) {
    NationModel n;
    int later = 0;
    (void)n.AddDisposing([](IModel&) { throw std::runtime_error("handler failed"); });
    (void)n.AddDisposing([&](IModel&) { ++later; });
    // The exception leaves Dispose at the first handler, so the second handler and the disposal of
    // the properties are both skipped. The model has been marked as disposing before its handlers
    // run, and that mark stays.
    EXPECT_THROW(n.Dispose(), std::runtime_error);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(n.IsDisposing());
    EXPECT_FALSE(n._siloCapacity.IsDisposed());
    n.Dispose();  // still marked: nothing runs again
    EXPECT_EQ(later, 0);
}

TEST(Model, DisposingUnsubscribeRemovesOnlyThatSubscription) {
    ActionModel a;
    int calls = 0;
    auto handler = [&](IModel&) { ++calls; };
    (void)a.AddDisposing(handler);
    auto second = a.AddDisposing(handler);
    // The same callable was added twice, so it is the returned id that tells the two subscriptions
    // apart.
    a.RemoveDisposing(second);
    // An id that matches no handler is ignored without an error.
    a.RemoveDisposing(9999);
    a.Dispose();
    EXPECT_EQ(calls, 1);
}

TEST(Model, TextForms) {
    NationModel n(17);
    EXPECT_EQ(n.ToString(), "NationModel#17");
    n._siloCapacity.SetValue(5);
    EXPECT_EQ(n._siloCapacity.ToString(), "5");
    // The reference holds no model here, and an empty reference prints as null.
    EXPECT_EQ(n._activity.ToString(), "null");
    n._levels.Assign({1, 2, 3});
    EXPECT_EQ(n._levels.ToString(), "int collection: 1,2,3");
}

TEST(SingleModelProperty, ClearsItselfWithOneNullWhenTheHeldModelIsDisposed) {
    // A model can enter the property through the constructor or through SetValue, and either way
    // must start the watch on its disposal.
    for (bool initial : {true, false}) {
        auto m = std::make_shared<ActionModel>();
        NationModel n(0, initial ? m : nullptr);
        if (!initial) {
            n._activity.SetValue(m);
        }
        std::vector<std::shared_ptr<IAction>> seen;
        auto s = n._activity.Subscribe([&](const std::shared_ptr<IAction>& v) { seen.push_back(v); });
        m->Dispose();
        // The first entry is the model itself, delivered on subscribing; exactly one null may
        // follow it.
        ASSERT_EQ(seen.size(), 2u) << initial;
        EXPECT_EQ(seen[1], nullptr);
        EXPECT_EQ(n._activity.Value(), nullptr);
    }
}

TEST(SingleModelProperty, AReplacedModelIsNoLongerWatched) {
    auto m = std::make_shared<ActionModel>();
    auto other = std::make_shared<ActionModel>();
    NationModel n;
    n._activity.SetValue(m);
    n._activity.SetValue(m);  // same model again: still exactly one watch
    n._activity.SetValue(other);
    // If the watch on m outlived its replacement, this disposal would clear the property although
    // it now holds another model.
    m->Dispose();
    EXPECT_EQ(n._activity.Value(), other);
}

TEST(SingleModelProperty, DisposedReferenceIgnoresLaterDisposals) {
    auto m = std::make_shared<ActionModel>();
    NationModel n(0, m);
    n.Dispose();
    // The property stopped watching when its own model was disposed, so it keeps its last value
    // instead of turning null.
    m->Dispose();
    EXPECT_EQ(n._activity.Value(), m);
}

TEST(Cascade, UpstreamReferenceClearsBeforeTheDependentModelIsDisposed) {
    auto action = std::make_shared<ActionModel>();
    OffenderModel offender(action);
    std::vector<std::string> order;
    auto s = offender._action.Subscribe([&](const std::shared_ptr<IAction>& a) {
        if (!a) {
            order.push_back("action null");
        }
    });
    (void)offender.AddDisposing([&](IModel&) { order.push_back("offender disposing"); });
    // One Dispose sets off both events: the reference in the offender turns null, and then the
    // offender itself is disposed. Handlers of the offender's disposal therefore already find the
    // reference empty.
    action->Dispose();
    EXPECT_EQ(order, (std::vector<std::string>{"action null", "offender disposing"}));
    EXPECT_TRUE(offender.IsDisposing());
}

TEST(Cascade, UpstreamFollowsTheReferenceWhenItChanges) {
    auto first = std::make_shared<ActionModel>();
    auto second = std::make_shared<ActionModel>();
    OffenderModel offender(first);
    offender._action.SetValue(second);
    // The offender depends on whatever _action holds at the moment, so the end of a model it no
    // longer refers to must not reach it.
    first->Dispose();
    EXPECT_FALSE(offender.IsDisposing());
    second->Dispose();
    EXPECT_TRUE(offender.IsDisposing());
}

// A cooldown and its action dispose each other, which would recurse without end if a repeated
// Dispose were not ignored. Each block starts from the other side and counts the notifications on
// the model at the far end.
TEST(Cascade, BothDirectionsStopAtTheSecondDispose) {
    {
        auto action = std::make_shared<ActionModel>();
        CooldownModel cooldown(action);
        int actionDisposing = 0;
        (void)action->AddDisposing([&](IModel&) { ++actionDisposing; });
        cooldown.Dispose();
        EXPECT_TRUE(action->IsDisposing());
        EXPECT_EQ(actionDisposing, 1);
    }
    {
        auto action = std::make_shared<ActionModel>();
        CooldownModel cooldown(action);
        int cooldownDisposing = 0;
        (void)cooldown.AddDisposing([&](IModel&) { ++cooldownDisposing; });
        action->Dispose();
        EXPECT_TRUE(cooldown.IsDisposing());
        EXPECT_EQ(cooldownDisposing, 1);
    }
}
