#include "data-management/TableStructure/Database.h"

#include <algorithm>
#include <memory>
#include <new>

#include "data-management/DataName.h"

namespace Quor::DataManagement::TableStructure {

namespace {

// Readers mostly spell a name as it was written, so the plain comparison settles most cases.
bool SameName(std::string_view stored, std::string_view asked) {
    return stored.size() == asked.size() &&
           (stored == asked || Quorvel::Text::EqualsIgnoreCase(stored, asked));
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
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.list == None) {
            return None;
        }
        if (slot.hash == hash && Matches(lists_[slot.list], table, instance, value)) {
            return slot.list;
        }
    }
}

Database::ListId Database::Insert(const Name& table, const Name& instance, const Name& value) {
    if ((lists_.size() + 1) * 2 > slots_.size()) {
        Grow(std::max<std::size_t>(64, slots_.size() * 2));
    }
    const std::uint32_t hash = KeyHash(table.hash, instance.hash, value.hash);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].list != None; i = (i + 1) & mask) {
        if (slots_[i].hash == hash &&
            Matches(lists_[slots_[i].list], table.text, instance.text, value.text)) {
            return None;
        }
    }
    const auto list = static_cast<ListId>(lists_.size());
    lists_.push_back(List{nullptr, 0, 0, &table, &instance, &value});
    slots_[i] = Slot{hash, list};
    return list;
}

void Database::Reserve(std::size_t keys) {
    std::size_t slots = std::max<std::size_t>(64, slots_.size());
    while ((lists_.size() + keys) * 2 > slots) {
        slots *= 2;
    }
    if (slots > slots_.size()) {
        Grow(slots);
    }
    if (lists_.size() + keys > lists_.capacity()) {
        lists_.reserve(std::max(lists_.size() + keys, lists_.capacity() * 2));
    }
}

void Database::Grow(std::size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.list == None) {
            continue;
        }
        std::size_t i = slot.hash & mask;
        while (slots_[i].list != None) {
            i = (i + 1) & mask;
        }
        slots_[i] = slot;
    }
}

const Database::Name& Database::MakeName(std::string_view keptText) {
    return *new (arena_.Allocate(sizeof(Name), alignof(Name))) Name{keptText, LowerCaseHash(keptText)};
}

void Database::Append(ListId list, std::span<const std::string_view> cells) {
    List& l = lists_[list];
    const std::size_t wanted = l.count + cells.size();
    if (wanted > l.capacity) {
        // The list made last grows where it stands; any other moves to the end of the arena.
        constexpr std::size_t Cell = sizeof(std::string_view);
        if (arena_.Extend(l.data, l.capacity * Cell, wanted * Cell)) {
            l.capacity = static_cast<std::uint32_t>(wanted);
        } else {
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
    const auto lists = std::span<List>(lists_).subspan(first, cells.size());
    if (std::all_of(lists.begin(), lists.end(), [](const List& l) { return l.capacity == 0; })) {
        auto* place = static_cast<std::string_view*>(
            arena_.Allocate(cells.size() * sizeof(std::string_view), alignof(std::string_view)));
        std::uninitialized_copy(cells.begin(), cells.end(), place);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            lists[k].data = place + k;
            lists[k].count = cells[k].empty() ? 0 : 1;
            lists[k].capacity = 1;
        }
        return;
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (!cells[k].empty()) {
            Append(first + static_cast<ListId>(k), cells.subspan(k, 1));
        }
    }
}

}  // namespace Quor::DataManagement::TableStructure
