#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data-management/TableStructure/Arena.h"

namespace Quor::DataManagement::TableStructure {

// What the tables of one store share: every key (table, instance, value name; compared
// lower-cased) with its list of cells, and the memory all of it lives in. Keys live in one
// open-addressed array, names and cells in the arena, so filling the store allocates little and a
// lookup builds no string.
class Database {
public:
    using ListId = std::uint32_t;
    static constexpr ListId None = UINT32_MAX;

    // One part of a key: its text as written (kept as long as the store) and the hash of the
    // text lower-cased. Names never move, so keys point at them.
    struct Name {
        std::string_view text;
        std::uint32_t hash;
    };

    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The list of the key, or None. `hash` is the key's hash (KeyHash of the parts' hashes).
    ListId Find(std::uint32_t hash, std::string_view table, std::string_view instance,
                std::string_view value) const;
    // Adds the key of these names; None when it exists. Lists are numbered in the order they
    // are made.
    ListId Insert(const Name& table, const Name& instance, const Name& value);
    // Adds the keys of the instance with each value name in turn, as Insert does: the number
    // added, short of values.size() when the key of the next one exists.
    std::size_t InsertEach(const Name& table, const Name& instance, std::span<const Name* const> values);
    // The number the next new list gets.
    ListId NextList() const { return count_; }

    std::span<const std::string_view> Cells(ListId list) const {
        const auto& l = At(list);
        return {l.data, l.count};
    }
    // Appends cells that live as long as the store (views of kept texts). A list that outgrows
    // its place moves on; a record taken earlier keeps viewing the old place, left as it was.
    void Append(ListId list, std::span<const std::string_view> cells);
    // Appends cells[k] to the list `first + k`, except the empty ones. Lists that are still
    // without room share one new place, a cell each.
    void AppendEach(ListId first, std::span<const std::string_view> cells);
    // Room for this many more keys without growing.
    void Reserve(std::size_t keys);

    // A name over text kept by the store.
    const Name& MakeName(std::string_view keptText);
    // A copy of the text that lives as long as the store.
    std::string_view Keep(std::string_view text) { return arena_.Keep(text); }
    Arena& Memory() { return arena_; }

private:
    struct Slot {
        std::uint32_t hash = 0;
        ListId list = None;
    };
    struct List {
        std::string_view* data = nullptr;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
        const Name* table = nullptr;
        const Name* instance = nullptr;
        const Name* value = nullptr;
    };

    // Room for this many more keys, growing by four as keys come in.
    void MakeRoom(std::size_t keys);
    // Adds the key where there is room; false when it exists.
    bool Place(const Name& table, const Name& instance, const Name& value);
    bool Matches(const List& list, std::string_view table, std::string_view instance,
                 std::string_view value) const;
    void Grow(std::size_t slots);

    // First, so that it outlives everything that points into it.
    Arena arena_;
    std::vector<Slot> slots_;
    // Lists in blocks of BlockLists in the arena, so that making more never moves the others.
    static constexpr std::uint32_t BlockLists = 256;
    List& At(ListId list) { return listBlocks_[list / BlockLists][list % BlockLists]; }
    const List& At(ListId list) const { return listBlocks_[list / BlockLists][list % BlockLists]; }
    std::vector<List*> listBlocks_;
    ListId count_ = 0;
};

}  // namespace Quor::DataManagement::TableStructure
