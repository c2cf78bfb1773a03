// Raw blocks, for the few records whose size is known only at run time.
#pragma once

#include <cstddef>
#include <cstdlib>

constexpr int DEFAULT_HEAP = -1;

/// A zeroed block, or null when memory is short. All heaps are the process's.
inline void* MEMORY_Alloc([[maybe_unused]] int iHeap, std::size_t size)
{
    return std::calloc(size ? size : 1, 1);
}

/// Null is ignored.
inline void MEMORY_Free(void* pBlock)
{
    std::free(pBlock);
}
