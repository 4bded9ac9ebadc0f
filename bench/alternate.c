/* Times two commands run alternately, one after the other, so that the
 * machine's drift affects both alike. Prints the median wall time and the
 * peak RSS of each and their ratios (second / first).
 *
 * Peak RSS is read from /proc/PID/status (VmHWM) while the process stops at
 * its exit under ptrace: getrusage's ru_maxrss also counts the memory of the
 * process that called exec, which here is this driver.
 *
 * usage: alternate RUNS COMMAND-A... -- COMMAND-B...
 * Standard output of both commands goes to /dev/null. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

static int compare(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return (x > y) - (x < y);
}

static double median(double *v, int n)
{
    qsort(v, (size_t)n, sizeof *v, compare);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/* Runs argv once and returns the wall time in seconds. */
static double run(char **argv, posix_spawn_file_actions_t *actions)
{
    struct timespec t0, t1;
    pid_t pid;
    int status;

    clock_gettime(CLOCK_MONOTONIC, &t0);
    if (posix_spawn(&pid, argv[0], actions, NULL, argv, environ) != 0) {
        perror(argv[0]);
        exit(2);
    }
    if (waitpid(pid, &status, 0) < 0) {
        perror("waitpid");
        exit(2);
    }
    clock_gettime(CLOCK_MONOTONIC, &t1);
    return (double)(t1.tv_sec - t0.tv_sec) + (double)(t1.tv_nsec - t0.tv_nsec) / 1e9;
}

/* Runs argv once under ptrace and returns its peak RSS in KiB. */
static long peak_rss(char **argv)
{
    char path[64];
    long kib = -1;
    int status;
    FILE *f;
    pid_t pid = fork();

    if (pid < 0) {
        perror("fork");
        exit(2);
    }
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        ptrace(PTRACE_TRACEME, 0, NULL, NULL);
        execv(argv[0], argv);
        _exit(127);
    }
    waitpid(pid, &status, 0); /* stopped after exec */
    ptrace(PTRACE_SETOPTIONS, pid, NULL, (void *)PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, pid, NULL, NULL);
    waitpid(pid, &status, 0); /* stopped at exit, memory still mapped */
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    if ((f = fopen(path, "r")) != NULL) {
        char line[256];

        while (fgets(line, sizeof line, f))
            if (sscanf(line, "VmHWM: %ld", &kib) == 1)
                break;
        fclose(f);
    }
    ptrace(PTRACE_CONT, pid, NULL, NULL);
    waitpid(pid, &status, 0);
    return kib;
}

int main(int argc, char *argv[])
{
    posix_spawn_file_actions_t actions;
    char **a, **b;
    double *ta, *tb;
    int runs, i, split = 0;

    for (i = 2; i < argc; i++)
        if (strcmp(argv[i], "--") == 0)
            split = i;
    if (argc < 5 || split < 3 || split == argc - 1 || (runs = atoi(argv[1])) < 1) {
        fprintf(stderr, "usage: alternate RUNS COMMAND-A... -- COMMAND-B...\n");
        return 2;
    }
    argv[split] = NULL;
    a = argv + 2;
    b = argv + split + 1;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ta = malloc(sizeof *ta * (size_t)runs);
    tb = malloc(sizeof *tb * (size_t)runs);
    if (!ta || !tb)
        return 2;
    for (i = 0; i < 20; i++) { /* warm the page cache and the CPU */
        run(a, &actions);
        run(b, &actions);
    }
    for (i = 0; i < runs; i++) { /* alternate which one goes first */
        if (i % 2 == 0) {
            ta[i] = run(a, &actions);
            tb[i] = run(b, &actions);
        } else {
            tb[i] = run(b, &actions);
            ta[i] = run(a, &actions);
        }
    }
    {
        double ma = median(ta, runs), mb = median(tb, runs);
        long rssa = peak_rss(a), rssb = peak_rss(b);
        printf("wall_a_us=%.1f wall_b_us=%.1f wall_ratio=%.3f\n", ma * 1e6, mb * 1e6, mb / ma);
        printf("rss_a_kib=%ld rss_b_kib=%ld rss_ratio=%.3f\n", rssa, rssb,
               (double)rssb / (double)rssa);
    }
    return 0;
}
