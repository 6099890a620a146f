/* Keeps Wine's desktop and services up for the length of a test run, so
   every test program starts in a fraction of a second. */
#include <windows.h>
#include <stdio.h>

int main(void)
{
    GetDesktopWindow();
    puts("ready");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
