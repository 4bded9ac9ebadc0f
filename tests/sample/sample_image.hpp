// The picture in examples/image.pcx: a 320 x 200, 8-bit image with its own
// 256-colour palette. Shared by the generator and the test that decodes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sample {

constexpr int width = 320;
constexpr int height = 200;

// Diagonal bands crossed by rings, so that runs of both lengths occur and
// indices of 0xC0 and above (which RLE must escape) appear.
inline std::uint8_t pixel(int x, int y)
{
    const int dx = x - width / 2;
    const int dy = y - height / 2;
    const int ring = (dx * dx + dy * dy) / 400;
    const int band = (x + 2 * y) / 16;
    return static_cast<std::uint8_t>(((ring * 23 + band * 7) & 0xFF));
}

// A smooth ramp through red, green and blue.
inline std::array<std::uint8_t, 3> palette_entry(int index)
{
    const int phase = index % 86;
    const int up = phase * 3;
    const int down = 255 - up;
    const int third = index / 86;
    const int r = third == 0 ? down : (third == 2 ? up : 0);
    const int g = third == 0 ? up : (third == 1 ? down : 0);
    const int b = third == 1 ? up : (third == 2 ? down : 0);
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

inline void put_word(std::vector<std::uint8_t> &out, std::size_t offset, unsigned value)
{
    out[offset] = static_cast<std::uint8_t>(value & 0xFFU);
    out[offset + 1] = static_cast<std::uint8_t>(value >> 8U);
}

// PCX RLE: a byte with the top two bits set is a count (1-63) for the byte
// after it, so a single pixel of 0xC0 or above needs a count of one. Runs do
// not cross scanlines.
inline void encode_line(std::vector<std::uint8_t> &out, const std::vector<std::uint8_t> &line)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const std::uint8_t value = line[i];
        std::size_t run = 1;
        while (i + run < line.size() && line[i + run] == value && run < 63)
            ++run;
        if (run > 1 || value >= 0xC0)
            out.push_back(static_cast<std::uint8_t>(0xC0U | run));
        out.push_back(value);
        i += run;
    }
}

// The whole file: 128-byte header, RLE scanlines, 0x0C, 768-byte palette.
inline std::vector<std::uint8_t> build_file()
{
    std::vector<std::uint8_t> out(128, 0);
    out[0] = 10; // ZSoft
    out[1] = 5;  // version 3.0 and later, with a 256-colour palette
    out[2] = 1;  // RLE
    out[3] = 8;
    put_word(out, 8, width - 1);
    put_word(out, 10, height - 1);
    put_word(out, 12, 300);
    put_word(out, 14, 300);
    out[65] = 1;
    put_word(out, 66, width);
    put_word(out, 68, 1); // colour
    std::vector<std::uint8_t> line(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            line[static_cast<std::size_t>(x)] = pixel(x, y);
        encode_line(out, line);
    }
    out.push_back(0x0C);
    for (int i = 0; i < 256; ++i) {
        const auto rgb = palette_entry(i);
        out.insert(out.end(), rgb.begin(), rgb.end());
    }
    return out;
}

} // namespace sample
