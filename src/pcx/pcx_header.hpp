// The PCX header record and the reader that fills it from a file.
#pragma once

#include <cstdint>
#include <cstdio>

// Raw header values, unchecked. Bytes the file cannot supply read as 0xFF,
// so a word with both bytes missing is 65535.
struct PcxHeader {
    std::uint8_t manufacturer;
    std::uint8_t version;
    std::uint8_t encoding;
    std::uint8_t bits_per_pixel;
    std::uint16_t x_min;
    std::uint16_t y_min;
    std::uint16_t x_max;
    std::uint16_t y_max;
    std::uint16_t h_resolution;
    std::uint16_t v_resolution;
    std::uint8_t reserved;
    std::uint8_t num_planes;
    std::uint16_t bytes_per_line;
    std::uint16_t palette_info;
    std::uint16_t h_screen_size;
    std::uint16_t v_screen_size;
    const char *file_name; // the command-line argument itself, not a copy
};

// Exchanges the two bytes of a word.
std::uint16_t swap_bytes(std::uint16_t value);

// Reads two bytes and returns them with the first as the high-order byte;
// swap_bytes turns that into the file's little-endian value.
std::uint16_t read_word(std::FILE *stream);

// Reads the 26 header bytes at offsets 0-15 and 64-73 from an open stream
// positioned at the start of the file. Leaves file_name alone. Returns false
// if a read failed with an error; end of file is no error.
bool read_fields(PcxHeader &header, std::FILE *stream);

// Opens path read-only, fills header from it and closes it. Prints a message
// and ends the process with status 1 if the file cannot be opened or read.
void read_header(PcxHeader &header, const char *path);
