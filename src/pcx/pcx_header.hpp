// The PCX header record and the reader that fills it from a file.
#pragma once

#include <stdint.h>
#include <stdio.h>

// Raw header values, unchecked. Bytes the file cannot supply read as 0xFF,
// so a word with both bytes missing is 65535.
struct PcxHeader {
    uint8_t manufacturer;
    uint8_t version;
    uint8_t encoding;
    uint8_t bits_per_pixel;
    uint16_t x_min;
    uint16_t y_min;
    uint16_t x_max;
    uint16_t y_max;
    uint16_t h_resolution;
    uint16_t v_resolution;
    uint8_t reserved;
    uint8_t num_planes;
    uint16_t bytes_per_line;
    uint16_t palette_info;
    uint16_t h_screen_size;
    uint16_t v_screen_size;
    const char *file_name; // the command-line argument itself, not a copy
};

// Exchanges the two bytes of a word.
uint16_t swap_bytes(uint16_t value);

// Reads two bytes and returns them with the first as the high-order byte;
// swap_bytes turns that into the file's little-endian value.
uint16_t read_word(FILE *stream);

// Reads the 26 header bytes at offsets 0-15 and 64-73 from an open stream
// positioned at the start of the file. Leaves file_name alone. Returns false
// if a read failed with an error; end of file is no error.
bool read_fields(PcxHeader &header, FILE *stream);

// Opens path read-only, fills header from it and closes it. Prints a message
// and ends the process with status 1 if the file cannot be opened or read.
void read_header(PcxHeader &header, const char *path);
