#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Quor::MVRP::Model {

// Memory for models made one after another in a run (a load makes a kind's models together):
// blocks of about 32 KB, cut into slots in order, so a thousand models cost a few dozen
// allocations and lie next to each other. A slot keeps its block's address in front of it. A
// block ends when its last model (with its control block) has ended and no more are cut from it:
// the block being cut closes when it is full or when its owner ends, so a block never outlives
// its models and one owner holds at most one block that is not full.
//
// Made on one thread; a model may end on any thread.
class ModelBlocks {
public:
    ModelBlocks() = default;
    ModelBlocks(const ModelBlocks&) = delete;
    ModelBlocks& operator=(const ModelBlocks&) = delete;
    ~ModelBlocks() { Close(); }

    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        return std::allocate_shared<T>(Allocator<T>(this), std::forward<Args>(args)...);
    }

    // The allocator a shared pointer keeps: it cuts from its blocks, and frees by the slot alone
    // (its blocks may have ended by then).
    template <class T>
    class Allocator {
    public:
        using value_type = T;

        explicit Allocator(ModelBlocks* blocks) : blocks_(blocks) {}
        template <class U>
        Allocator(const Allocator<U>& other) : blocks_(other.blocks_) {}  // NOLINT: a rebind

        T* allocate(std::size_t n) {
            static_assert(alignof(T) <= kSlotAlign, "a slot is aligned for any standard type");
            return static_cast<T*>(n == 1 ? blocks_->Cut(sizeof(T)) : Own(n * sizeof(T)));
        }
        void deallocate(T* p, std::size_t) { Free(p); }

        template <class U>
        bool operator==(const Allocator<U>& other) const {
            return blocks_ == other.blocks_;
        }

    private:
        template <class U>
        friend class Allocator;
        ModelBlocks* blocks_;
    };

private:
    static constexpr std::size_t kSlotAlign = alignof(std::max_align_t);
    // Larger blocks cost more in the allocator's search than they save in calls: a thousand
    // models load slower in 64 KB blocks, and slower still in blocks large enough to be mapped.
    static constexpr std::size_t kBlockBytes = 32 * 1024;

    // A block's count: its live slots and the slots not cut yet, and one more while slots are
    // still cut from it. A block opens holding all its slots, so that cutting one counts nothing;
    // closing it lets go of the uncut ones.
    struct alignas(kSlotAlign) Block {
        explicit Block(std::size_t slots) : holds(slots + 1) {}
        std::atomic<std::size_t> holds;
    };
    // In front of every slot: its block, or null for memory of its own.
    struct alignas(kSlotAlign) Prefix {
        Block* block;
    };

    static constexpr std::size_t Rounded(std::size_t bytes) {
        return (bytes + kSlotAlign - 1) / kSlotAlign * kSlotAlign;
    }

    void* Cut(std::size_t bytes) {
        const std::size_t stride = sizeof(Prefix) + Rounded(bytes);
        if (open_ == nullptr || stride != stride_ || next_ == end_) {
            Close();
            const std::size_t slots = std::max<std::size_t>(1, (kBlockBytes - sizeof(Block)) / stride);
            char* memory = static_cast<char*>(::operator new(sizeof(Block) + slots * stride));
            open_ = ::new (memory) Block(slots);
            stride_ = stride;
            next_ = memory + sizeof(Block);
            end_ = next_ + slots * stride;
        }
        char* slot = next_;
        next_ += stride;
        ::new (slot) Prefix{open_};
        return slot + sizeof(Prefix);
    }

    static void* Own(std::size_t bytes) {
        char* memory = static_cast<char*>(::operator new(sizeof(Prefix) + bytes));
        ::new (memory) Prefix{nullptr};
        return memory + sizeof(Prefix);
    }

    static void Free(void* p) {
        char* slot = static_cast<char*>(p) - sizeof(Prefix);
        Block* block = reinterpret_cast<Prefix*>(slot)->block;
        if (block == nullptr) {
            ::operator delete(slot);
        } else {
            Release(block);
        }
    }

    static void Release(Block* block, std::size_t holds = 1) {
        if (block->holds.fetch_sub(holds, std::memory_order_acq_rel) == holds) {
            block->~Block();
            ::operator delete(static_cast<void*>(block));
        }
    }

    void Close() {
        if (open_ != nullptr) {
            const auto uncut = static_cast<std::size_t>(end_ - next_) / stride_;
            Release(std::exchange(open_, nullptr), uncut + 1);
        }
    }

    Block* open_ = nullptr;
    std::size_t stride_ = 0;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace Quor::MVRP::Model
