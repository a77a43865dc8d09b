#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "di/BindingBuilder.h"
#include "di/ContainerException.h"
#include "di/Detail/BindingTable.h"
#include "di/Factory.h"
#include "di/IFactory.h"
#include "di/IInstaller.h"
#include "di/TypeName.h"

namespace Quor::DI {

// The composition container: one per scope (the application root, a scene), each scope
// a child of the one that outlives it. Services are bound with explicit construction
// lambdas that resolve their collaborators from the container they are given.
//
// - A scope sees its own bindings and its ancestors'; an ancestor never sees a child's.
//   Resolve<T> takes the nearest scope that binds T; ResolveAll<T> lists the ancestors'
//   bindings first (root first), then this scope's, each scope in binding order.
// - Bindings are made before Start(); Start creates the eager (NonLazy) bindings in
//   binding order, then calls every IInitializable bound in this scope, in binding order.
// - Dispose() (also run by the destructor) ends the scope: child scopes first, then every
//   instance this scope created or was given that implements Reactive::IDisposable, in
//   reverse binding order, each object once however many contracts reach it. Objects that
//   an ancestor owns are left to the ancestor. Resolving afterwards throws.
// - Main thread only: nothing here is locked.
//
//   auto root = Container::CreateRoot("Bootstrap");
//   root->Bind<UpdateManager>()
//       .AsSingle([](Container& c) { return std::make_shared<UpdateManager>(c.Resolve<ITimeManager>()); })
//       .As<ILoopManager>().As<IPausable>().As<Reactive::IDisposable>()
//       .NonLazy();
//   root->BindFactory<CityModel, int, CityParams>([](Container& c, int id, CityParams p) { ... });
//   root->Install(NationsInstaller{});
//   root->Start();
class Container : public std::enable_shared_from_this<Container> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    Container(Passkey, std::string name, std::shared_ptr<Container> parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    static std::shared_ptr<Container> CreateRoot(std::string name);
    std::shared_ptr<Container> CreateChild(std::string name);

    const std::string& Name() const { return name_; }
    // The scope names from the root down to this one ("Bootstrap/GameScene").
    std::string Path() const;
    const std::shared_ptr<Container>& Parent() const { return parent_; }

    // Binds T under its own type; add interfaces with .As<I>().
    template <class T>
    BindingBuilder<T> Bind() {
        BindingBuilder<T> builder(table_, table_.Add(TypeName<T>(), &Detail::Inspect<T>));
        builder.template As<T>();
        return builder;
    }

    // Binds T only under the contracts named with .As<I>(), not under its own type.
    template <class T>
    BindingBuilder<T> BindInterfaces() {
        return BindingBuilder<T>(table_, table_.Add(TypeName<T>(), &Detail::Inspect<T>));
    }

    // Binds IFactory<T, Args...> (single): each Create(args...) runs
    // `create(Container&, Args...)` with this scope and returns its new object.
    template <class T, class... Args, class F>
    void BindFactory(F create) {
        static_assert(
            std::is_convertible_v<std::invoke_result_t<F&, Container&, Args...>, std::shared_ptr<T>>,
            "the factory lambda must return a shared_ptr to the product type");
        std::function<std::shared_ptr<T>(Args...)> make =
            [scope = weak_from_this(),
             create = std::move(create)](Args... args) mutable -> std::shared_ptr<T> {
            std::shared_ptr<Container> container = LockScope(scope, TypeName<T>());
            return create(*container, std::forward<Args>(args)...);
        };
        BindInterfaces<Factory<T, Args...>>()
            .AsSingle(
                [make = std::move(make)](Container&) { return std::make_shared<Factory<T, Args...>>(make); })
            .template As<IFactory<T, Args...>>();
    }

    // Wraps every binding of T in this scope: Resolve<T> and ResolveAll<T> give
    // `decorate(Container&, inner)`. Several decorators nest in the order declared.
    template <class T, class F>
    void Decorate(F decorate) {
        static_assert(std::is_convertible_v<std::invoke_result_t<F&, Container&, std::shared_ptr<T>>,
                                            std::shared_ptr<T>>,
                      "the decorator must return a shared_ptr to the decorated type");
        table_.AddDecorator(std::type_index(typeid(T)), TypeName<T>(),
                            [decorate = std::move(decorate)](
                                Container& c, Detail::ErasedPtr inner) mutable -> Detail::ErasedPtr {
                                std::shared_ptr<T> decorated =
                                    decorate(c, std::static_pointer_cast<T>(inner));
                                return decorated;
                            });
    }

    void Install(IInstaller& installer) { installer.InstallBindings(*this); }
    void Install(IInstaller&& installer) { installer.InstallBindings(*this); }

    // The one binding of T; throws ContainerException naming T when there is none or
    // when the nearest scope that binds T binds it more than once.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveOne(std::type_index(typeid(T)), &TypeName<T>, true));
    }
    // As Resolve, but nullptr when nothing binds T.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveOne(std::type_index(typeid(T)), &TypeName<T>, false));
    }
    // Every binding of T: ancestors' first, then this scope's, in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (auto& erased : ResolveMany(std::type_index(typeid(T)), &TypeName<T>, true)) {
            all.push_back(std::static_pointer_cast<T>(erased));
        }
        return all;
    }
    template <class T>
    bool HasBinding() const {
        return HasContract(std::type_index(typeid(T)));
    }

    void Start();
    bool IsStarted() const { return started_; }
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    using NameOf = std::string (*)();
    struct ResolutionStack;
    class ConstructionGuard;

    static std::shared_ptr<Container> LockScope(const std::weak_ptr<Container>& scope,
                                                const std::string& product);

    Detail::ErasedPtr ResolveOne(std::type_index contract, NameOf name, bool required);
    std::vector<Detail::ErasedPtr> ResolveMany(std::type_index contract, NameOf name, bool withAncestors);
    Detail::ErasedPtr ResolveEntry(Detail::Contract& contract, Detail::ContractEntry& entry);
    Detail::ErasedPtr Produce(Detail::Binding& binding);
    bool HasContract(std::type_index contract) const;
    [[noreturn]] void ThrowEnded(const std::string& what) const;
    std::string WhileConstructing() const;
    bool OwnedByAncestor(const void* address) const;
    void DisposeInstances();

    std::string name_;
    std::shared_ptr<Container> parent_;
    std::vector<std::weak_ptr<Container>> children_;
    std::shared_ptr<ResolutionStack> stack_;  // shared by the whole tree of scopes
    Detail::BindingTable table_;
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace Quor::DI
