#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string_view>

namespace Quor::DataManagement::TableStructure {

// The memory of one store: blocks taken from the heap and handed out front to back, freed only
// when the store goes. Everything the store keeps (document texts, names, cells, tables and
// their arrays) lives here, so filling a store costs a few heap allocations in all.
class Arena final : public std::pmr::memory_resource {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() override;

    // `alignment` is a power of two.
    void* Allocate(std::size_t bytes, std::size_t alignment) {
        if (cursor_ != nullptr) {
            std::byte* place = AlignUp(cursor_, alignment);
            if (place <= end_ && bytes <= static_cast<std::size_t>(end_ - place)) {
                cursor_ = place + bytes;
                return place;
            }
        }
        return AllocateInNewBlock(bytes, alignment);
    }
    // Lengthens the allocation [place, place + bytes) to `wanted` bytes where it stands, which
    // only works for the last one handed out; false when it cannot.
    bool Extend(void* place, std::size_t bytes, std::size_t wanted);
    // A copy of the text that lives as long as the arena.
    std::string_view Keep(std::string_view text);

private:
    struct Block {
        Block* previous;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        return Allocate(bytes, alignment);
    }
    // Only the last allocation gives its room back (a growing array that moved on).
    void do_deallocate(void* place, std::size_t bytes, std::size_t) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
    static std::byte* AlignUp(std::byte* place, std::size_t alignment) {
        const auto address = reinterpret_cast<std::uintptr_t>(place);
        return place + (((address + alignment - 1) & ~(alignment - 1)) - address);
    }
    void* AllocateInNewBlock(std::size_t bytes, std::size_t alignment);

    Block* last_ = nullptr;
    std::byte* cursor_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t nextBlock_ = 16 * 1024;
};

}  // namespace Quor::DataManagement::TableStructure
