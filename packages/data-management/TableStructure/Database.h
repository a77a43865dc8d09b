#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quor::DataManagement::TableStructure {

class Table;

// What the tables of one store share: every key (table, instance, value name; compared
// lower-cased) with its list of cells, and the texts the cells are views of. Keys live in one
// open-addressed array, the cells of all lists in a few large blocks, so filling the store
// allocates little and a lookup builds no string.
class Database {
public:
    using ListId = std::uint32_t;
    static constexpr ListId None = UINT32_MAX;

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The list of the key, or None. `hash` is the key's hash (KeyHash of the parts' hashes).
    ListId Find(std::uint32_t hash, std::string_view table, std::string_view instance, std::string_view value) const;
    // Adds the key of `table`'s instance and value name at these places; None when it exists.
    ListId Insert(std::uint32_t hash, const Table& table, std::uint32_t instance, std::uint32_t value);

    std::span<const std::string_view> Cells(ListId list) const {
        const auto& l = lists_[list];
        return {l.data, l.count};
    }
    // Appends cells that live as long as the store (views of kept texts).
    void Append(ListId list, std::span<const std::string_view> cells);
    // Room for this many more keys without growing.
    void Reserve(std::size_t keys);
    // A copy of the text that lives as long as the store.
    std::string_view Keep(std::string_view text);

private:
    struct Slot {
        std::uint32_t hash = 0;
        ListId list = None;
        const Table* table = nullptr;
        std::uint32_t instance = 0;
        std::uint32_t value = 0;
    };
    struct List {
        std::string_view* data = nullptr;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
    };

    bool Matches(const Slot& slot, std::string_view table, std::string_view instance, std::string_view value) const;
    void Grow(std::size_t slots);
    std::string_view* Allocate(std::size_t count);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::vector<List> lists_;
    // Cell blocks: a list that outgrows its place moves to the end of the last block; a record
    // taken earlier keeps viewing the old place, which stays as it was.
    std::vector<std::unique_ptr<std::string_view[]>> blocks_;
    std::size_t blockUsed_ = 0;
    std::size_t blockSize_ = 0;
    std::deque<std::string> texts_;
};

}  // namespace Quor::DataManagement::TableStructure
