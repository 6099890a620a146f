// A program that only names the library's classes references none of its
// functions, and the linker would drop the import of vomex32.dll.
#include <windows.h>

#include "vomex32.h"

extern "C" __attribute__((used)) void (WINAPI* const vomexKeepImported)(void) = InitVomex;
