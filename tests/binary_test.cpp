// Checks the executable under test from its ELF headers: a binary for the
// machine of the test itself, a position-independent executable, fully
// read-only relocations, a stack that is not executable, no run-time dependency on
// libstdc++, for a static build no program interpreter, and for a shipped
// binary (one given through ZELKABRINT_EXE) no symbol table and no
// interpreter.
#include <gtest/gtest.h>

#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "run_tool.hpp"

namespace {

// The tool is built for the same host as this test, so it has the same
// word size and byte order.
constexpr unsigned char host_data =
    __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? ELFDATA2MSB : ELFDATA2LSB;

#if UINTPTR_MAX > 0xFFFFFFFFU
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
using Dyn = Elf64_Dyn;
using Shdr = Elf64_Shdr;
constexpr unsigned char host_class = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
using Dyn = Elf32_Dyn;
using Shdr = Elf32_Shdr;
constexpr unsigned char host_class = ELFCLASS32;
#endif

struct Elf {
    std::string bytes;
    Ehdr header{};
    std::vector<Phdr> segments;
    std::vector<Shdr> sections;
    std::vector<Dyn> dynamic;

    template <typename T> T at(std::size_t offset) const
    {
        T value{};
        if (offset + sizeof value <= bytes.size())
            std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    // File offset of a virtual address, through the loadable segments.
    std::size_t offset_of(std::uint64_t address) const
    {
        const auto s = std::find_if(segments.begin(), segments.end(), [&](const Phdr &p) {
            return p.p_type == PT_LOAD && address >= p.p_vaddr && address < p.p_vaddr + p.p_filesz;
        });
        return s == segments.end() ? bytes.size()
                                   : static_cast<std::size_t>(address - s->p_vaddr + s->p_offset);
    }

    bool has_section(std::uint32_t type) const
    {
        return std::any_of(sections.begin(), sections.end(),
                           [&](const Shdr &s) { return s.sh_type == type; });
    }

    const Phdr *segment(std::uint32_t type) const
    {
        const auto s = std::find_if(segments.begin(), segments.end(),
                                    [&](const Phdr &p) { return p.p_type == type; });
        return s == segments.end() ? nullptr : &*s;
    }

    std::uint64_t dynamic_value(std::int64_t tag) const
    {
        const auto d = std::find_if(dynamic.begin(), dynamic.end(),
                                    [&](const Dyn &e) { return e.d_tag == tag; });
        return d == dynamic.end() ? 0 : d->d_un.d_val;
    }

    std::vector<std::string> needed() const
    {
        std::vector<std::string> names;
        const std::size_t strtab = offset_of(dynamic_value(DT_STRTAB));
        for (const auto &d : dynamic)
            if (d.d_tag == DT_NEEDED && strtab + d.d_un.d_val < bytes.size())
                names.emplace_back(bytes.c_str() + strtab + d.d_un.d_val);
        return names;
    }
};

Elf load(const std::string &path)
{
    Elf elf;
    elf.bytes = read_file(path);
    elf.header = elf.at<Ehdr>(0);
    for (unsigned i = 0; i < elf.header.e_phnum; ++i)
        elf.segments.push_back(elf.at<Phdr>(elf.header.e_phoff + i * sizeof(Phdr)));
    for (unsigned i = 0; i < elf.header.e_shnum; ++i)
        elf.sections.push_back(elf.at<Shdr>(elf.header.e_shoff + i * sizeof(Shdr)));
    if (const auto *dyn = elf.segment(PT_DYNAMIC)) {
        for (std::size_t off = dyn->p_offset; off + sizeof(Dyn) <= dyn->p_offset + dyn->p_filesz;
             off += sizeof(Dyn)) {
            const auto d = elf.at<Dyn>(off);
            if (d.d_tag == DT_NULL)
                break;
            elf.dynamic.push_back(d);
        }
    }
    return elf;
}

} // namespace

TEST(ReleaseBinary, IsHardenedPie)
{
    const Elf elf = load(tool_path());
    ASSERT_EQ(0, std::memcmp(elf.header.e_ident, ELFMAG, SELFMAG)) << tool_path() << " is not ELF";
    ASSERT_EQ(host_class, elf.header.e_ident[EI_CLASS]);
    ASSERT_EQ(host_data, elf.header.e_ident[EI_DATA]) << "the byte order is not this host's";
    // The machine this test program is built for, from its own header (an
    // emulator such as qemu-user shows the program it runs as /proc/self/exe):
    // a binary for another CPU of the same word size would pass the class
    // check alone.
    const Elf self = load("/proc/self/exe");
    ASSERT_EQ(0, std::memcmp(self.header.e_ident, ELFMAG, SELFMAG)) << "cannot read /proc/self/exe";
    ASSERT_EQ(self.header.e_machine, elf.header.e_machine) << "a binary for another machine";
    EXPECT_EQ(ET_DYN, elf.header.e_type) << "not position-independent";
    EXPECT_NE(0U, elf.dynamic_value(DT_FLAGS_1) & DF_1_PIE) << "not marked PIE";

    EXPECT_NE(nullptr, elf.segment(PT_GNU_RELRO)) << "no RELRO segment";
    const bool now = (elf.dynamic_value(DT_FLAGS) & DF_BIND_NOW) != 0 ||
                     (elf.dynamic_value(DT_FLAGS_1) & DF_1_NOW) != 0;
    EXPECT_TRUE(now) << "RELRO is partial: no BIND_NOW";

    const auto *stack = elf.segment(PT_GNU_STACK);
    ASSERT_NE(nullptr, stack);
    EXPECT_EQ(0U, stack->p_flags & PF_X) << "executable stack";

    for (const auto &name : elf.needed())
        EXPECT_EQ(std::string::npos, name.find("libstdc++")) << "depends on " << name;
    // A binary without a program interpreter has nothing to load libraries.
    if (elf.segment(PT_INTERP) == nullptr) {
        EXPECT_TRUE(elf.needed().empty()) << "static binary needs shared libraries";
    }
    // Every Linux binary the project ships, in a tarball or a package, is
    // the stripped static PIE of a release build.
    if (!testing_own_build() || ZELKABRINT_STATIC_BUILD) {
        EXPECT_EQ(nullptr, elf.segment(PT_INTERP)) << "static build has a program interpreter";
    }
    if (!testing_own_build()) {
        EXPECT_FALSE(elf.has_section(SHT_SYMTAB)) << tool_path() << " is not stripped";
    }
}
