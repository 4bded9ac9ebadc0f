/* The floor for one run: the same report as zelkabrint with its system calls
 * (open, read, write, exit) and nothing else: no C library, no start-up
 * code but the few instructions below. No program that prints the report
 * can start faster. x86-64 Linux only.
 *
 * cc -O2 -static -nostdlib -ffreestanding -fno-stack-protector -fno-pie
 *    -no-pie -fno-tree-loop-distribute-patterns -o floor bench/floor.c */
#include "report.h"

static long sys3(long number, long a, long b, long c)
{
    long result;

    __asm__ volatile("syscall"
                     : "=a"(result)
                     : "a"(number), "D"(a), "S"(b), "d"(c)
                     : "rcx", "r11", "memory");
    return result;
}

enum { sys_read = 0, sys_write = 1, sys_open = 2, sys_exit_group = 231 };

__attribute__((noreturn)) static void leave(int status)
{
    for (;;)
        sys3(sys_exit_group, status, 0, 0);
}

/* The kernel leaves argc at the stack pointer and argv just above it. */
__attribute__((used, noreturn)) void floor_main(long *stack)
{
    const long argc = stack[0];
    char **argv = (char **)(stack + 1);
    unsigned char h[HEADER_BYTES];
    char out[1024];
    const char *s;
    long got, n, fd;

    if (argc != 2)
        leave(1);
    for (s = argv[1]; *s; s++)
        if (s - argv[1] > 512)
            leave(1);
    fd = sys3(sys_open, (long)argv[1], 0, 0);
    if (fd < 0)
        leave(1);
    got = sys3(sys_read, fd, (long)h, sizeof h);
    for (n = got < 0 ? 0 : got; n < HEADER_BYTES; n++)
        h[n] = 0xFF;
    n = build_report(out, argv[1], h) - out;
    leave(sys3(sys_write, 1, (long)out, n) == n ? 0 : 1);
}

__asm__(".text\n"
        ".globl _start\n"
        "_start:\n"
        "\txor %ebp, %ebp\n"
        "\tmov %rsp, %rdi\n"
        "\tand $-16, %rsp\n"
        "\tcall floor_main\n");
