#pragma once

#include <concepts>
#include <tuple>

// How a model kind is declared. Nothing reads these while the game runs; they shape how
// a kind's factory and storage are instantiated, and they document its interface.
namespace Quor::MVRP::Attributes {

// Cascade disposal between a model and the model one of its references holds.
enum class CascadeDirection : int {
    Downstream = 1,  // the referenced model is disposed when this model is disposed
    Upstream = 2,    // this model is disposed when the referenced model is disposed
    Both = 3,
};

constexpr bool HasFlag(CascadeDirection value, CascadeDirection flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

// A model interface that lives in a singleton storage declares
//     using Singleton = Quor::MVRP::Attributes::SingletonAttribute;
struct SingletonAttribute {};

template <class TInterface>
concept IsSingletonKind = requires {
    typename TInterface::Singleton;
}
&&std::same_as<typename TInterface::Singleton, SingletonAttribute>;

// A kind whose creation parameters end with one value of each listed type declares
//     using AdditionalParameters = Quor::MVRP::Attributes::AdditionalParametersAttribute<Data>;
template <class... TParameters>
struct AdditionalParametersAttribute {
    using Parameters = std::tuple<TParameters...>;
};

// Property markers. In C++ a kind lists its creation parameters explicitly, so these are
// tags for documenting an interface's members (`InitExplicitly` initial value comes from a
// creation parameter; `DoNotInit` the model computes or sets it itself; `PutToStub` only
// matters to a stub form of the kind, which nothing builds).
struct InitExplicitlyAttribute {};
struct DoNotInitAttribute {};
struct PutToStubAttribute {};

}  // namespace Quor::MVRP::Attributes
