// Writes the bundled sample image: make_sample examples/image.pcx
#include <cstdio>

#include "sample_image.hpp"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample OUTPUT.pcx\n");
        return 2;
    }
    const auto bytes = sample::build_file();
    std::FILE *f = std::fopen(argv[1], "wb");
    if (f == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    // A short write is only remembered here, so that the file is closed either way; fclose can
    // fail too, since it flushes what stdio still holds in its buffer.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
