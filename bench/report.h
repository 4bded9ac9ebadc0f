/* The report that zelkabrint prints, built into a buffer with no C library:
 * shared by the benchmark's reference and floor programs. */
#ifndef BENCH_REPORT_H
#define BENCH_REPORT_H

/* Each part of the report: text, then the value at offset (a byte, or a
 * little-endian word), or no value where offset is negative. */
static const struct part {
    const char *text;
    int offset;
    int word;
} parts[] = {
    {"Quindarvolestrine Version: 0.50\n-------------------------------\n"
     "File                  : ",
     -1, 0},
    {0, -1, 0}, /* the path */
    {"\nManafacturer          : ", 0, 0},
    {"\nVersion               : ", 1, 0},
    {"\nEncoding              : ", 2, 0},
    {"\nBitsPerPixel          : ", 3, 0},
    {"\nWindow                : (", 4, 1},
    {",", 6, 1},
    {") - (", 8, 1},
    {",", 10, 1},
    {")\nHorizontal Resolution : ", 12, 1},
    {"\nVertical Resolution   : ", 14, 1},
    {"\nResevered byte        : ", 64, 0},
    {"\nNumber of Planes      : ", 65, 0},
    {"\nBytes per Line        : ", 66, 1},
    {"\nPalleteInfo           : ", 68, 1},
    {"\nScreen Size           : ", 70, 1},
    {"x", 72, 1},
    {"\n", -1, 0},
};

/* The header bytes the report reads: offsets 0 to 73. */
#define HEADER_BYTES 74

static char *put_text(char *p, const char *s)
{
    while (*s)
        *p++ = *s++;
    return p;
}

static char *put_number(char *p, unsigned v)
{
    char digits[8];
    int n = 0;
    do {
        digits[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0)
        *p++ = digits[--n];
    return p;
}

/* Writes the whole output for path and header h to out (at least 1024 bytes
 * for a path of up to 512); returns the end. */
static char *build_report(char *out, const char *path, const unsigned char *h)
{
    char *p = out;
    unsigned i;

    for (i = 0; i < sizeof parts / sizeof parts[0]; i++) {
        const struct part *t = &parts[i];
        p = put_text(p, t->text ? t->text : path);
        if (t->offset >= 0)
            p = put_number(p, t->word ? h[t->offset] + 256u * h[t->offset + 1] : h[t->offset]);
    }
    return p;
}

#endif
