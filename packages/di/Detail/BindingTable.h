#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "reactive/IDisposable.h"

namespace Quor::DI {

class Container;

namespace Detail {

// Instances travel type-erased; the pointer inside always points at the object as the
// type it was stored under (the bound type, or one contract after an upcast).
using ErasedPtr = std::shared_ptr<void>;

// What the container needs to know of an instance it owns: the address of the whole
// object (one object reached through several contracts counts once) and, when it has
// one, its IDisposable side.
struct Identity {
    const void* address = nullptr;
    std::shared_ptr<Reactive::IDisposable> disposable;
};

using Creator = std::function<ErasedPtr(Container&)>;
using Caster = ErasedPtr (*)(const ErasedPtr&);
using Inspector = Identity (*)(const ErasedPtr&);
using Wrapper = std::function<ErasedPtr(Container&, ErasedPtr)>;

template <class T>
Identity Inspect(const ErasedPtr& erased) {
    auto typed = std::static_pointer_cast<T>(erased);
    if constexpr (std::is_polymorphic_v<T>) {
        return {dynamic_cast<const void*>(typed.get()),
                std::dynamic_pointer_cast<Reactive::IDisposable>(typed)};
    } else {
        return {typed.get(), nullptr};
    }
}

template <class T, class I>
ErasedPtr Upcast(const ErasedPtr& erased) {
    std::shared_ptr<I> contract = std::static_pointer_cast<T>(erased);
    return contract;
}

enum class Lifetime { Unset, Single, Transient, Instance };

struct ContractEntry;

struct Binding {
    std::size_t position = 0;
    std::string typeName;
    Lifetime lifetime = Lifetime::Unset;
    bool eager = false;
    bool constructing = false;
    Creator create;
    Inspector inspect = nullptr;
    ErasedPtr instance;  // the single or the given instance, once there is one
    Identity identity;
    std::vector<ContractEntry*> entries;  // the contracts it is reachable under, in As order
};

// One binding seen under one contract; singles cache the (decorated) result here.
struct ContractEntry {
    Binding* binding = nullptr;
    Caster toContract = nullptr;
    Inspector inspect = nullptr;
    bool decorating = false;
    ErasedPtr resolved;
    std::vector<Identity> layers;  // decorator objects, innermost first
};

struct Contract {
    std::string name;
    std::vector<std::unique_ptr<ContractEntry>> entries;  // in binding order
    std::vector<Wrapper> decorators;                      // innermost first
    bool resolved = false;
};

// The bindings of one scope, in binding order, and the contracts that reach them.
class BindingTable {
public:
    explicit BindingTable(const std::string& scopeName) : scopeName_(scopeName) {}

    Binding& Add(std::string typeName, Inspector inspect);
    void AddContract(Binding& binding, std::type_index contract, std::string contractName, Caster toContract,
                     Inspector inspect);
    void AddDecorator(std::type_index contract, std::string contractName, Wrapper wrap);
    void SetLifetime(Binding& binding, Lifetime lifetime);

    Contract* Find(std::type_index contract);
    const Contract* Find(std::type_index contract) const;
    const std::vector<std::unique_ptr<Binding>>& Bindings() const { return bindings_; }
    const std::unordered_map<std::type_index, Contract>& Contracts() const { return contracts_; }

    void RecordOwned(const Identity& identity);
    bool Owns(const void* address) const { return owned_.contains(address); }

    // After sealing, every change throws: bindings are fixed once the scope has started.
    void Seal() { sealed_ = true; }
    void CheckOpen(const std::string& what) const;
    // Drops every instance and binding, latest binding first.
    void Clear();

private:
    const std::string& scopeName_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<std::type_index, Contract> contracts_;
    std::unordered_set<const void*> owned_;
    bool sealed_ = false;
};

}  // namespace Detail
}  // namespace Quor::DI
