/*
 * Creates, shares and tears down the objects of a tree of scopes. A resolve finds the contract's
 * entry in the nearest scope that binds it, has the binding make or return its object, wraps that
 * in the contract's decorators and caches the result unless the binding is transient. Construction
 * lambdas resolve their collaborators through the same path, so guards on a stack shared by the
 * tree detect cycles. Start checks the bindings, seals the table, then creates eager objects and
 * initializes; Dispose ends the children, disposes this scope's objects and clears its table.
 */
#include "di/Container.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "di/IInitializable.h"
#include "logging/QuorLog.h"

namespace Quor::DI {

using Detail::Binding;
using Detail::Contract;
using Detail::ContractEntry;
using Detail::ErasedPtr;
using Detail::Identity;
using Detail::Lifetime;

// What is being constructed right now, outermost first, across the whole tree of scopes
// (a child's construction may run a parent's lambda).
struct Container::ResolutionStack {
    struct Frame {
        const void* key;
        std::string label;
    };
    std::vector<Frame> frames;
};

// Marks one binding (or one decorated entry) as under construction for as long as it
// lives; entering one that is already under construction is a cycle.
class Container::ConstructionGuard {
public:
    ConstructionGuard(ResolutionStack& stack, const void* key, std::string label, bool& constructing)
        : stack_(stack), constructing_(constructing) {
        // Throwing here leaves the outer guard's flag and frame in place, since no destructor runs
        // for an object whose constructor threw.
        if (constructing_) {
            // Begins at the frame being re-entered and drops what led up to it: with X, A, B on
            // the stack, entering A again reports A -> B -> A.
            auto first = std::find_if(stack_.frames.begin(), stack_.frames.end(),
                                      [key](const auto& frame) { return frame.key == key; });
            std::string chain;
            for (auto it = first; it != stack_.frames.end(); ++it) {
                chain += it->label + " -> ";
            }
            throw ContainerException(fmt::format("Dependency cycle: {}{}", chain, label));
        }
        constructing_ = true;
        stack_.frames.push_back({key, std::move(label)});
    }
    ~ConstructionGuard() {
        stack_.frames.pop_back();
        constructing_ = false;
    }
    ConstructionGuard(const ConstructionGuard&) = delete;
    ConstructionGuard& operator=(const ConstructionGuard&) = delete;

private:
    ResolutionStack& stack_;
    bool& constructing_;
};

// The table keeps a reference to name_, not a copy, so name_ has to outlive it. parent_ must stay
// declared before stack_, whose initializer reads it.
Container::Container(Passkey, std::string name, std::shared_ptr<Container> parent)
    : name_(std::move(name)),
      parent_(std::move(parent)),
      stack_(parent_ ? parent_->stack_ : std::make_shared<ResolutionStack>()),
      table_(name_) {}

Container::~Container() {
    Dispose();
}

std::shared_ptr<Container> Container::CreateRoot(std::string name) {
    return std::make_shared<Container>(Passkey{}, std::move(name), nullptr);
}

// The child holds its parent strongly and the parent holds the child weakly, so the caller must
// keep the returned pointer or the child ends at once.
std::shared_ptr<Container> Container::CreateChild(std::string name) {
    if (disposed_) {
        ThrowEnded(fmt::format("create the child scope '{}'", name));
    }
    auto child = std::make_shared<Container>(Passkey{}, std::move(name), shared_from_this());
    std::erase_if(children_, [](const auto& c) { return c.expired(); });
    children_.push_back(child);
    return child;
}

std::string Container::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Factories hold their scope weakly, because the scope's own table owns them and a strong pointer
// would form a cycle. The strong pointer returned here keeps the scope alive while the factory
// lambda runs.
std::shared_ptr<Container> Container::LockScope(const std::weak_ptr<Container>& scope,
                                                const std::string& product) {
    auto container = scope.lock();
    if (!container || container->disposed_) {
        throw ContainerException(fmt::format("The factory of '{}' was used after its scope ended", product));
    }
    return container;
}

ErasedPtr Container::ResolveOne(std::type_index contract, NameOf name, bool required) {
    if (disposed_) {
        ThrowEnded(fmt::format("resolve '{}'", name()));
    }
    for (Container* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        Contract* found = scope->table_.Find(contract);
        // A contract without entries comes from a decorator declared with no binding; it must not
        // hide an ancestor's binding.
        if (found == nullptr || found->entries.empty()) {
            continue;
        }
        if (found->entries.size() > 1) {
            throw ContainerException(
                fmt::format("'{}' is bound {} times in scope '{}'; resolve it as a list{}", found->name,
                            found->entries.size(), scope->Path(), WhileConstructing()));
        }
        // Resolves in the scope that owns the binding, so its lambda receives that scope and
        // cannot reach bindings of the child that asked.
        return scope->ResolveEntry(*found, *found->entries.front());
    }
    // Only a missing binding gives null for TryResolve; an ambiguous one has already thrown above.
    if (!required) {
        return nullptr;
    }
    throw ContainerException(
        fmt::format("No binding for '{}' in scope '{}'{}", name(), Path(), WhileConstructing()));
}

std::vector<ErasedPtr> Container::ResolveMany(std::type_index contract, NameOf name, bool withAncestors) {
    if (disposed_) {
        ThrowEnded(fmt::format("resolve all '{}'", name()));
    }
    std::vector<Container*> scopes;
    for (Container* scope = this; scope != nullptr; scope = withAncestors ? scope->parent_.get() : nullptr) {
        scopes.push_back(scope);
    }
    std::vector<ErasedPtr> all;
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        Contract* found = (*it)->table_.Find(contract);
        if (found == nullptr) {
            continue;
        }
        // Before Start a construction lambda may bind more under this contract and reallocate
        // found->entries, so the loop runs over a copy of the pointers. The entries themselves do
        // not move.
        std::vector<ContractEntry*> entries;
        for (const auto& entry : found->entries) {
            entries.push_back(entry.get());
        }
        for (ContractEntry* entry : entries) {
            all.push_back((*it)->ResolveEntry(*found, *entry));
        }
    }
    return all;
}

ErasedPtr Container::ResolveEntry(Contract& contract, ContractEntry& entry) {
    // Set before anything is built: from here AddDecorator throws for this contract, which also
    // keeps the decorators from changing while they are looped over below.
    contract.resolved = true;
    const bool cached = entry.binding->lifetime != Lifetime::Transient;
    if (cached && entry.resolved) {
        return entry.resolved;
    }
    // Caching and decoration are per contract: a single bound as A and B is created once, but A's
    // decorators do not show through B.
    ErasedPtr value = entry.toContract(Produce(*entry.binding));
    if (!contract.decorators.empty()) {
        // Catches a decorator that resolves the very entry it is wrapping. Produce has finished by
        // now, so the binding's own flag would not reveal that cycle.
        ConstructionGuard guard(*stack_, &entry, "decorated " + contract.name, entry.decorating);
        std::vector<Identity> layers;
        for (auto& wrap : contract.decorators) {
            value = wrap(*this, std::move(value));
            if (!value) {
                throw ContainerException(
                    fmt::format("A decorator of '{}' in scope '{}' gave no object", contract.name, Path()));
            }
            layers.push_back(entry.inspect(value));
        }
        // Layers around a transient are not recorded, as the caller owns them along with the
        // object.
        if (cached) {
            for (const auto& layer : layers) {
                table_.RecordOwned(layer);
            }
            entry.layers = std::move(layers);
        }
    }
    // Stored only after the whole chain succeeded, so a decorator that throws leaves the entry
    // uncached and the next resolve wraps again.
    if (cached) {
        entry.resolved = value;
    }
    return value;
}

ErasedPtr Container::Produce(Binding& binding) {
    switch (binding.lifetime) {
        case Lifetime::Unset:
            throw ContainerException(
                fmt::format("'{}' in scope '{}' is bound without AsSingle, AsTransient or FromInstance",
                            binding.typeName, Path()));
        case Lifetime::Instance:
            return binding.instance;
        case Lifetime::Single:
            if (binding.instance) {
                return binding.instance;
            }
            break;
        case Lifetime::Transient:
            break;
    }
    // Entered only when something must be built, so asking again for a finished single is not
    // mistaken for a cycle.
    ConstructionGuard guard(*stack_, &binding, binding.typeName, binding.constructing);
    ErasedPtr made = binding.create(*this);
    if (!made) {
        throw ContainerException(
            fmt::format("Creating '{}' in scope '{}' gave no object", binding.typeName, Path()));
    }
    if (binding.lifetime == Lifetime::Single) {
        binding.instance = made;
        binding.identity = binding.inspect(made);
        table_.RecordOwned(binding.identity);
    }
    return made;
}

// Does not throw on an ended scope, unlike the resolving methods, and ignores contracts that have
// only decorators.
bool Container::HasContract(std::type_index contract) const {
    for (const Container* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        const Contract* found = scope->table_.Find(contract);
        if (found != nullptr && !found->entries.empty()) {
            return true;
        }
    }
    return false;
}

void Container::ThrowEnded(const std::string& what) const {
    throw ContainerException(fmt::format("Cannot {}: scope '{}' has ended", what, Path()));
}

std::string Container::WhileConstructing() const {
    if (stack_->frames.empty()) {
        return {};
    }
    std::string chain;
    for (const auto& frame : stack_->frames) {
        chain += (chain.empty() ? "" : " -> ") + frame.label;
    }
    return " (while constructing " + chain + ")";
}

// The checks come before started_ is set, so a scope that fails one stays open and can be
// corrected and started again.
void Container::Start() {
    if (disposed_) {
        ThrowEnded("start");
    }
    if (started_) {
        throw ContainerException(fmt::format("Scope '{}' has already started", Path()));
    }
    for (const auto& binding : table_.Bindings()) {
        if (binding->entries.empty()) {
            throw ContainerException(
                fmt::format("'{}' in scope '{}' is bound under no contract", binding->typeName, Path()));
        }
        if (binding->lifetime == Lifetime::Unset) {
            Produce(*binding);  // throws the message for a binding with no way to create it
        }
        if (binding->eager && binding->lifetime == Lifetime::Transient) {
            throw ContainerException(fmt::format("'{}' in scope '{}' is transient and cannot be NonLazy",
                                                 binding->typeName, Path()));
        }
    }
    for (const auto& [type, contract] : table_.Contracts()) {
        if (!contract.decorators.empty() && contract.entries.empty()) {
            throw ContainerException(
                fmt::format("Scope '{}' decorates '{}' but binds none: decorators wrap the "
                            "bindings of their own scope",
                            Path(), contract.name));
        }
    }
    // Set and sealed before any lambda runs: a lambda that binds or calls Start again throws, and
    // the bindings being looped over cannot change.
    started_ = true;
    table_.Seal();
    for (const auto& binding : table_.Bindings()) {
        if (binding->eager) {
            // Creates the bare object only; decorators run when a contract is first resolved.
            Produce(*binding);
        }
    }
    // Ancestors are left out because their own Start initializes their objects. The whole list is
    // resolved before the first Initialize call.
    std::unordered_set<const void*> initialized;
    for (auto& erased :
         ResolveMany(std::type_index(typeid(IInitializable)), &TypeName<IInitializable>, false)) {
        auto* initializable = static_cast<IInitializable*>(erased.get());
        // The cast gives the address of the complete object, so one object bound twice is
        // initialized once.
        if (initialized.insert(dynamic_cast<const void*>(initializable)).second) {
            initializable->Initialize();
        }
    }
}

void Container::Dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so a Dispose call made by an object being disposed returns at once, and resolving
    // or creating a child throws from here on.
    disposed_ = true;
    table_.Seal();
    // Newest child first, and before this scope's own objects, which the children's objects may
    // still use.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (auto child = it->lock()) {
            child->Dispose();
        }
    }
    children_.clear();
    DisposeInstances();
    table_.Clear();
}

// Covers a child that binds an object taken from a parent, for example through FromInstance.
// Children are disposed before the parent clears its table, so the parent's record is still there
// to consult.
bool Container::OwnedByAncestor(const void* address) const {
    for (const Container* scope = parent_.get(); scope != nullptr; scope = scope->parent_.get()) {
        if (scope->table_.Owns(address)) {
            return true;
        }
    }
    return false;
}

void Container::DisposeInstances() {
    struct Item {
        std::size_t position;
        const Identity* identity;
        const std::string* name;
    };
    // Latest binding first; within a binding, decorators (outermost first) before the
    // object they wrap.
    std::vector<Item> items;
    // The items point into the bindings, which stay put because the table is sealed and cleared
    // only after this method.
    const auto& bindings = table_.Bindings();
    for (auto b = bindings.rbegin(); b != bindings.rend(); ++b) {
        const Binding& binding = **b;
        for (auto e = binding.entries.rbegin(); e != binding.entries.rend(); ++e) {
            for (auto l = (*e)->layers.rbegin(); l != (*e)->layers.rend(); ++l) {
                items.push_back({binding.position, &*l, &binding.typeName});
            }
        }
        // The address is null for a single that was never created and for transients, so neither
        // is disposed here.
        if (binding.identity.address != nullptr) {
            items.push_back({binding.position, &binding.identity, &binding.typeName});
        }
    }
    // An object reached through several bindings is disposed at its earliest one.
    std::unordered_map<const void*, std::size_t> earliest;
    // If bindings 0 and 3 give the same object, its earliest position is 0, so it outlives the
    // objects of bindings 1 and 2, which may depend on it.
    for (const auto& item : items) {
        auto [it, added] = earliest.try_emplace(item.identity->address, item.position);
        if (!added) {
            it->second = std::min(it->second, item.position);
        }
    }
    std::unordered_set<const void*> disposed;
    for (const auto& item : items) {
        const void* address = item.identity->address;
        // The position test must come before the insert: otherwise the skipped item at 3 would
        // mark the object as disposed and the one at 0 would be passed over.
        if (!item.identity->disposable || earliest[address] != item.position ||
            !disposed.insert(address).second || OwnedByAncestor(address)) {
            continue;
        }
        // One failing object must not stop the rest, and nothing may escape because the destructor
        // also runs this.
        try {
            item.identity->disposable->Dispose();
        } catch (const std::exception& e) {
            Quorvel::Utilities::Logging::QuorLog::Error(
                fmt::format("Disposing '{}' in scope '{}' failed: {}", *item.name, Path(), e.what()));
        } catch (...) {
            Quorvel::Utilities::Logging::QuorLog::Error(
                fmt::format("Disposing '{}' in scope '{}' failed", *item.name, Path()));
        }
    }
}

}  // namespace Quor::DI
