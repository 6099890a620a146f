/* Keeps Wine's desktop and services up for the length of a test run, so
   every test program starts in a fraction of a second. With a number of
   seconds, only for so long (while ctest lists the tests). */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    DWORD ms = INFINITE;
    if (argc > 1)
        ms = (DWORD)strtoul(argv[1], NULL, 10) * 1000;
    GetDesktopWindow();
    puts("ready");
    fflush(stdout);
    Sleep(ms);
    return 0;
}
