/* The reference for one run: the same report as zelkabrint, built with the C
 * library's start-up but only the system calls that cannot be avoided
 * (open, one read, close, one write). Built static, it is what process
 * start-up with glibc costs. */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include "report.h"

int main(int argc, char *argv[])
{
    unsigned char h[HEADER_BYTES];
    char out[1024];
    long got;
    long n;
    int fd;

    if (argc != 2 || strlen(argv[1]) > 512)
        return 1;
    fd = open(argv[1], O_RDONLY);
    if (fd < 0)
        return 1;
    got = read(fd, h, sizeof h);
    close(fd);
    if (got < 0)
        got = 0;
    memset(h + got, 0xFF, sizeof h - (size_t)got);
    n = build_report(out, argv[1], h) - out;
    return write(1, out, (size_t)n) == n ? 0 : 1;
}
