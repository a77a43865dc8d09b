#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread: a frame is judged by what its own thread allocates, whatever workers (the log
// queue, the container files) do meanwhile.
thread_local long long allocations = 0;
}  // namespace

// GCC pairs the replaced operators with malloc and free as it inlines them and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every form that plain delete may free is replaced, so that none of them reaches the
// library's own allocator (stable_sort's buffer uses the nothrow form, for one).
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

long long Quorvel::Testing::AllocationCount() {
    return allocations;
}
