// Checks the real reader and report against the input bytes themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads data as a PCX file, once through a stream that can seek and, where
// the host allows it, once through one that cannot, prints the report and
// compares it with the report built from the bytes directly: each field the
// little-endian value at its offset, 255 for every byte past the end.
// Returns an empty string when all agree, else what differed.
std::string check_header_report(const std::uint8_t *data, std::size_t size);
