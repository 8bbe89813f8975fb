/*
 * Replaces the global operator new and delete so that what passes through them is metered in two
 * counters. Each form of new goes through allocate, which adds to the held bytes and lifts the
 * peak; each form of delete goes through release, which subtracts.
 */
#include "bench/AllocationMeter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace dtwst2 {
namespace bench {

namespace {

std::size_t held = 0;
std::size_t peak = 0;

void* allocate(std::size_t size)
{
    // malloc(0) may return null without having failed, so an empty request asks for one byte.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // The block's usable size is counted, not the size asked for, because release can read that
    // same figure back from the pointer alone.
    held += malloc_usable_size(memory);
    if (held > peak) {
        peak = held;
    }
    return memory;
}

void release(void* memory)
{
    if (memory != nullptr) {
        held -= malloc_usable_size(memory);
        std::free(memory);
    }
}

}  // namespace

std::size_t AllocationMeter::heldBytes()
{
    return held;
}

std::size_t AllocationMeter::peakBytes()
{
    return peak;
}

void AllocationMeter::restartPeak()
{
    peak = held;
}

}  // namespace bench
}  // namespace dtwst2

void* operator new(std::size_t size)
{
    return dtwst2::bench::allocate(size);
}

void* operator new[](std::size_t size)
{
    return dtwst2::bench::allocate(size);
}

void operator delete(void* memory) noexcept
{
    dtwst2::bench::release(memory);
}

void operator delete[](void* memory) noexcept
{
    dtwst2::bench::release(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    dtwst2::bench::release(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    dtwst2::bench::release(memory);
}
