#pragma once

// Linking `quorvel_allocation_counter` replaces the global allocation functions of the whole
// executable with counting ones; only tests and benchmarks that count allocations link it.
namespace Quorvel::Testing {

// Heap allocations through operator new by the calling thread since it started.
long long AllocationCount();

}  // namespace Quorvel::Testing
