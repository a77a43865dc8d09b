/*
 * Pins down the rules of the dependency container: when objects are made, which scope answers a
 * request, and who disposes what. The test services write their creation, initialization and
 * disposal to one shared journal, so most tests bind a few of them, drive the container and
 * compare the journal's order. Bindings and decorators come first, then Start or a first Resolve
 * makes objects, and Dispose ends the scope for good. Failures are checked by exception type or by
 * message text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "di/Container.h"
#include "di/IInitializable.h"
#include "reactive/IDisposable.h"

using Quor::DI::Container;
using Quor::DI::ContainerException;
using Quor::DI::IFactory;
using Quor::DI::IInitializable;
using Quor::DI::IInstaller;
using Quor::Reactive::IDisposable;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records what happens to the test services, in order.
using Journal = std::vector<std::string>;

class IPausable {
public:
    virtual ~IPausable() = default;
    virtual std::string Label() const = 0;
};

// Disposal is journalled in Dispose and not in a destructor, so an entry proves that the container
// made the call, not merely that the last reference went away.
class Service : public IPausable, public IDisposable {
public:
    Service(std::shared_ptr<Journal> journal, std::string label)
        : journal_(std::move(journal)), label_(std::move(label)) {
        journal_->push_back("create " + label_);
    }
    std::string Label() const override { return label_; }
    void Dispose() override { journal_->push_back("dispose " + label_); }

protected:
    std::shared_ptr<Journal> journal_;

private:
    std::string label_;
};

// The subclasses add no behaviour; they exist so that the container sees separate types to bind.
class Logger final : public Service {
    using Service::Service;
};
class Dispatcher final : public Service {
    using Service::Service;
};
class UpdateManager final : public Service {
    using Service::Service;
};

class Starter final : public Service, public IInitializable {
public:
    using Service::Service;
    void Initialize() override { journal_->push_back("initialize " + Label()); }
};

template <class T>
auto Make(const std::shared_ptr<Journal>& journal, const std::string& label) {
    // The captures are copies, because the container calls the lambda long after Make has
    // returned. The container argument is ignored, as these services need nothing from it.
    return [journal, label](Container&) { return std::make_shared<T>(journal, label); };
}

class ContainerTest : public testing::Test {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Declared after the journal, so the root is destroyed first and its services can still write
    // while it goes.
    std::shared_ptr<Container> root = Container::CreateRoot("Bootstrap");
};

std::vector<std::string> Labels(const std::vector<std::shared_ptr<IPausable>>& all) {
    std::vector<std::string> labels;
    for (const auto& p : all) {
        labels.push_back(p->Label());
    }
    return labels;
}

TEST_F(ContainerTest, SingleIsSharedByEveryContractAndListedAtItsBindingPosition) {
    root->Bind<Dispatcher>().AsSingle(Make<Dispatcher>(journal, "dispatcher")).As<IPausable>();
    root->BindInterfaces<UpdateManager>()
        .AsSingle(Make<UpdateManager>(journal, "update"))
        .As<IPausable>()
        .As<IDisposable>();
    root->Bind<Logger>().AsSingle(Make<Logger>(journal, "late")).As<IPausable>();
    EXPECT_TRUE(journal->empty()) << "singles are made on first request";

    // The list follows the order of the Bind calls: "update" stays between the two others although
    // it was bound through its interfaces alone.
    auto pausables = root->ResolveAll<IPausable>();
    EXPECT_THAT(Labels(pausables), ElementsAre("dispatcher", "update", "late"));
    EXPECT_EQ(pausables[0], root->Resolve<Dispatcher>());
    // One object has different addresses for its IPausable and IDisposable bases, so the pointer
    // is cast across before comparing.
    EXPECT_EQ(pausables[1].get(), dynamic_cast<IPausable*>(root->ResolveAll<IDisposable>()[0].get()));
    EXPECT_EQ(root->ResolveAll<IPausable>(), pausables);
    // Three creations after all the requests above: every contract of a single leads to the same
    // object.
    EXPECT_THAT(*journal, ElementsAre("create dispatcher", "create update", "create late"));

    EXPECT_FALSE(root->HasBinding<UpdateManager>()) << "BindInterfaces leaves the own class unbound";
    // TryResolve answers null for a missing binding, where Resolve would throw.
    EXPECT_EQ(root->TryResolve<UpdateManager>(), nullptr);
    EXPECT_TRUE(root->HasBinding<IPausable>());
}

TEST_F(ContainerTest, ChildSeesItsParentButNotTheOtherWayRound) {
    root->Bind<Logger>().AsSingle(Make<Logger>(journal, "root logger")).As<IPausable>();
    // Dispatcher is bound in the child only. If the lambda were given the child that asked,
    // TryResolve would find it and the text would be "saw child".
    root->Bind<std::string>().AsSingle([](Container& c) {
        // A parent's lambda resolves in the parent, never in the child that asked.
        return std::make_shared<std::string>(c.TryResolve<Dispatcher>() ? "saw child" : "own scope only");
    });
    auto game = root->CreateChild("GameScene");
    game->Bind<Dispatcher>().AsSingle(Make<Dispatcher>(journal, "game dispatcher")).As<IPausable>();
    game->Bind<Logger>().AsSingle(Make<Logger>(journal, "game logger"));

    EXPECT_EQ(game->Resolve<Logger>()->Label(), "game logger") << "the nearest scope wins";
    EXPECT_EQ(*game->Resolve<std::string>(), "own scope only");
    // ResolveAll joins the scopes, parent first, instead of letting the nearest win. The child's
    // own logger is absent because it was not bound as IPausable.
    EXPECT_THAT(Labels(game->ResolveAll<IPausable>()), ElementsAre("root logger", "game dispatcher"));
    EXPECT_FALSE(root->HasBinding<Dispatcher>());
    EXPECT_EQ(root->TryResolve<Dispatcher>(), nullptr);
    EXPECT_THAT(Labels(root->ResolveAll<IPausable>()), ElementsAre("root logger"));
    EXPECT_EQ(game->Path(), "Bootstrap/GameScene");
}

// The journal shows two passes: all NonLazy singles are made in binding order, and only then does
// Initialize run, so "create update" comes before "initialize starter". The logger is lazy and
// nobody asks for it, so it never appears.
TEST_F(ContainerTest, StartCreatesEagerBindingsInOrderThenInitializes) {
    struct Installer final : IInstaller {
        std::shared_ptr<Journal> journal;
        void InstallBindings(Container& c) override {
            c.Bind<Starter>().AsSingle(Make<Starter>(journal, "starter")).As<IInitializable>().NonLazy();
            c.Bind<UpdateManager>().AsSingle(Make<UpdateManager>(journal, "update")).NonLazy();
        }
    };
    root->Bind<Logger>().AsSingle(Make<Logger>(journal, "logger"));
    root->Bind<Dispatcher>().AsSingle(Make<Dispatcher>(journal, "dispatcher")).NonLazy();
    Installer installer;
    installer.journal = journal;
    // Install binds at this point in the sequence, which puts the installer's services after the
    // dispatcher.
    root->Install(installer);
    root->Start();

    EXPECT_THAT(*journal,
                ElementsAre("create dispatcher", "create starter", "create update", "initialize starter"));
    EXPECT_TRUE(root->IsStarted());
    EXPECT_THROW(root->Bind<int>(), ContainerException) << "bindings are fixed once started";
    EXPECT_THROW(root->Start(), ContainerException);

    // A child's start initializes its own bindings only.
    auto child = root->CreateChild("Menu");
    // The child can see the root's IInitializable, so the count would be 2 if its start also took
    // in inherited bindings.
    child->Start();
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "initialize starter"), 1);
}

// Mixes values known only at the call (level, target) with a service that the container supplies.
struct Rocket {
    int level;
    std::string target;
    std::shared_ptr<Logger> logger;
};

TEST_F(ContainerTest, FactoryBuildsANewObjectFromRuntimeArgumentsOnEachCall) {
    root->Bind<Logger>().AsSingle(Make<Logger>(journal, "logger"));
    root->BindFactory<Rocket, int, const std::string&>(
        [](Container& c, int level, const std::string& target) {
            return std::make_shared<Rocket>(Rocket{level, target, c.Resolve<Logger>()});
        });
    // The factory is requested under the product type followed by exactly the argument types given
    // to BindFactory.
    auto factory = root->Resolve<IFactory<Rocket, int, const std::string&>>();
    auto first = factory->Create(2, "north");
    auto second = factory->Create(3, "south");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->level, 2);
    EXPECT_EQ(second->target, "south");
    EXPECT_EQ(first->logger, root->Resolve<Logger>());
    // The factory itself is shared; only its products are new on each call.
    EXPECT_EQ(factory, (root->Resolve<IFactory<Rocket, int, const std::string&>>()));

    root->Dispose();
    // Holding the factory does not keep its scope usable: Create throws once the scope is
    // disposed.
    EXPECT_THROW(factory->Create(1, "east"), ContainerException);
}

class Sentinel final : public IPausable, public IDisposable {
public:
    Sentinel(std::shared_ptr<IPausable> inner, std::shared_ptr<Journal> journal, std::string tag)
        : inner_(std::move(inner)), journal_(std::move(journal)), tag_(std::move(tag)) {}
    std::string Label() const override { return tag_ + "(" + inner_->Label() + ")"; }
    // Does not pass the call on to the wrapped object. The container disposes every layer itself,
    // so forwarding would journal the inner ones twice.
    void Dispose() override { journal_->push_back("dispose " + tag_); }

private:
    std::shared_ptr<IPausable> inner_;
    std::shared_ptr<Journal> journal_;
    std::string tag_;
};

// The first decorator declared sits innermost: "retry" wraps the mail logger, then "guard" wraps
// that, giving guard(retry(mail)). Declaring "retry" before the binding exists makes no
// difference.
TEST_F(ContainerTest, DecoratorsWrapTheContractInDeclarationOrder) {
    auto decorate = [this](std::string tag) {
        return [this, tag](Container&, std::shared_ptr<IPausable> inner) {
            return std::make_shared<Sentinel>(std::move(inner), journal, tag);
        };
    };
    root->Decorate<IPausable>(decorate("retry"));
    root->Bind<Logger>().AsSingle(Make<Logger>(journal, "mail")).As<IPausable>();
    root->Decorate<IPausable>(decorate("guard"));

    auto decorated = root->Resolve<IPausable>();
    EXPECT_EQ(decorated->Label(), "guard(retry(mail))");
    EXPECT_EQ(root->Resolve<IPausable>(), decorated) << "a single is decorated once";
    EXPECT_EQ(root->ResolveAll<IPausable>()[0], decorated);
    EXPECT_EQ(root->Resolve<Logger>()->Label(), "mail") << "the own class stays undecorated";
    // The contract has been resolved by now, so another layer is refused; callers already hold the
    // finished chain.
    EXPECT_THROW(root->Decorate<IPausable>(decorate("late")), ContainerException);

    journal->clear();
    root->Dispose();
    // From the outside in, so no wrapper outlives the object it relies on.
    EXPECT_THAT(*journal, ElementsAre("dispose guard", "dispose retry", "dispose mail"));
}

// Stands for a service whose cleanup fails; the others must still be disposed.
struct Faulty final : IDisposable {
    void Dispose() override { throw std::runtime_error("socket gone"); }
};

TEST_F(ContainerTest, DisposesInReverseBindingOrderOncePerInstanceChildFirst) {
    Quorvel::Testing::CapturingLog log;
    root->Bind<Logger>().AsSingle(Make<Logger>(journal, "logger")).As<IPausable>().As<IDisposable>();
    // A ready-made object is disposed with the scope as well, although the container did not
    // create it.
    root->Bind<Dispatcher>().FromInstance(std::make_shared<Dispatcher>(journal, "given"));
    root->Bind<UpdateManager>().AsSingle(Make<UpdateManager>(journal, "never made"));
    // A second binding that hands out the same logger. It must not lead to a second disposal.
    root->Bind<IPausable>().AsSingle([](Container& c) { return c.Resolve<Logger>(); });
    root->Bind<Service>().AsTransient(Make<Service>(journal, "transient"));

    root->Bind<Faulty>().AsSingle([](Container&) { return std::make_shared<Faulty>(); });

    auto game = root->CreateChild("GameScene");
    game->Bind<Starter>().AsSingle(Make<Starter>(journal, "match service"));
    // The child's binding returns an object that the root owns, so disposing the child must leave
    // it alone.
    game->Bind<Logger>().AsSingle([](Container& c) { return c.Parent()->Resolve<Logger>(); });

    root->Resolve<Logger>();
    (void)root->ResolveAll<IPausable>();
    EXPECT_NE(root->Resolve<Service>(), root->Resolve<Service>()) << "a transient is made per request";
    (void)root->Resolve<Faulty>();
    game->Resolve<Starter>();
    EXPECT_EQ(game->Resolve<Logger>(), root->Resolve<Logger>());
    // Drops the creation entries, so that the comparison below sees disposals only.
    journal->clear();

    root->Dispose();
    // The child goes first. In the root, Faulty is bound last and throws first, which is logged,
    // and the rest still follow. The logger comes after "given", at the place of its own binding,
    // although a later binding returned it too. "never made" was not requested, so there is
    // nothing to dispose.
    EXPECT_THAT(*journal, ElementsAre("dispose match service", "dispose given", "dispose logger"))
        << "the child leaves the root's logger to the root; transients belong to their caller";
    EXPECT_TRUE(
        log.Contains("Disposing '(anonymous namespace)::Faulty' in scope 'Bootstrap' failed: socket gone"))
        << testing::PrintToString(log.Messages());
    EXPECT_TRUE(game->IsDisposed());
    EXPECT_THROW(root->Resolve<Logger>(), ContainerException);
    EXPECT_THROW(game->Resolve<Starter>(), ContainerException);
    root->Dispose();
    EXPECT_EQ(journal->size(), 3U) << "a second Dispose does nothing";
}

TEST_F(ContainerTest, DestroyingAScopeDisposesIt) {
    {
        // The block ends the only reference to the scope; no Dispose is called by hand.
        auto scope = Container::CreateRoot("Menu");
        scope->Bind<Logger>().AsSingle(Make<Logger>(journal, "logger")).NonLazy();
        scope->Start();
    }
    EXPECT_THAT(*journal, ElementsAre("create logger", "dispose logger"));
}

struct NeedsMissing {};
struct Cyclic1;
struct Cyclic2 {
    std::shared_ptr<Cyclic1> other;
};
struct Cyclic1 {
    std::shared_ptr<Cyclic2> other;
};

TEST_F(ContainerTest, ErrorsNameTheTypesAndTheConstructionChain) {
    root->Bind<NeedsMissing>().AsSingle([](Container& c) {
        // Throws because IPausable has no binding, while NeedsMissing is still being built; the
        // message therefore names both.
        c.Resolve<IPausable>();
        return std::make_shared<NeedsMissing>();
    });
    root->Bind<Cyclic1>().AsSingle(
        [](Container& c) { return std::make_shared<Cyclic1>(Cyclic1{c.Resolve<Cyclic2>()}); });
    root->Bind<Cyclic2>().AsSingle(
        [](Container& c) { return std::make_shared<Cyclic2>(Cyclic2{c.Resolve<Cyclic1>()}); });
    root->Bind<Logger>().AsSingle(Make<Logger>(journal, "one")).As<IDisposable>();
    root->Bind<Dispatcher>().AsSingle(Make<Dispatcher>(journal, "two")).As<IDisposable>();
    root->Bind<int>();

    // Turns the exception into its text. The fallback text makes a missing exception show up as a
    // readable mismatch.
    auto messageOf = [](auto&& action) {
        try {
            action();
        } catch (const ContainerException& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(messageOf([&] { root->Resolve<NeedsMissing>(); }),
              "No binding for '(anonymous namespace)::IPausable' in scope 'Bootstrap' (while constructing "
              "(anonymous namespace)::NeedsMissing)");
    EXPECT_EQ(messageOf([&] { root->Resolve<Cyclic1>(); }),
              "Dependency cycle: (anonymous namespace)::Cyclic1 -> (anonymous namespace)::Cyclic2 -> "
              "(anonymous namespace)::Cyclic1");
    // The types under construction must be forgotten when a lambda throws. Left-over entries would
    // change the message of the next attempt.
    EXPECT_EQ(messageOf([&] { root->Resolve<Cyclic1>(); }), messageOf([&] { root->Resolve<Cyclic1>(); }))
        << "a failed construction leaves nothing half-built behind";
    EXPECT_THAT(messageOf([&] { root->Resolve<IDisposable>(); }),
                HasSubstr("'Quor::Reactive::IDisposable' is bound 2 times in scope 'Bootstrap'"));
    EXPECT_THAT(messageOf([&] { root->Resolve<int>(); }),
                HasSubstr("'int' in scope 'Bootstrap' is bound without"));
    // The int binding is not NonLazy, yet Start rejects it: incomplete bindings are found at the
    // start rather than at first use.
    EXPECT_THAT(messageOf([&] { root->Start(); }), HasSubstr("'int' in scope 'Bootstrap' is bound without"));

    auto child = root->CreateChild("GameScene");
    // The logger is bound in the parent, but a decorator needs a binding in its own scope.
    // Decorate accepts this, and Start reports it.
    child->Decorate<Logger>([](Container&, std::shared_ptr<Logger> inner) { return inner; });
    EXPECT_THAT(
        messageOf([&] { child->Start(); }),
        HasSubstr("Scope 'Bootstrap/GameScene' decorates '(anonymous namespace)::Logger' but binds none"));
}

}  // namespace
