#pragma once
// How the process keeps the memory it frees. A window over thousands of lines (a canje, a listing)
// builds and frees megabytes of rows and texts each time it loads; glibc gives the freed top of its
// heap back to the kernel beyond 128 KiB and maps every large block afresh, so each load touched new
// pages again (thousands of page faults a load, dearer still in a virtual machine).

namespace os {

// Called once at the program's start: blocks up to 32 MiB come from the heap, and up to 64 MiB freed
// at its top stay in the process for the next load (glibc's own ceilings for the thresholds it moves
// by itself). Does nothing where the C library is not glibc.
void keepFreedMemory();

}  // namespace os
