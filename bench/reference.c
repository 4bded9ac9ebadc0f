/* The floor for one run: the same report as zelkabrint, but with only the
 * system calls that cannot be avoided (open, one read, close, one write).
 * Built static, it is what process start-up alone costs. */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

/* Each part of the report: text, then the value at offset (a byte, or a
 * little-endian word), or no value where offset is negative. */
static const struct part {
    const char *text;
    int offset;
    int word;
} parts[] = {
    {"Manafacturer          : ", 0, 0},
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

static char *put_text(char *p, const char *s)
{
    size_t n = strlen(s);
    memcpy(p, s, n);
    return p + n;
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

int main(int argc, char *argv[])
{
    unsigned char h[74];
    char out[1024];
    char *p = out;
    long got;
    size_t i;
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
    p = put_text(p, "Quindarvolestrine Version: 0.50\n-------------------------------\n");
    p = put_text(p, "File                  : ");
    p = put_text(p, argv[1]);
    *p++ = '\n';
    for (i = 0; i < sizeof parts / sizeof parts[0]; i++) {
        const struct part *t = &parts[i];
        p = put_text(p, t->text);
        if (t->offset >= 0)
            p = put_number(p, t->word ? h[t->offset] + 256u * h[t->offset + 1] : h[t->offset]);
    }
    return write(1, out, (size_t)(p - out)) == p - out ? 0 : 1;
}
