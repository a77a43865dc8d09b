#pragma once

#include <cstddef>
#include <functional>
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
#include "reactive/CompositeDisposable.h"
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
    // The nodes whose CanBeResearched is set, in table order. Asked far more often than a flag
    // changes, so the list is kept and gathered again only after a flag has changed.
    const std::vector<ResearchTreeNode*>& ResearchableNodes() const {
        if (researchableStale_) {
            GatherResearchable();
        }
        return researchable_;
    }

    std::shared_ptr<ResearchTreeNode> GetResearch(std::string_view name) const override;
    // The same node, or null, without sharing it.
    ResearchTreeNode* FindResearch(std::string_view name) const {
        const std::size_t at = IndexOf(name);
        return at < entries_.size() ? entries_[at].node : nullptr;
    }
    bool NodeExists(std::string_view name) const override;
    bool IsSuperweaponResearch(std::string_view name) const override;

    Quor::MVRP::Serialization::ByteBuffer Serialize() const;
    // Sets the flags of the first N nodes in table order; more flags than nodes fail the read.
    void Deserialize(Quor::MVRP::Serialization::ByteArrayConverter& converter);

    void Dispose() override;

private:
    // A node with its id text where the lookup gives that node for it; a later row repeating
    // an id has a size no name can have. Side by side, so a lookup by a node's own id reads
    // one entry.
    struct Entry {
        const char* id = nullptr;
        std::size_t size = std::string_view::npos;
        ResearchTreeNode* node = nullptr;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    // The index of the node the lookup gives for a name, or the node count. Callers mostly ask
    // with a node's own id text, walking the tree in table order: the node after the last one
    // found is compared first (the same characters need no comparison), then the node whose id
    // text lies at the name's address, then the names.
    std::size_t IndexOf(std::string_view name) const {
        const std::size_t next = lastFound_ + 1 < entries_.size() ? lastFound_ + 1 : 0;
        if (next < entries_.size()) {
            const Entry& entry = entries_[next];
            if (entry.size == name.size() &&
                (entry.id == name.data() || std::string_view(entry.id, entry.size) == name)) {
                lastFound_ = next;
                return next;
            }
        }
        return Lookup(name);
    }
    std::size_t Lookup(std::string_view name) const;
    void GatherResearchable() const;

    std::vector<std::shared_ptr<ResearchTreeNode>> nodes_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> lookup_;
    std::unordered_map<const char*, std::size_t> byIdText_;
    mutable std::size_t lastFound_ = 0;
    mutable std::vector<ResearchTreeNode*> researchable_;
    // Set by every change of a node's CanBeResearched; always set once the nodes are disposed,
    // as their flags then change unheard.
    mutable bool researchableStale_ = true;
    Quor::Reactive::CompositeDisposable flagWatches_;
};

}  // namespace Quorvel::Research::Data
