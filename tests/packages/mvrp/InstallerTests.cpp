/*
 * Installs two model kinds in one container scope and checks which contracts resolve to which
 * objects. It then creates a model of each kind through its factory and follows it into its
 * storage. Unit models take an int and get a presenter that writes to an EventTrail from the
 * scope, so the trail shows when presenters are bound and disposed. Disposing the scope comes
 * last, as it ends the storages and everything in them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestKinds.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"

using namespace Quorvel::Testing;
using Quor::DI::Container;
using Quor::MVRP::Installer::ModelKind;
using Quor::MVRP::Installer::ModelKindDefinition;
using Quor::MVRP::Model::IModelFactory;
using Quor::MVRP::Storage::IEntitiesStorage;
using Quor::MVRP::Storage::ISingletonStorage;
using Quor::MVRP::Storage::IStorage;

namespace {

// A kind whose presenter needs a service from the container.
struct UnitKind : ModelKindDefinition<ITestUnit, TestUnitModel, TestUnitPresenter, int> {
    // The presenter's constructor needs the trail beside the model, so an EventTrail must be bound
    // in c by the time a presenter is made.
    static std::shared_ptr<TestUnitPresenter> MakePresenter(Container& c,
                                                            const std::shared_ptr<TestUnitModel>& m) {
        return std::make_shared<TestUnitPresenter>(m, c.Resolve<EventTrail>());
    }
};
struct MatchKind : ModelKindDefinition<ITestMatch, TestMatchModel, TestMatchPresenter> {};

using Unit = ModelKind<UnitKind>;
using Match = ModelKind<MatchKind>;

}  // namespace

TEST(ModelKind, InstallerBindsOneFactoryAndOneStorageUnderEveryContract) {
    auto scope = Container::CreateRoot("GameScene");
    auto trail = std::make_shared<EventTrail>();
    scope->Bind<EventTrail>().FromInstance(trail);
    scope->Install(Unit::Installer{});
    scope->Install(Match::Installer{});
    scope->Start();

    auto factory = scope->Resolve<Unit::Factory>();
    using UnitFactoryContract = IModelFactory<ITestUnit, int>;
    // Comparing addresses shows that the contract and the concrete type lead to one object; two
    // separate bindings would each resolve, but to different factories.
    EXPECT_EQ(scope->Resolve<UnitFactoryContract>().get(), factory.get());
    auto storage = scope->Resolve<Unit::Storage>();
    EXPECT_EQ(scope->Resolve<IEntitiesStorage<ITestUnit>>().get(), storage.get());
    auto storages = scope->ResolveAll<IStorage>();
    ASSERT_EQ(storages.size(), 2u);
    // The unit kind was installed first, so its storage leads the list.
    EXPECT_EQ(storages[0].get(), static_cast<IStorage*>(storage.get()));
    EXPECT_EQ(scope->Resolve<ISingletonStorage<ITestMatch>>().get(),
              static_cast<ISingletonStorage<ITestMatch>*>(scope->Resolve<Match::Storage>().get()));
    EXPECT_FALSE(scope->HasBinding<ISingletonStorage<ITestUnit>>());

    auto unit = factory->Create(3);
    EXPECT_EQ(storage->Entities().size(), 1u);
    // The presenter writes to the very trail bound above, and a single event means that one
    // presenter was bound for the one model.
    EXPECT_EQ(trail->events, std::vector<std::string>{"bind " + std::to_string(unit->Id())});
    auto match = scope->Resolve<Match::Factory>()->Create();
    EXPECT_EQ(scope->Resolve<ISingletonStorage<ITestMatch>>()->Value(), match);

    // Ending the scope disposes the storages and with them every model and presenter.
    scope->Dispose();
    EXPECT_TRUE(unit->IsDisposing());
    EXPECT_TRUE(match->IsDisposing());
    EXPECT_EQ(trail->events.back(), "presenter disposed " + std::to_string(unit->Id()));
}
