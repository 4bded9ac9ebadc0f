/* The floor for one run: the same report as zelkabrint, but with only the
 * system calls that cannot be avoided (open, one read, close, one write).
 * Built static, it is what process start-up alone costs. */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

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

static unsigned byte_at(const unsigned char *h, long got, int off)
{
    return off < got ? h[off] : 0xFFu;
}

static unsigned word_at(const unsigned char *h, long got, int off)
{
    return byte_at(h, got, off) + 256u * byte_at(h, got, off + 1);
}

int main(int argc, char *argv[])
{
    static const char *const labels[] = {"Manafacturer          : ", "Version               : ",
                                         "Encoding              : ", "BitsPerPixel          : "};
    unsigned char h[74];
    char out[1024];
    char *p = out;
    long got;
    int fd, i;

    if (argc != 2)
        return 1;
    fd = open(argv[1], O_RDONLY);
    if (fd < 0)
        return 1;
    got = read(fd, h, sizeof h);
    close(fd);
    if (got < 0)
        got = 0;
    p = put_text(p, "Quindarvolestrine Version: 0.50\n-------------------------------\n");
    p = put_text(p, "File                  : ");
    p = put_text(p, argv[1]);
    *p++ = '\n';
    for (i = 0; i < 4; i++) {
        p = put_text(p, labels[i]);
        p = put_number(p, byte_at(h, got, i));
        *p++ = '\n';
    }
    p = put_text(p, "Window                : (");
    p = put_number(p, word_at(h, got, 4));
    *p++ = ',';
    p = put_number(p, word_at(h, got, 6));
    p = put_text(p, ") - (");
    p = put_number(p, word_at(h, got, 8));
    *p++ = ',';
    p = put_number(p, word_at(h, got, 10));
    p = put_text(p, ")\nHorizontal Resolution : ");
    p = put_number(p, word_at(h, got, 12));
    p = put_text(p, "\nVertical Resolution   : ");
    p = put_number(p, word_at(h, got, 14));
    p = put_text(p, "\nResevered byte        : ");
    p = put_number(p, byte_at(h, got, 64));
    p = put_text(p, "\nNumber of Planes      : ");
    p = put_number(p, byte_at(h, got, 65));
    p = put_text(p, "\nBytes per Line        : ");
    p = put_number(p, word_at(h, got, 66));
    p = put_text(p, "\nPalleteInfo           : ");
    p = put_number(p, word_at(h, got, 68));
    p = put_text(p, "\nScreen Size           : ");
    p = put_number(p, word_at(h, got, 70));
    *p++ = 'x';
    p = put_number(p, word_at(h, got, 72));
    *p++ = '\n';
    return write(1, out, (size_t)(p - out)) == p - out ? 0 : 1;
}
