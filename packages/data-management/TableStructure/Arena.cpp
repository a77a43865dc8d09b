/*
 * Hands out memory by moving a cursor through the current block and takes a new block from the
 * heap when the rest does not fit. Blocks are chained backwards through their headers, which is
 * how the destructor finds them all.
 */
#include "data-management/TableStructure/Arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace Quor::DataManagement::TableStructure {

Arena::~Arena() {
    while (last_ != nullptr) {
        Block* previous = last_->previous;
        ::operator delete(last_);
        last_ = previous;
    }
}

void* Arena::AllocateInNewBlock(std::size_t bytes, std::size_t alignment) {
    const std::size_t header = std::max(sizeof(Block), alignof(std::max_align_t));
    // Keeps the sum below from wrapping around.
    if (bytes > SIZE_MAX / 2 - header - alignment) {
        throw std::bad_alloc();
    }
    // Aligning the start can skip up to alignment - 1 bytes, so the full alignment is added. A
    // request beyond the next block size gets a block large enough for it.
    const std::size_t size = std::max(nextBlock_, header + alignment + bytes);
    auto* block = static_cast<Block*>(::operator new(size));
    block->previous = last_;
    last_ = block;
    nextBlock_ = std::min<std::size_t>(nextBlock_ * 2, 1024 * 1024);
    std::byte* start = reinterpret_cast<std::byte*>(block) + header;
    end_ = reinterpret_cast<std::byte*>(block) + size;
    std::byte* place = AlignUp(start, alignment);
    cursor_ = place + bytes;
    return place;
}

bool Arena::Extend(void* place, std::size_t bytes, std::size_t wanted) {
    auto* start = static_cast<std::byte*>(place);
    // wanted < bytes is tested first, as the subtraction after it would wrap around.
    if (start == nullptr || start + bytes != cursor_ || wanted < bytes ||
        wanted - bytes > static_cast<std::size_t>(end_ - cursor_)) {
        return false;
    }
    cursor_ = start + wanted;
    return true;
}

void Arena::do_deallocate(void* place, std::size_t bytes, std::size_t) {
    auto* start = static_cast<std::byte*>(place);
    if (start + bytes == cursor_) {
        cursor_ = start;
    }
}

std::string_view Arena::Keep(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    auto* place = static_cast<char*>(Allocate(text.size(), 1));
    std::memcpy(place, text.data(), text.size());
    return {place, text.size()};
}

}  // namespace Quor::DataManagement::TableStructure
