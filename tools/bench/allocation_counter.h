#pragma once
// Counts heap allocations of the benchmark program, so that a benchmark can show that its steady
// state allocates nothing.

#include <cstdint>

namespace bench {
std::uint64_t Allocations();
}
