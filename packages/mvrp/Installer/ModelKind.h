#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Model/ModelFactory.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "mvrp/Serialization/SerializableModelFactory.h"
#include "mvrp/Serialization/SerializedEntitiesStorage.h"
#include "mvrp/Storage/EntitiesStorage.h"
#include "mvrp/Storage/SingletonEntityStorage.h"
#include "reactive/IDisposable.h"

namespace Quor::MVRP::Installer {

namespace Stores = ::Quor::MVRP::Storage;

// What a model kind is made of. A feature declares its kind once:
//
//     struct CityKind : ModelKindDefinition<ICity, CityModel, CityReactivePresenter, int> {};
//     namespace Quorvel::Cities::Generated {
//         using CityFactory = ModelKind<CityKind>::Factory;
//         using CityStorage = ModelKind<CityKind>::Storage;
//         using CityReactivePresenterFactory = ModelKind<CityKind>::PresenterFactory;
//         using CityInstallerBase = ModelKind<CityKind>::Installer;
//     }
//
// A definition may also provide
//     static std::shared_ptr<TConcrete> MakeModel(DI::Container&, int id, TParams...);
//     static std::shared_ptr<TPresenter> MakePresenter(DI::Container&, const std::shared_ptr<TConcrete>&);
// when the model or presenter needs services; otherwise they are built from the id and
// the creation parameters (and the model) alone. The storage is a singleton storage when
// the interface declares `using Singleton = SingletonAttribute;`.
//
// A kind is saved exactly when its interface derives from ISerializableModel: it then gets
// a serializable factory and a serialized storage, bound also as ISerializableModelFactory,
// ISerializedEntitiesStorage<TInterface> and ISerializedStorage.
template <class TInterface, class TConcrete, class TPresenter, class... TParams>
struct ModelKindDefinition {
    using Interface = TInterface;
    using Concrete = TConcrete;
    using Presenter = TPresenter;
    static constexpr bool Singleton = Attributes::IsSingletonKind<TInterface>;
    static constexpr bool Saved = std::is_base_of_v<Serialization::ISerializableModel, TInterface>;
    using Factory =
        std::conditional_t<Saved, Serialization::SerializableModelFactory<TInterface, TConcrete, TParams...>,
                           Model::ModelFactory<TInterface, TConcrete, TParams...>>;
    using FactoryContract = Model::IModelFactory<TInterface, TParams...>;
};

namespace detail {

// The standard factory a kind's factory class derives from.
template <class TInterface, class TConcrete, class... TParams>
Model::ModelFactory<TInterface, TConcrete, TParams...>* StandardFactoryOf(
    Model::ModelFactory<TInterface, TConcrete, TParams...>*);

// A kind may name a factory class of its own (`using Factory = ...;` in its definition)
// that derives from the standard one and keeps its constructors; it is built the same way.
template <class Def, class Factory>
struct FactoryBuilder
    : FactoryBuilder<Def,
                     std::remove_pointer_t<decltype(StandardFactoryOf(static_cast<Factory*>(nullptr)))>> {};

template <class Def, class TInterface, class TConcrete, class... TParams>
struct FactoryBuilder<Def, Model::ModelFactory<TInterface, TConcrete, TParams...>> {
    static typename Model::ModelFactory<TInterface, TConcrete, TParams...>::Builder Make(
        DI::Container& container) {
        if constexpr (requires(DI::Container & c, int id, TParams... p) { Def::MakeModel(c, id, p...); }) {
            std::weak_ptr<DI::Container> scope = container.weak_from_this();
            return [scope](int id, TParams... params) {
                auto c = scope.lock();
                if (!c) {
                    throw DI::ContainerException("A model factory outlived its container");
                }
                return Def::MakeModel(*c, id, std::forward<TParams>(params)...);
            };
        } else {
            return Model::ModelFactory<TInterface, TConcrete, TParams...>::PlainBuilder();
        }
    }
};

template <class Def, class TInterface, class TConcrete, class... TParams>
struct FactoryBuilder<Def, Serialization::SerializableModelFactory<TInterface, TConcrete, TParams...>>
    : FactoryBuilder<Def, Model::ModelFactory<TInterface, TConcrete, TParams...>> {};

}  // namespace detail

// The mechanical classes of one model kind and the installer that binds them.
template <class Def>
struct ModelKind {
    using Interface = typename Def::Interface;
    using Concrete = typename Def::Concrete;
    using PresenterType = typename Def::Presenter;
    using Factory = typename Def::Factory;
    using PresenterFactory = Presenter::ReactivePresenterFactory<Concrete, PresenterType>;
    using Storage = std::conditional_t<
        Def::Saved,
        std::conditional_t<
            Def::Singleton,
            Serialization::SerializedSingletonEntityStorage<Interface, Concrete, PresenterType>,
            Serialization::SerializedEntitiesStorage<Interface, Concrete, PresenterType>>,
        std::conditional_t<Def::Singleton, Stores::SingletonEntityStorage<Interface, Concrete, PresenterType>,
                           Stores::EntitiesStorage<Interface, Concrete, PresenterType>>>;

    // Binds, in this order: the factory (its class and its creation contract, one
    // instance), the presenter factory, and the storage under its class and every
    // contract it implements (one instance, disposed with the scope).
    class Installer : public DI::IInstaller {
    public:
        void InstallBindings(DI::Container& container) override;
    };
};

// Not inline, so that a kind's header can declare
//     QUOR_EXTERN_KIND_INSTALLER(CityKind);
// and one .cpp of its feature instantiate it with
//     template class Quor::MVRP::Installer::ModelKind<CityKind>::Installer;
// the bindings are then compiled once, not in every file that installs the kind.
template <class Def>
void ModelKind<Def>::Installer::InstallBindings(DI::Container& container) {
    auto factory = container.template Bind<Factory>().AsSingle([](DI::Container& c) {
        return std::make_shared<Factory>(c.Resolve<Stores::IEntitiesStorage<Interface>>(),
                                         detail::FactoryBuilder<Def, Factory>::Make(c));
    });
    factory.template As<typename Def::FactoryContract>();
    if constexpr (Def::Saved) {
        factory.template As<Serialization::ISerializableModelFactory>();
    }

    container.template Bind<PresenterFactory>().AsSingle([](DI::Container& c) {
        if constexpr (requires(DI::Container & d, const std::shared_ptr<Concrete>& m) {
                          Def::MakePresenter(d, m);
                      }) {
            std::weak_ptr<DI::Container> scope = c.weak_from_this();
            return std::make_shared<PresenterFactory>([scope](const std::shared_ptr<Concrete>& model) {
                auto s = scope.lock();
                if (!s) {
                    throw DI::ContainerException("A presenter factory outlived its container");
                }
                return Def::MakePresenter(*s, model);
            });
        } else {
            return std::make_shared<PresenterFactory>();
        }
    });

    auto storage = container.template Bind<Storage>().AsSingle(
        [](DI::Container& c) { return std::make_shared<Storage>(c.Resolve<PresenterFactory>()); });
    storage.template As<Stores::IEntitiesStorage<Interface>>()
        .template As<Stores::IStorage>()
        .template As<Reactive::IDisposable>();
    if constexpr (Def::Singleton) {
        storage.template As<Stores::ISingletonStorage<Interface>>();
    }
    if constexpr (Def::Saved) {
        storage.template As<Serialization::ISerializedEntitiesStorage<Interface>>()
            .template As<Serialization::ISerializedStorage>();
    }
}

}  // namespace Quor::MVRP::Installer

// clang 14 emits no vtable for an explicit instantiation that follows an extern declaration of
// it, so under clang every file compiles the installer it uses.
#if defined(__clang__)
#define QUOR_EXTERN_KIND_INSTALLER(...) static_assert(true)
#else
#define QUOR_EXTERN_KIND_INSTALLER(...) \
    extern template class Quor::MVRP::Installer::ModelKind<__VA_ARGS__>::Installer
#endif
