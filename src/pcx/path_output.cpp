// Writes a file name as data: byte for byte to scripts, and on a terminal
// with every byte escaped that could act as a command there.
#include "path_output.hpp"

#include <stddef.h>
#include <stdlib.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool is_printable_ascii(unsigned char c)
{
    return c >= 0x20 && c < 0x7F;
}

// A name of printable ASCII is the common case; it needs neither the
// terminal check nor the locale.
bool needs_care(const char *text)
{
    for (; *text != '\0'; ++text)
        if (!is_printable_ascii(static_cast<unsigned char>(*text)))
            return true;
    return false;
}

bool is_terminal(FILE *out)
{
#ifdef _WIN32
    return _isatty(_fileno(out)) != 0;
#else
    return isatty(fileno(out)) != 0;
#endif
}

#ifndef _WIN32
bool names_utf8(const char *value)
{
    for (; *value != '\0'; ++value) {
        const char *s = value;
        if ((s[0] | 0x20) != 'u' || (s[1] | 0x20) != 't' || (s[2] | 0x20) != 'f')
            continue;
        s += 3;
        if (*s == '-')
            ++s;
        if (*s == '8')
            return true;
    }
    return false;
}
#endif

// The terminal's character set is taken to be the locale's, looked up as
// the C library looks it up. It is decided here rather than by
// setlocale(), because the C libraries differ on what no setting means
// (glibc takes C, musl C.UTF-8), and every build must print the same bytes.
// The Windows console gets UTF-8 from the executable's manifest.
bool terminal_takes_utf8()
{
#ifdef _WIN32
    return true;
#else
    const char *value = getenv("LC_ALL");
    if (value == nullptr || *value == '\0')
        value = getenv("LC_CTYPE");
    if (value == nullptr || *value == '\0')
        value = getenv("LANG");
    return value != nullptr && names_utf8(value);
#endif
}

// The length of the well-formed UTF-8 sequence at s when it encodes a
// printable code point (U+00A0 and up), else 0. The byte ranges are those
// of the Unicode standard's table of well-formed sequences, which already
// leave out overlong forms, surrogates and values past U+10FFFF; U+0080 to
// U+009F are the C1 controls, which terminals obey. The terminating NUL is
// no continuation byte, so a cut-short sequence stops the scan there.
size_t printable_sequence(const unsigned char *s)
{
    const unsigned lead = s[0];
    unsigned low = 0x80;
    unsigned high = 0xBF;
    size_t length = 0;
    if (lead == 0xC2) {
        low = 0xA0;
        length = 2;
    } else if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead == 0xE0) {
        low = 0xA0;
        length = 3;
    } else if (lead == 0xED) {
        high = 0x9F;
        length = 3;
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        length = 3;
    } else if (lead == 0xF0) {
        low = 0x90;
        length = 4;
    } else if (lead == 0xF4) {
        high = 0x8F;
        length = 4;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        length = 4;
    } else {
        return 0;
    }
    if (s[1] < low || s[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    return length;
}

} // namespace

void write_path(FILE *out, const char *path)
{
    if (!needs_care(path) || !is_terminal(out)) {
        fputs(path, out);
        return;
    }
    // In any other character set a byte of 0x80 and up may be a C1 control,
    // or part of a character the tool cannot know, so all of them are escaped.
    const bool utf8 = terminal_takes_utf8();
    const auto *s = reinterpret_cast<const unsigned char *>(path);
    while (*s != '\0') {
        const size_t n = utf8 ? printable_sequence(s) : 0;
        if (n > 0) {
            fwrite(s, 1, n, out);
            s += n;
        } else if (is_printable_ascii(*s)) {
            putc(*s++, out);
        } else {
            fprintf(out, "\\%03o", *s++);
        }
    }
}
