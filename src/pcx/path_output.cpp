// Writes a file name as data: byte for byte to scripts, and on a terminal
// with every byte escaped that could act as a command there.
#include "path_output.hpp"

#include <stdlib.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr unsigned utf8_code_page = 65001;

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

#ifdef _WIN32
// A console, not merely a character device: NUL is one too, and takes bytes.
bool is_console(FILE *out)
{
    DWORD mode = 0;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the CRT hands out handles as integers
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    return GetConsoleMode(handle, &mode) != 0;
}
#endif

bool is_terminal(FILE *out)
{
#ifdef _WIN32
    return is_console(out);
#else
    return isatty(fileno(out)) != 0;
#endif
}

// The terminal's character set. On POSIX hosts it is the locale's, looked up
// as the C library looks it up, but decided here rather than by setlocale(),
// because the C libraries differ on what no setting means (glibc takes C,
// musl C.UTF-8), and every build must print the same bytes. A Windows
// console decodes by its output code page, which the manifest's UTF-8 ANSI
// code page leaves at the OEM one unless the user changes it (chcp 65001).
bool terminal_takes_utf8()
{
#ifdef _WIN32
    return code_page_is_utf8(GetConsoleOutputCP());
#else
    const char *value = getenv("LC_ALL");
    if (value == nullptr || *value == '\0')
        value = getenv("LC_CTYPE");
    if (value == nullptr || *value == '\0')
        value = getenv("LANG");
    return value != nullptr && locale_is_utf8(value);
#endif
}

char to_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the characters from text to end spell lower, in any case.
bool same_letters(const char *text, const char *end, const char *lower)
{
    for (; text != end; ++text, ++lower)
        if (*lower == '\0' || to_lower(*text) != *lower)
            return false;
    return *lower == '\0';
}

// Characters that a terminal obeys although they print nothing: the bidi
// embeddings, overrides, isolates and marks, which reorder what follows
// ("Trojan Source", CVE-2021-42574), and the line and paragraph separators,
// which can make one name look like two lines. The joiners U+200C and U+200D
// stay: Persian and Arabic names and emoji sequences need them.
bool reorders_or_breaks(unsigned code_point)
{
    return code_point == 0x061C || code_point == 0x200E || code_point == 0x200F ||
           (code_point >= 0x2028 && code_point <= 0x202E) ||
           (code_point >= 0x2066 && code_point <= 0x2069);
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
    // Every character that reorders or breaks the line has two or three bytes.
    if (length == 4)
        return length;
    const unsigned code_point = length == 2
                                    ? (lead & 0x1FU) << 6U | (s[1] & 0x3FU)
                                    : (lead & 0x0FU) << 12U | (s[1] & 0x3FU) << 6U | (s[2] & 0x3FU);
    return reorders_or_breaks(code_point) ? 0 : length;
}

} // namespace

size_t shown_length(const unsigned char *s, bool utf8)
{
    if (is_printable_ascii(*s))
        return 1;
    // In any other character set a byte of 0x80 and up may be a C1 control,
    // or part of a character the tool cannot know, so all of them are escaped.
    return utf8 ? printable_sequence(s) : 0;
}

bool locale_is_utf8(const char *value)
{
    const char *codeset = value;
    for (const char *c = value; *c != '\0' && *c != '@'; ++c) {
        if (*c == '.') {
            codeset = c + 1;
            break;
        }
    }
    const char *end = codeset;
    while (*end != '\0' && *end != '@')
        ++end;
    return same_letters(codeset, end, "utf-8") || same_letters(codeset, end, "utf8");
}

bool code_page_is_utf8(unsigned code_page)
{
    return code_page == utf8_code_page;
}

void write_path(FILE *out, const char *path)
{
    if (!needs_care(path) || !is_terminal(out)) {
        fputs(path, out);
        return;
    }
    const bool utf8 = terminal_takes_utf8();
    const auto *s = reinterpret_cast<const unsigned char *>(path);
    while (*s != '\0') {
        const size_t n = shown_length(s, utf8);
        if (n > 0) {
            fwrite(s, 1, n, out);
            s += n;
        } else {
            fprintf(out, "\\%03o", *s++);
        }
    }
}
