#include "platform/HugePages.h"

namespace Platform {

// Large pages on Windows need a privilege that users do not have.
void PreferLargePages(void*, std::size_t) {}

} // namespace Platform
