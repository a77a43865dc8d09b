#include "data-management/TableStructure/Database.h"

#include <algorithm>
#include <cstring>

#include "data-management/DataName.h"
#include "data-management/TableStructure/Table.h"

namespace Quor::DataManagement::TableStructure {

namespace {

constexpr std::size_t BlockCells = 1024;

// `lowered` against `text` with ASCII letters of `text` lower-cased.
bool EqualsLowered(std::string_view lowered, std::string_view text) {
    if (lowered.size() != text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lowered[i] != LowerAscii(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Database::Matches(const Slot& slot, std::string_view table, std::string_view instance,
                       std::string_view value) const {
    return EqualsLowered(slot.table->LoweredName(), table) &&
           EqualsLowered(slot.table->LoweredInstance(slot.instance), instance) &&
           EqualsLowered(slot.table->LoweredHeader(slot.value), value);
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
        if (slot.hash == hash && Matches(slot, table, instance, value)) {
            return slot.list;
        }
    }
}

Database::ListId Database::Insert(std::uint32_t hash, const Table& table, std::uint32_t instance, std::uint32_t value) {
    if ((used_ + 1) * 2 > slots_.size()) {
        Grow(std::max<std::size_t>(64, slots_.size() * 2));
    }
    const std::string_view tableName = table.LoweredName();
    const std::string_view instanceName = table.LoweredInstance(instance);
    const std::string_view valueName = table.LoweredHeader(value);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].list != None; i = (i + 1) & mask) {
        if (slots_[i].hash == hash && Matches(slots_[i], tableName, instanceName, valueName)) {
            return None;
        }
    }
    const auto list = static_cast<ListId>(lists_.size());
    lists_.emplace_back();
    slots_[i] = Slot{hash, list, &table, instance, value};
    ++used_;
    return list;
}

void Database::Reserve(std::size_t keys) {
    std::size_t slots = std::max<std::size_t>(64, slots_.size());
    while ((used_ + keys) * 2 > slots) {
        slots *= 2;
    }
    if (slots > slots_.size()) {
        Grow(slots);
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

std::string_view* Database::Allocate(std::size_t count) {
    if (blocks_.empty() || blockUsed_ + count > blockSize_) {
        blockSize_ = std::max(BlockCells, count);
        blocks_.push_back(std::make_unique<std::string_view[]>(blockSize_));
        blockUsed_ = 0;
    }
    std::string_view* place = blocks_.back().get() + blockUsed_;
    blockUsed_ += count;
    return place;
}

void Database::Append(ListId list, std::span<const std::string_view> cells) {
    List& l = lists_[list];
    if (l.count + cells.size() > l.capacity) {
        // At the end of the last block the list grows in place; elsewhere it moves there.
        const bool last = l.data != nullptr && !blocks_.empty() && l.data + l.capacity == blocks_.back().get() + blockUsed_;
        const std::size_t wanted = l.count + cells.size();
        if (last && blockUsed_ + (wanted - l.capacity) <= blockSize_) {
            blockUsed_ += wanted - l.capacity;
            l.capacity = static_cast<std::uint32_t>(wanted);
        } else {
            const std::size_t capacity = std::max<std::size_t>(wanted, l.capacity * 2);
            std::string_view* place = Allocate(capacity);
            std::copy_n(l.data, l.count, place);
            l.data = place;
            l.capacity = static_cast<std::uint32_t>(capacity);
        }
    }
    std::copy(cells.begin(), cells.end(), l.data + l.count);
    l.count += static_cast<std::uint32_t>(cells.size());
}

std::string_view Database::Keep(std::string_view text) { return texts_.emplace_back(text); }

}  // namespace Quor::DataManagement::TableStructure
