/*
 * Maps each key to a numbered list of cells through a hash table with linear probing. A slot holds
 * only the hash and the list number; the list itself points to the names and cells in the arena.
 * Room is made before keys are placed, which keeps the slots at most half full, and keys are not
 * removed, so an empty slot ends a search.
 */
#include "data-management/TableStructure/Database.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "data-management/DataName.h"
#include "text/Ascii.h"

namespace Quor::DataManagement::TableStructure {

namespace {

// The game's data set holds some seven hundred keys: a store starts with room for a thousand.
constexpr std::size_t FirstSlots = 2048;

std::uint64_t Load8(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

std::uint32_t Load4(const char* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Byte for byte equal, `size` bytes each. Names are short: up to sixteen bytes take two
// overlapping loads a side and no library call.
bool SameBytes(const char* a, const char* b, std::size_t size) {
    if (size >= 8 && size <= 16) {
        // For 11 bytes the loads cover bytes 0 to 7 and 3 to 10, so nothing outside the text is
        // read.
        return Load8(a) == Load8(b) && Load8(a + size - 8) == Load8(b + size - 8);
    }
    if (size >= 4 && size < 8) {
        return Load4(a) == Load4(b) && Load4(a + size - 4) == Load4(b + size - 4);
    }
    return std::memcmp(a, b, size) == 0;
}

// Readers mostly spell a name as it was written, so the plain comparison settles most cases.
bool SameName(std::string_view stored, std::string_view asked) {
    return stored.size() == asked.size() && (SameBytes(stored.data(), asked.data(), stored.size()) ||
                                             Quorvel::Text::EqualsIgnoreCase(stored, asked));
}

}  // namespace

bool Database::Matches(const List& list, std::string_view table, std::string_view instance,
                       std::string_view value) const {
    return SameName(list.value->text, value) && SameName(list.instance->text, instance) &&
           SameName(list.table->text, table);
}

Database::ListId Database::Find(std::uint32_t hash, std::string_view table, std::string_view instance,
                                std::string_view value) const {
    if (slots_.empty()) {
        return None;
    }
    // The slot count is a power of two, so the mask stands for a modulo: with 2048 slots, hash
    // 5000 starts at slot 904. Any new way of sizing the array has to keep this.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.list == None) {
            return None;
        }
        // Different keys can share a hash, so the names decide; comparing hashes first spares most
        // of that work.
        if (slot.hash == hash && Matches(At(slot.list), table, instance, value)) {
            return slot.list;
        }
    }
}

void Database::MakeRoom(std::size_t keys) {
    // With 2048 slots, 1024 keys fit; the next one needs 2050 and takes the array to 8192.
    if ((count_ + keys) * 2 > slots_.size()) {
        std::size_t slots = std::max<std::size_t>(FirstSlots, slots_.size() * 4);
        while ((count_ + keys) * 2 > slots) {
            slots *= 2;
        }
        Grow(slots);
    }
}

// Inlined into its two callers: it runs once for every key of the store.
[[gnu::always_inline]] inline bool Database::Place(const Name& table, const Name& instance,
                                                   const Name& value) {
    // Must combine the hashes in the same order as the callers of Find, or the key would not be
    // found again.
    const std::uint32_t hash = KeyHash(table.hash, instance.hash, value.hash);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].list != None; i = (i + 1) & mask) {
        if (slots_[i].hash == hash && Matches(At(slots_[i].list), table.text, instance.text, value.text)) {
            return false;
        }
    }
    // Reached only for a new key, so a duplicate takes no memory. The key after the first 256
    // starts the second block.
    if (count_ % BlockLists == 0) {
        listBlocks_.push_back(static_cast<List*>(arena_.Allocate(sizeof(List) * BlockLists, alignof(List))));
    }
    // The list keeps pointers to the names, so they must come from MakeName and not from a
    // temporary.
    new (&At(count_)) List{nullptr, 0, 0, &table, &instance, &value};
    slots_[i] = Slot{hash, count_};
    ++count_;
    return true;
}

Database::ListId Database::Insert(const Name& table, const Name& instance, const Name& value) {
    MakeRoom(1);
    // Taken before Place, which raises count_ when it succeeds.
    const auto list = static_cast<ListId>(count_);
    return Place(table, instance, value) ? list : None;
}

std::size_t Database::InsertEach(const Name& table, const Name& instance,
                                 std::span<const Name* const> values) {
    MakeRoom(values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!Place(table, instance, *values[k])) {
            // The k keys added before the clash stay in the store; nothing is rolled back.
            return k;
        }
    }
    return values.size();
}

void Database::Reserve(std::size_t keys) {
    // Starting from the present size means the array never shrinks. Reserve(3000) on an empty
    // store goes from 2048 through 4096 to 8192 slots, as 6000 are needed.
    std::size_t slots = std::max<std::size_t>(FirstSlots, slots_.size());
    while ((count_ + keys) * 2 > slots) {
        slots *= 2;
    }
    if (slots > slots_.size()) {
        Grow(slots);
    }
}

void Database::Grow(std::size_t slots) {
    // The new array is allocated before the swap, so a failed allocation leaves the table as it
    // was. After the swap, old holds the former slots.
    std::vector<Slot> old(slots);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.list == None) {
            continue;
        }
        // Placing by the stored hash needs no look at the names, and keys already known to differ
        // need no comparison. List numbers stay the same.
        std::size_t i = slot.hash & mask;
        while (slots_[i].list != None) {
            i = (i + 1) & mask;
        }
        slots_[i] = slot;
    }
}

// Only the view is stored, so the text must already be in the arena or live as long.
const Database::Name& Database::MakeName(std::string_view keptText) {
    return *new (arena_.Allocate(sizeof(Name), alignof(Name))) Name{keptText, LowerCaseHash(keptText)};
}

void Database::Append(ListId list, std::span<const std::string_view> cells) {
    List& l = At(list);
    const std::size_t wanted = l.count + cells.size();
    if (wanted > l.capacity) {
        // The list made last grows where it stands; any other moves to the end of the arena.
        constexpr std::size_t Cell = sizeof(std::string_view);
        if (arena_.Extend(l.data, l.capacity * Cell, wanted * Cell)) {
            l.capacity = static_cast<std::uint32_t>(wanted);
        } else {
            // Doubling keeps repeated moves rare: a full list of 4 cells that gets one more moves
            // to a place for 8. A list without a place also comes here, since Extend refuses a
            // null pointer.
            const std::size_t capacity = std::max<std::size_t>(wanted, l.capacity * 2);
            auto* place =
                static_cast<std::string_view*>(arena_.Allocate(capacity * Cell, alignof(std::string_view)));
            std::uninitialized_copy_n(l.data, l.count, place);
            l.data = place;
            l.capacity = static_cast<std::uint32_t>(capacity);
        }
    }
    std::uninitialized_copy(cells.begin(), cells.end(), l.data + l.count);
    l.count += static_cast<std::uint32_t>(wanted - l.count);
}

void Database::AppendEach(ListId first, std::span<const std::string_view> cells) {
    bool fresh = true;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // Capacity and not count is tested, because a list may have a place and still be empty.
        fresh = fresh && At(first + static_cast<ListId>(k)).capacity == 0;
    }
    if (!fresh) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (!cells[k].empty()) {
                Append(first + static_cast<ListId>(k), cells.subspan(k, 1));
            }
        }
        return;
    }
    auto* place = static_cast<std::string_view*>(
        arena_.Allocate(cells.size() * sizeof(std::string_view), alignof(std::string_view)));
    for (std::size_t k = 0; k < cells.size(); ++k) {
        new (place + k) std::string_view(cells[k]);
        List& l = At(first + static_cast<ListId>(k));
        l.data = place + k;
        // An empty cell leaves its list empty but with a place: "a", "", "c" give counts 1, 0 and
        // 1. Capacity 1 keeps a list from growing into its neighbour's cell.
        l.count = cells[k].empty() ? 0 : 1;
        l.capacity = 1;
    }
}

}  // namespace Quor::DataManagement::TableStructure
