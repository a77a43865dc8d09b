#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Bots/Perception/INationValuePerception.h"

namespace Quorvel::Bots {

// Graph id -> the perception of that tile, iterated in the order the ids were first added.
class PerceptionMap {
public:
    using Value = std::shared_ptr<Perception::INationValuePerception>;
    using Entry = std::pair<int, Value>;

    std::size_t Count() const { return entries_.size(); }
    bool Contains(int graphId) const { return index_.count(graphId) != 0; }
    // Null when absent.
    const Value* Find(int graphId) const {
        const auto found = index_.find(graphId);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    // std::out_of_range when absent.
    const Value& At(int graphId) const {
        if (const auto* perception = Find(graphId)) {
            return *perception;
        }
        throw std::out_of_range("No perception of country " + std::to_string(graphId));
    }
    // Adds the perception unless the id is there already; true when it was added.
    bool TryAdd(int graphId, Value perception) {
        if (Contains(graphId)) {
            return false;
        }
        index_.emplace(graphId, entries_.size());
        entries_.emplace_back(graphId, std::move(perception));
        return true;
    }
    // Adds or replaces, keeping the id's first place.
    void Set(int graphId, Value perception) {
        const auto found = index_.find(graphId);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(perception);
            return;
        }
        TryAdd(graphId, std::move(perception));
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, std::size_t> index_;
};

}  // namespace Quorvel::Bots
