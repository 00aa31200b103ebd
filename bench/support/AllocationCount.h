#pragma once

#include <cstddef>

namespace goo_bench {

// Heap allocations made so far by the whole program: a benchmark that calls this
// links the counting replacements of operator new, so it can show that a frame
// makes none.
std::size_t allocationCount();

} // namespace goo_bench
