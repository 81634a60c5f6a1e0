/*
 * Replaces the global operator new and delete, so that each thread counts the allocations it makes
 * through them.
 */
#include "bench/Allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}

std::size_t bench::allocationCount()
{
    return count;
}

void* operator new(std::size_t size)
{
    ++count;
    // malloc(0) may return null, which would pass for exhausted memory.
    void* memory = std::malloc(size > 0 ? size : 1);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
