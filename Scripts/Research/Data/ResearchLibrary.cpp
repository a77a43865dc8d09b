/*
 * Builds one tree of research nodes from the table and answers lookups by name. Construction runs
 * in a fixed order: make all nodes, index them, let them observe their requirements, then watch
 * their flags. Lookups go through IndexOf, which falls back to Lookup, and both report a miss as
 * the node count. Saving and loading work by position in table order. The list of researchable
 * nodes is a cache that a flag change marks as stale.
 */
#include "Research/Data/ResearchLibrary.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data-management/Generated/Tables.h"
#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Research::Data {

namespace {

using Headers = Quor::DataManagement::Generated::Tables::Research::Headers;
using Quor::DataManagement::TableStructure::IReadOnlyTable;

// A header without values reads as an empty string.
std::string FirstValue(const IReadOnlyTable& table, const std::string& id, std::string_view header) {
    const auto& values = table.ReadValues(id, header).Values();
    return values.empty() ? std::string() : std::string(values.front());
}

// A path that names no research type leaves the node on no path: it is never granted, and
// the rest of the tree still builds.
ResearchType ReadTree(const IReadOnlyTable& table, const std::string& id) {
    const std::string text = FirstValue(table, id, Headers::TREE);
    if (const auto type = Quor::QuorUtilities::DataUtilities::EnumUtils::TryParse<ResearchType>(text)) {
        return *type;
    }
    Utilities::Logging::QuorLog::Error(
        fmt::format("Research {0} has the unknown research path \"{1}\"; it belongs to no path", id, text));
    return ResearchType::None;
}

std::vector<std::string> Requirements(const IReadOnlyTable& table, const std::string& id) {
    const auto values = table.ReadValues(id, Headers::REQUIREMENT).Values();
    return std::vector<std::string>(values.begin(), values.end());
}

}  // namespace

ResearchLibrary::ResearchLibrary(const Quor::DataManagement::IDataRepositoryReader& reader) {
    const auto& table = reader.GetReadOnlyTable(Quor::DataManagement::Generated::Tables::RESEARCH);
    for (const auto& id : table.Instances()) {
        const ResearchValue value{table.ReadValues(id, Headers::OFFENSE).GetFloat(0.0f),
                                  table.ReadValues(id, Headers::DEFENSE).GetFloat(0.0f),
                                  table.ReadValues(id, Headers::PRODUCTION).GetFloat(0.0f)};
        nodes_.push_back(std::make_shared<ResearchTreeNode>(
            id, FirstValue(table, id, Headers::DESC), ReadTree(table, id),
            table.ReadValues(id, Headers::LEVEL).GetInt(0),
            table.ReadValues(id, Headers::BUTTON_ID).GetInt(0), value, Requirements(table, id)));
    }
    // Every node is known before any observes its requirements, so a requirement may name a later row.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const std::string& id = nodes_[i]->Id();
        Entry entry;
        entry.node = nodes_[i].get();
        // Only the first row with an id is indexed. For the ids A, B, A the entries have sizes 1,
        // 1 and npos, so a lookup of A gives index 0 and the third node is reached only through
        // Nodes().
        if (lookup_.emplace(id, i).second) {
            entry.id = id.data();
            entry.size = id.size();
            // The address is a usable key because each node is held by shared_ptr and cannot be
            // copied, so its id text stays where it is.
            byIdText_.emplace(id.data(), i);
        }
        entries_.push_back(entry);
    }
    // Observing looks requirements up through this library, so the index above must be complete
    // first.
    for (const auto& node : nodes_) {
        node->StartObservingDependencies(*this);
    }
    researchable_.reserve(nodes_.size());
    for (const auto& node : nodes_) {
        // The watch only marks the list as stale; gathering waits until the list is next asked
        // for, so a burst of changes costs one pass.
        flagWatches_.Add(node->CanBeResearched().Subscribe([this](bool) { researchableStale_ = true; }));
    }
}

ResearchLibrary::~ResearchLibrary() {
    Dispose();
}

// The slower path behind IndexOf. An address match alone is not enough: a view of only the first
// letters of an id starts at the same address, so the size must agree too, or the search goes on
// by text. A miss leaves lastFound_ as it was.
std::size_t ResearchLibrary::Lookup(std::string_view name) const {
    if (const auto own = byIdText_.find(name.data());
        own != byIdText_.end() && entries_[own->second].size == name.size()) {
        lastFound_ = own->second;
        return own->second;
    }
    const auto found = lookup_.find(name);
    if (found == lookup_.end()) {
        return nodes_.size();
    }
    lastFound_ = found->second;
    return found->second;
}

// Refills the list in place, so a reference from ResearchableNodes shows the new content and
// iterators into it do not survive.
void ResearchLibrary::GatherResearchable() const {
    researchable_.clear();
    for (const auto& node : nodes_) {
        if (node->CanBeResearched().Value()) {
            researchable_.push_back(node.get());
        }
    }
    // Once the watches are disposed nothing would report a change, so the list stays stale and is
    // gathered on every request.
    researchableStale_ = flagWatches_.IsDisposed();
}

std::shared_ptr<ResearchTreeNode> ResearchLibrary::GetResearch(std::string_view name) const {
    const std::size_t at = IndexOf(name);
    return at < nodes_.size() ? nodes_[at] : nullptr;
}

bool ResearchLibrary::NodeExists(std::string_view name) const {
    return IndexOf(name) < nodes_.size();
}

bool ResearchLibrary::IsSuperweaponResearch(std::string_view name) const {
    const auto node = GetResearch(name);
    return node && node->Type() == ResearchType::SuperWeapon;
}

// No ids are written, so flags are matched to nodes by row order alone. Three nodes with the
// second researched give 3, false, true, false.
Quor::MVRP::Serialization::ByteBuffer ResearchLibrary::Serialize() const {
    Quor::MVRP::Serialization::ByteBuffer out;
    Quor::MVRP::Serialization::Bytes::AppendInt(out, static_cast<std::int32_t>(nodes_.size()));
    for (const auto& node : nodes_) {
        Quor::MVRP::Serialization::Bytes::AppendBool(out, node->IsResearched().Value());
    }
    return out;
}

// A count above the node count throws before any flag is set. With a smaller count the remaining
// nodes keep their flags, and zero or less sets none.
void ResearchLibrary::Deserialize(Quor::MVRP::Serialization::ByteArrayConverter& converter) {
    const std::int32_t count = converter.ReadInt();
    if (count > 0 && static_cast<std::size_t>(count) > nodes_.size()) {
        throw std::out_of_range(
            fmt::format("{0} research flags saved for a tree of {1} researches", count, nodes_.size()));
    }
    for (std::int32_t i = 0; i < count; ++i) {
        nodes_[static_cast<std::size_t>(i)]->IsResearched().SetValue(converter.ReadBool());
    }
}

void ResearchLibrary::Dispose() {
    flagWatches_.Dispose();
    researchableStale_ = true;
    for (const auto& node : nodes_) {
        node->Dispose();
    }
}

}  // namespace Quorvel::Research::Data
