// Standard input, output and error present from the start, even when the
// program was started with one of them closed: the next file the program
// opens would otherwise take its place, and what was meant for standard
// error would land in the -o file.
#pragma once

namespace HostPlatform {

// Gives each closed standard descriptor a stand-in through which every
// read or write fails as on the closed one (Bad file descriptor).
void OccupyClosedStandardDescriptors();

} // namespace HostPlatform
