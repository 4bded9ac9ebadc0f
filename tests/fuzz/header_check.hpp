// Checks the real reader and report against the input bytes themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads data as a PCX file, once through a stream that can seek and, where
// the host allows it, once through one that cannot, prints the report and
// compares it with the report built from the bytes directly: each field the
// little-endian value at its offset, 255 for every byte past the end.
// Where the host allows it, it also reads through the pipe-like stream with
// one read failing at a byte chosen from the input, as check_failed_read.
// Returns an empty string when all agree, else what differed.
std::string check_header_report(const std::uint8_t *data, std::size_t size);

// True where a stream can be made to fail a read at a chosen byte.
bool can_fail_reads();

// Reads data through a pipe-like stream whose read of the byte at fail_at
// fails, and checks that the reader reports the error exactly when it needs
// that byte, and otherwise gives the usual report. Returns what was wrong.
std::string check_failed_read(const std::uint8_t *data, std::size_t size, std::size_t fail_at);
