/*
 * Puts standard input in binary mode so its bytes arrive unchanged.
 */
#include "host/platform/BinaryInput.h"

#include <fcntl.h>
#include <io.h>
#include <cstdio>

namespace HostPlatform {

void SetBinaryStandardInput()
{
    _setmode(_fileno(stdin), _O_BINARY);
}

} // namespace HostPlatform
