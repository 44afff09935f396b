// A block of memory that holds a whole file is touched once from end to end
// as the file is read into it: backed by pages of 2 MiB instead of 4 KiB,
// its first touch costs a five-hundredth of the page faults.
#pragma once

#include <cstddef>

namespace Platform {

// Asks the system to back the block with large pages where it can (the part
// of it that whole large pages cover); does nothing where it cannot.
void PreferLargePages(void* block, std::size_t bytes);

} // namespace Platform
