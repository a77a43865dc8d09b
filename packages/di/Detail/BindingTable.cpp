/*
 * Stores one scope's bindings and the contracts that lead to them, and enforces when they may
 * change. Add creates a binding, AddContract links it to a contract through an entry that the
 * contract owns and the binding points to, and SetLifetime fixes how it is made. These changes
 * pass through CheckOpen, which throws once the table is sealed.
 */
#include "di/Detail/BindingTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "di/ContainerException.h"

namespace Quor::DI::Detail {

Binding& BindingTable::Add(std::string typeName, Inspector inspect) {
    CheckOpen(fmt::format("bind '{}'", typeName));
    auto binding = std::make_unique<Binding>();
    binding->position = bindings_.size();
    binding->typeName = std::move(typeName);
    binding->inspect = inspect;
    // Held by pointer so that the returned reference, which a builder keeps, stays valid as the
    // vector grows.
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

void BindingTable::AddContract(Binding& binding, std::type_index contract, std::string contractName,
                               Caster toContract, Inspector inspect) {
    CheckOpen(fmt::format("bind '{}' as '{}'", binding.typeName, contractName));
    Contract& entry = contracts_[contract];
    if (entry.name.empty()) {
        entry.name = std::move(contractName);
    }
    // Bind already adds the bound type itself, so a further As of that same type ends here too.
    for (const auto& existing : entry.entries) {
        if (existing->binding == &binding) {
            throw ContainerException(fmt::format("'{}' is already bound as '{}' in scope '{}'",
                                                 binding.typeName, entry.name, scopeName_));
        }
    }
    auto added = std::make_unique<ContractEntry>();
    added->binding = &binding;
    added->toContract = toContract;
    added->inspect = inspect;
    binding.entries.push_back(added.get());
    // Keep binding order even when a builder kept aside adds a contract late.
    auto at =
        std::upper_bound(entry.entries.begin(), entry.entries.end(), binding.position,
                         [](std::size_t position, const auto& e) { return position < e->binding->position; });
    // With entries of bindings 0 and 2 present, one for binding 1 goes in before 2.
    entry.entries.insert(at, std::move(added));
}

void BindingTable::AddDecorator(std::type_index contract, std::string contractName, Wrapper wrap) {
    CheckOpen(fmt::format("decorate '{}'", contractName));
    Contract& entry = contracts_[contract];
    if (entry.name.empty()) {
        entry.name = std::move(contractName);
    }
    // A cached result would lack the new wrapper, so late decorators are refused.
    if (entry.resolved) {
        throw ContainerException(fmt::format("Cannot decorate '{}' in scope '{}': it was already resolved",
                                             entry.name, scopeName_));
    }
    // The first one declared is applied first: f then g yields g(f(x)).
    entry.decorators.push_back(std::move(wrap));
}

void BindingTable::SetLifetime(Binding& binding, Lifetime lifetime) {
    CheckOpen(fmt::format("bind '{}'", binding.typeName));
    // Builders call this before storing a lambda or instance, so a second attempt throws with the
    // first intact.
    if (binding.lifetime != Lifetime::Unset) {
        throw ContainerException(
            fmt::format("'{}' in scope '{}' already has a way to be created", binding.typeName, scopeName_));
    }
    binding.lifetime = lifetime;
}

// Map elements keep their address when others are added, so the result stays usable while a lambda
// binds more, until Clear.
Contract* BindingTable::Find(std::type_index contract) {
    auto it = contracts_.find(contract);
    return it == contracts_.end() ? nullptr : &it->second;
}

const Contract* BindingTable::Find(std::type_index contract) const {
    auto it = contracts_.find(contract);
    return it == contracts_.end() ? nullptr : &it->second;
}

void BindingTable::RecordOwned(const Identity& identity) {
    if (identity.address != nullptr) {
        owned_.insert(identity.address);
    }
}

void BindingTable::CheckOpen(const std::string& what) const {
    if (sealed_) {
        throw ContainerException(
            fmt::format("Cannot {} in scope '{}': the scope has started or ended", what, scopeName_));
    }
}

void BindingTable::Clear() {
    // Pops one by one because the vector's own clear promises no order of destruction. Cached
    // results and identities also hold strong pointers, so they are released along with the
    // instance.
    while (!bindings_.empty()) {
        Binding& last = *bindings_.back();
        for (auto it = last.entries.rbegin(); it != last.entries.rend(); ++it) {
            (*it)->resolved.reset();
            (*it)->layers.clear();
        }
        last.identity = {};
        last.instance.reset();
        bindings_.pop_back();
    }
    // Must follow the loop, which reaches the entries owned here through the bindings' plain
    // pointers.
    contracts_.clear();
    owned_.clear();
}

}  // namespace Quor::DI::Detail
