#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Research/Data/IResearchLibrary.h"
#include "Research/Data/ResearchTreeNode.h"
#include "data-management/IDataRepositoryReader.h"
#include "mvrp/Serialization/ByteArrayConverter.h"
#include "mvrp/Serialization/Bytes.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Research::Data {

// One superpower's copy of the tree of "Research", in table order, with its flags. Saved as
// the node count and one researched flag per node.
class ResearchLibrary final : public IResearchLibrary, public Quor::Reactive::IDisposable {
public:
    explicit ResearchLibrary(const Quor::DataManagement::IDataRepositoryReader& reader);
    ~ResearchLibrary() override;
    ResearchLibrary(const ResearchLibrary&) = delete;
    ResearchLibrary& operator=(const ResearchLibrary&) = delete;

    const std::vector<std::shared_ptr<ResearchTreeNode>>& Nodes() const { return nodes_; }

    std::shared_ptr<ResearchTreeNode> GetResearch(std::string_view name) const override;
    // The same node, or null, without sharing it.
    ResearchTreeNode* FindResearch(std::string_view name) const;
    bool NodeExists(std::string_view name) const override;
    bool IsSuperweaponResearch(std::string_view name) const override;

    Quor::MVRP::Serialization::ByteBuffer Serialize() const;
    // Sets the flags of the first N nodes in table order; more flags than nodes fail the read.
    void Deserialize(Quor::MVRP::Serialization::ByteArrayConverter& converter);

    void Dispose() override;

private:
    // The index of the node the lookup gives for a name, or the node count.
    std::size_t IndexOf(std::string_view name) const;

    std::vector<std::shared_ptr<ResearchTreeNode>> nodes_;
    std::map<std::string, std::size_t, std::less<>> lookup_;
    // Whether the lookup gives node i for its own id (false for a later row repeating an id).
    std::vector<bool> lookedUp_;
    // Callers mostly ask with a node's own id text, walking the tree in table order: the node
    // after the last one found is compared first, then the node whose id text lies at the
    // name's address, before the name lookup.
    mutable std::size_t lastFound_ = 0;
    std::unordered_map<const char*, std::size_t> byIdText_;
};

}  // namespace Quorvel::Research::Data
