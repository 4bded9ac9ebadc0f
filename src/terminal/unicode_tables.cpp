// The terminal rule's tables, from the Unicode Character Database, written
// by unicode_tables.py from unicode-data.tar.xz; the test suite checks them
// against the database's files.
#include "unicode_tables.hpp"

// clang-format off

// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const char unicode_tables_version[] = "17.0.0";
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const char unicode_age_floor[] = "11.0";

// General_Category Cn: unassigned, noncharacters included.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange unassigned_ranges[] = {
    {0x378, 0x379},      {0x380, 0x383},      {0x38B, 0x38B},      {0x38D, 0x38D},
    {0x3A2, 0x3A2},      {0x530, 0x530},      {0x557, 0x558},      {0x58B, 0x58C},
    {0x590, 0x590},      {0x5C8, 0x5CF},      {0x5EB, 0x5EE},      {0x5F5, 0x5FF},
    {0x70E, 0x70E},      {0x74B, 0x74C},      {0x7B2, 0x7BF},      {0x7FB, 0x7FC},
    {0x82E, 0x82F},      {0x83F, 0x83F},      {0x85C, 0x85D},      {0x85F, 0x85F},
    {0x86B, 0x86F},      {0x892, 0x896},      {0x984, 0x984},      {0x98D, 0x98E},
    {0x991, 0x992},      {0x9A9, 0x9A9},      {0x9B1, 0x9B1},      {0x9B3, 0x9B5},
    {0x9BA, 0x9BB},      {0x9C5, 0x9C6},      {0x9C9, 0x9CA},      {0x9CF, 0x9D6},
    {0x9D8, 0x9DB},      {0x9DE, 0x9DE},      {0x9E4, 0x9E5},      {0x9FF, 0xA00},
    {0xA04, 0xA04},      {0xA0B, 0xA0E},      {0xA11, 0xA12},      {0xA29, 0xA29},
    {0xA31, 0xA31},      {0xA34, 0xA34},      {0xA37, 0xA37},      {0xA3A, 0xA3B},
    {0xA3D, 0xA3D},      {0xA43, 0xA46},      {0xA49, 0xA4A},      {0xA4E, 0xA50},
    {0xA52, 0xA58},      {0xA5D, 0xA5D},      {0xA5F, 0xA65},      {0xA77, 0xA80},
    {0xA84, 0xA84},      {0xA8E, 0xA8E},      {0xA92, 0xA92},      {0xAA9, 0xAA9},
    {0xAB1, 0xAB1},      {0xAB4, 0xAB4},      {0xABA, 0xABB},      {0xAC6, 0xAC6},
    {0xACA, 0xACA},      {0xACE, 0xACF},      {0xAD1, 0xADF},      {0xAE4, 0xAE5},
    {0xAF2, 0xAF8},      {0xB00, 0xB00},      {0xB04, 0xB04},      {0xB0D, 0xB0E},
    {0xB11, 0xB12},      {0xB29, 0xB29},      {0xB31, 0xB31},      {0xB34, 0xB34},
    {0xB3A, 0xB3B},      {0xB45, 0xB46},      {0xB49, 0xB4A},      {0xB4E, 0xB54},
    {0xB58, 0xB5B},      {0xB5E, 0xB5E},      {0xB64, 0xB65},      {0xB78, 0xB81},
    {0xB84, 0xB84},      {0xB8B, 0xB8D},      {0xB91, 0xB91},      {0xB96, 0xB98},
    {0xB9B, 0xB9B},      {0xB9D, 0xB9D},      {0xBA0, 0xBA2},      {0xBA5, 0xBA7},
    {0xBAB, 0xBAD},      {0xBBA, 0xBBD},      {0xBC3, 0xBC5},      {0xBC9, 0xBC9},
    {0xBCE, 0xBCF},      {0xBD1, 0xBD6},      {0xBD8, 0xBE5},      {0xBFB, 0xBFF},
    {0xC0D, 0xC0D},      {0xC11, 0xC11},      {0xC29, 0xC29},      {0xC3A, 0xC3B},
    {0xC45, 0xC45},      {0xC49, 0xC49},      {0xC4E, 0xC54},      {0xC57, 0xC57},
    {0xC5B, 0xC5B},      {0xC5E, 0xC5F},      {0xC64, 0xC65},      {0xC70, 0xC76},
    {0xC8D, 0xC8D},      {0xC91, 0xC91},      {0xCA9, 0xCA9},      {0xCB4, 0xCB4},
    {0xCBA, 0xCBB},      {0xCC5, 0xCC5},      {0xCC9, 0xCC9},      {0xCCE, 0xCD4},
    {0xCD7, 0xCDB},      {0xCDF, 0xCDF},      {0xCE4, 0xCE5},      {0xCF0, 0xCF0},
    {0xCF4, 0xCFF},      {0xD0D, 0xD0D},      {0xD11, 0xD11},      {0xD45, 0xD45},
    {0xD49, 0xD49},      {0xD50, 0xD53},      {0xD64, 0xD65},      {0xD80, 0xD80},
    {0xD84, 0xD84},      {0xD97, 0xD99},      {0xDB2, 0xDB2},      {0xDBC, 0xDBC},
    {0xDBE, 0xDBF},      {0xDC7, 0xDC9},      {0xDCB, 0xDCE},      {0xDD5, 0xDD5},
    {0xDD7, 0xDD7},      {0xDE0, 0xDE5},      {0xDF0, 0xDF1},      {0xDF5, 0xE00},
    {0xE3B, 0xE3E},      {0xE5C, 0xE80},      {0xE83, 0xE83},      {0xE85, 0xE85},
    {0xE8B, 0xE8B},      {0xEA4, 0xEA4},      {0xEA6, 0xEA6},      {0xEBE, 0xEBF},
    {0xEC5, 0xEC5},      {0xEC7, 0xEC7},      {0xECF, 0xECF},      {0xEDA, 0xEDB},
    {0xEE0, 0xEFF},      {0xF48, 0xF48},      {0xF6D, 0xF70},      {0xF98, 0xF98},
    {0xFBD, 0xFBD},      {0xFCD, 0xFCD},      {0xFDB, 0xFFF},      {0x10C6, 0x10C6},
    {0x10C8, 0x10CC},    {0x10CE, 0x10CF},    {0x1249, 0x1249},    {0x124E, 0x124F},
    {0x1257, 0x1257},    {0x1259, 0x1259},    {0x125E, 0x125F},    {0x1289, 0x1289},
    {0x128E, 0x128F},    {0x12B1, 0x12B1},    {0x12B6, 0x12B7},    {0x12BF, 0x12BF},
    {0x12C1, 0x12C1},    {0x12C6, 0x12C7},    {0x12D7, 0x12D7},    {0x1311, 0x1311},
    {0x1316, 0x1317},    {0x135B, 0x135C},    {0x137D, 0x137F},    {0x139A, 0x139F},
    {0x13F6, 0x13F7},    {0x13FE, 0x13FF},    {0x169D, 0x169F},    {0x16F9, 0x16FF},
    {0x1716, 0x171E},    {0x1737, 0x173F},    {0x1754, 0x175F},    {0x176D, 0x176D},
    {0x1771, 0x1771},    {0x1774, 0x177F},    {0x17DE, 0x17DF},    {0x17EA, 0x17EF},
    {0x17FA, 0x17FF},    {0x181A, 0x181F},    {0x1879, 0x187F},    {0x18AB, 0x18AF},
    {0x18F6, 0x18FF},    {0x191F, 0x191F},    {0x192C, 0x192F},    {0x193C, 0x193F},
    {0x1941, 0x1943},    {0x196E, 0x196F},    {0x1975, 0x197F},    {0x19AC, 0x19AF},
    {0x19CA, 0x19CF},    {0x19DB, 0x19DD},    {0x1A1C, 0x1A1D},    {0x1A5F, 0x1A5F},
    {0x1A7D, 0x1A7E},    {0x1A8A, 0x1A8F},    {0x1A9A, 0x1A9F},    {0x1AAE, 0x1AAF},
    {0x1ADE, 0x1ADF},    {0x1AEC, 0x1AFF},    {0x1B4D, 0x1B4D},    {0x1BF4, 0x1BFB},
    {0x1C38, 0x1C3A},    {0x1C4A, 0x1C4C},    {0x1C8B, 0x1C8F},    {0x1CBB, 0x1CBC},
    {0x1CC8, 0x1CCF},    {0x1CFB, 0x1CFF},    {0x1F16, 0x1F17},    {0x1F1E, 0x1F1F},
    {0x1F46, 0x1F47},    {0x1F4E, 0x1F4F},    {0x1F58, 0x1F58},    {0x1F5A, 0x1F5A},
    {0x1F5C, 0x1F5C},    {0x1F5E, 0x1F5E},    {0x1F7E, 0x1F7F},    {0x1FB5, 0x1FB5},
    {0x1FC5, 0x1FC5},    {0x1FD4, 0x1FD5},    {0x1FDC, 0x1FDC},    {0x1FF0, 0x1FF1},
    {0x1FF5, 0x1FF5},    {0x1FFF, 0x1FFF},    {0x2065, 0x2065},    {0x2072, 0x2073},
    {0x208F, 0x208F},    {0x209D, 0x209F},    {0x20C2, 0x20CF},    {0x20F1, 0x20FF},
    {0x218C, 0x218F},    {0x242A, 0x243F},    {0x244B, 0x245F},    {0x2B74, 0x2B75},
    {0x2CF4, 0x2CF8},    {0x2D26, 0x2D26},    {0x2D28, 0x2D2C},    {0x2D2E, 0x2D2F},
    {0x2D68, 0x2D6E},    {0x2D71, 0x2D7E},    {0x2D97, 0x2D9F},    {0x2DA7, 0x2DA7},
    {0x2DAF, 0x2DAF},    {0x2DB7, 0x2DB7},    {0x2DBF, 0x2DBF},    {0x2DC7, 0x2DC7},
    {0x2DCF, 0x2DCF},    {0x2DD7, 0x2DD7},    {0x2DDF, 0x2DDF},    {0x2E5E, 0x2E7F},
    {0x2E9A, 0x2E9A},    {0x2EF4, 0x2EFF},    {0x2FD6, 0x2FEF},    {0x3040, 0x3040},
    {0x3097, 0x3098},    {0x3100, 0x3104},    {0x3130, 0x3130},    {0x318F, 0x318F},
    {0x31E6, 0x31EE},    {0x321F, 0x321F},    {0xA48D, 0xA48F},    {0xA4C7, 0xA4CF},
    {0xA62C, 0xA63F},    {0xA6F8, 0xA6FF},    {0xA7DD, 0xA7F0},    {0xA82D, 0xA82F},
    {0xA83A, 0xA83F},    {0xA878, 0xA87F},    {0xA8C6, 0xA8CD},    {0xA8DA, 0xA8DF},
    {0xA954, 0xA95E},    {0xA97D, 0xA97F},    {0xA9CE, 0xA9CE},    {0xA9DA, 0xA9DD},
    {0xA9FF, 0xA9FF},    {0xAA37, 0xAA3F},    {0xAA4E, 0xAA4F},    {0xAA5A, 0xAA5B},
    {0xAAC3, 0xAADA},    {0xAAF7, 0xAB00},    {0xAB07, 0xAB08},    {0xAB0F, 0xAB10},
    {0xAB17, 0xAB1F},    {0xAB27, 0xAB27},    {0xAB2F, 0xAB2F},    {0xAB6C, 0xAB6F},
    {0xABEE, 0xABEF},    {0xABFA, 0xABFF},    {0xD7A4, 0xD7AF},    {0xD7C7, 0xD7CA},
    {0xD7FC, 0xD7FF},    {0xFA6E, 0xFA6F},    {0xFADA, 0xFAFF},    {0xFB07, 0xFB12},
    {0xFB18, 0xFB1C},    {0xFB37, 0xFB37},    {0xFB3D, 0xFB3D},    {0xFB3F, 0xFB3F},
    {0xFB42, 0xFB42},    {0xFB45, 0xFB45},    {0xFDD0, 0xFDEF},    {0xFE1A, 0xFE1F},
    {0xFE53, 0xFE53},    {0xFE67, 0xFE67},    {0xFE6C, 0xFE6F},    {0xFE75, 0xFE75},
    {0xFEFD, 0xFEFE},    {0xFF00, 0xFF00},    {0xFFBF, 0xFFC1},    {0xFFC8, 0xFFC9},
    {0xFFD0, 0xFFD1},    {0xFFD8, 0xFFD9},    {0xFFDD, 0xFFDF},    {0xFFE7, 0xFFE7},
    {0xFFEF, 0xFFF8},    {0xFFFE, 0xFFFF},    {0x1000C, 0x1000C},  {0x10027, 0x10027},
    {0x1003B, 0x1003B},  {0x1003E, 0x1003E},  {0x1004E, 0x1004F},  {0x1005E, 0x1007F},
    {0x100FB, 0x100FF},  {0x10103, 0x10106},  {0x10134, 0x10136},  {0x1018F, 0x1018F},
    {0x1019D, 0x1019F},  {0x101A1, 0x101CF},  {0x101FE, 0x1027F},  {0x1029D, 0x1029F},
    {0x102D1, 0x102DF},  {0x102FC, 0x102FF},  {0x10324, 0x1032C},  {0x1034B, 0x1034F},
    {0x1037B, 0x1037F},  {0x1039E, 0x1039E},  {0x103C4, 0x103C7},  {0x103D6, 0x103FF},
    {0x1049E, 0x1049F},  {0x104AA, 0x104AF},  {0x104D4, 0x104D7},  {0x104FC, 0x104FF},
    {0x10528, 0x1052F},  {0x10564, 0x1056E},  {0x1057B, 0x1057B},  {0x1058B, 0x1058B},
    {0x10593, 0x10593},  {0x10596, 0x10596},  {0x105A2, 0x105A2},  {0x105B2, 0x105B2},
    {0x105BA, 0x105BA},  {0x105BD, 0x105BF},  {0x105F4, 0x105FF},  {0x10737, 0x1073F},
    {0x10756, 0x1075F},  {0x10768, 0x1077F},  {0x10786, 0x10786},  {0x107B1, 0x107B1},
    {0x107BB, 0x107FF},  {0x10806, 0x10807},  {0x10809, 0x10809},  {0x10836, 0x10836},
    {0x10839, 0x1083B},  {0x1083D, 0x1083E},  {0x10856, 0x10856},  {0x1089F, 0x108A6},
    {0x108B0, 0x108DF},  {0x108F3, 0x108F3},  {0x108F6, 0x108FA},  {0x1091C, 0x1091E},
    {0x1093A, 0x1093E},  {0x1095A, 0x1097F},  {0x109B8, 0x109BB},  {0x109D0, 0x109D1},
    {0x10A04, 0x10A04},  {0x10A07, 0x10A0B},  {0x10A14, 0x10A14},  {0x10A18, 0x10A18},
    {0x10A36, 0x10A37},  {0x10A3B, 0x10A3E},  {0x10A49, 0x10A4F},  {0x10A59, 0x10A5F},
    {0x10AA0, 0x10ABF},  {0x10AE7, 0x10AEA},  {0x10AF7, 0x10AFF},  {0x10B36, 0x10B38},
    {0x10B56, 0x10B57},  {0x10B73, 0x10B77},  {0x10B92, 0x10B98},  {0x10B9D, 0x10BA8},
    {0x10BB0, 0x10BFF},  {0x10C49, 0x10C7F},  {0x10CB3, 0x10CBF},  {0x10CF3, 0x10CF9},
    {0x10D28, 0x10D2F},  {0x10D3A, 0x10D3F},  {0x10D66, 0x10D68},  {0x10D86, 0x10D8D},
    {0x10D90, 0x10E5F},  {0x10E7F, 0x10E7F},  {0x10EAA, 0x10EAA},  {0x10EAE, 0x10EAF},
    {0x10EB2, 0x10EC1},  {0x10EC8, 0x10ECF},  {0x10ED9, 0x10EF9},  {0x10F28, 0x10F2F},
    {0x10F5A, 0x10F6F},  {0x10F8A, 0x10FAF},  {0x10FCC, 0x10FDF},  {0x10FF7, 0x10FFF},
    {0x1104E, 0x11051},  {0x11076, 0x1107E},  {0x110C3, 0x110CC},  {0x110CE, 0x110CF},
    {0x110E9, 0x110EF},  {0x110FA, 0x110FF},  {0x11135, 0x11135},  {0x11148, 0x1114F},
    {0x11177, 0x1117F},  {0x111E0, 0x111E0},  {0x111F5, 0x111FF},  {0x11212, 0x11212},
    {0x11242, 0x1127F},  {0x11287, 0x11287},  {0x11289, 0x11289},  {0x1128E, 0x1128E},
    {0x1129E, 0x1129E},  {0x112AA, 0x112AF},  {0x112EB, 0x112EF},  {0x112FA, 0x112FF},
    {0x11304, 0x11304},  {0x1130D, 0x1130E},  {0x11311, 0x11312},  {0x11329, 0x11329},
    {0x11331, 0x11331},  {0x11334, 0x11334},  {0x1133A, 0x1133A},  {0x11345, 0x11346},
    {0x11349, 0x1134A},  {0x1134E, 0x1134F},  {0x11351, 0x11356},  {0x11358, 0x1135C},
    {0x11364, 0x11365},  {0x1136D, 0x1136F},  {0x11375, 0x1137F},  {0x1138A, 0x1138A},
    {0x1138C, 0x1138D},  {0x1138F, 0x1138F},  {0x113B6, 0x113B6},  {0x113C1, 0x113C1},
    {0x113C3, 0x113C4},  {0x113C6, 0x113C6},  {0x113CB, 0x113CB},  {0x113D6, 0x113D6},
    {0x113D9, 0x113E0},  {0x113E3, 0x113FF},  {0x1145C, 0x1145C},  {0x11462, 0x1147F},
    {0x114C8, 0x114CF},  {0x114DA, 0x1157F},  {0x115B6, 0x115B7},  {0x115DE, 0x115FF},
    {0x11645, 0x1164F},  {0x1165A, 0x1165F},  {0x1166D, 0x1167F},  {0x116BA, 0x116BF},
    {0x116CA, 0x116CF},  {0x116E4, 0x116FF},  {0x1171B, 0x1171C},  {0x1172C, 0x1172F},
    {0x11747, 0x117FF},  {0x1183C, 0x1189F},  {0x118F3, 0x118FE},  {0x11907, 0x11908},
    {0x1190A, 0x1190B},  {0x11914, 0x11914},  {0x11917, 0x11917},  {0x11936, 0x11936},
    {0x11939, 0x1193A},  {0x11947, 0x1194F},  {0x1195A, 0x1199F},  {0x119A8, 0x119A9},
    {0x119D8, 0x119D9},  {0x119E5, 0x119FF},  {0x11A48, 0x11A4F},  {0x11AA3, 0x11AAF},
    {0x11AF9, 0x11AFF},  {0x11B0A, 0x11B5F},  {0x11B68, 0x11BBF},  {0x11BE2, 0x11BEF},
    {0x11BFA, 0x11BFF},  {0x11C09, 0x11C09},  {0x11C37, 0x11C37},  {0x11C46, 0x11C4F},
    {0x11C6D, 0x11C6F},  {0x11C90, 0x11C91},  {0x11CA8, 0x11CA8},  {0x11CB7, 0x11CFF},
    {0x11D07, 0x11D07},  {0x11D0A, 0x11D0A},  {0x11D37, 0x11D39},  {0x11D3B, 0x11D3B},
    {0x11D3E, 0x11D3E},  {0x11D48, 0x11D4F},  {0x11D5A, 0x11D5F},  {0x11D66, 0x11D66},
    {0x11D69, 0x11D69},  {0x11D8F, 0x11D8F},  {0x11D92, 0x11D92},  {0x11D99, 0x11D9F},
    {0x11DAA, 0x11DAF},  {0x11DDC, 0x11DDF},  {0x11DEA, 0x11EDF},  {0x11EF9, 0x11EFF},
    {0x11F11, 0x11F11},  {0x11F3B, 0x11F3D},  {0x11F5B, 0x11FAF},  {0x11FB1, 0x11FBF},
    {0x11FF2, 0x11FFE},  {0x1239A, 0x123FF},  {0x1246F, 0x1246F},  {0x12475, 0x1247F},
    {0x12544, 0x12F8F},  {0x12FF3, 0x12FFF},  {0x13456, 0x1345F},  {0x143FB, 0x143FF},
    {0x14647, 0x160FF},  {0x1613A, 0x167FF},  {0x16A39, 0x16A3F},  {0x16A5F, 0x16A5F},
    {0x16A6A, 0x16A6D},  {0x16ABF, 0x16ABF},  {0x16ACA, 0x16ACF},  {0x16AEE, 0x16AEF},
    {0x16AF6, 0x16AFF},  {0x16B46, 0x16B4F},  {0x16B5A, 0x16B5A},  {0x16B62, 0x16B62},
    {0x16B78, 0x16B7C},  {0x16B90, 0x16D3F},  {0x16D7A, 0x16E3F},  {0x16E9B, 0x16E9F},
    {0x16EB9, 0x16EBA},  {0x16ED4, 0x16EFF},  {0x16F4B, 0x16F4E},  {0x16F88, 0x16F8E},
    {0x16FA0, 0x16FDF},  {0x16FE5, 0x16FEF},  {0x16FF7, 0x16FFF},  {0x18CD6, 0x18CFE},
    {0x18D1F, 0x18D7F},  {0x18DF3, 0x1AFEF},  {0x1AFF4, 0x1AFF4},  {0x1AFFC, 0x1AFFC},
    {0x1AFFF, 0x1AFFF},  {0x1B123, 0x1B131},  {0x1B133, 0x1B14F},  {0x1B153, 0x1B154},
    {0x1B156, 0x1B163},  {0x1B168, 0x1B16F},  {0x1B2FC, 0x1BBFF},  {0x1BC6B, 0x1BC6F},
    {0x1BC7D, 0x1BC7F},  {0x1BC89, 0x1BC8F},  {0x1BC9A, 0x1BC9B},  {0x1BCA4, 0x1CBFF},
    {0x1CCFD, 0x1CCFF},  {0x1CEB4, 0x1CEB9},  {0x1CED1, 0x1CEDF},  {0x1CEF1, 0x1CEFF},
    {0x1CF2E, 0x1CF2F},  {0x1CF47, 0x1CF4F},  {0x1CFC4, 0x1CFFF},  {0x1D0F6, 0x1D0FF},
    {0x1D127, 0x1D128},  {0x1D1EB, 0x1D1FF},  {0x1D246, 0x1D2BF},  {0x1D2D4, 0x1D2DF},
    {0x1D2F4, 0x1D2FF},  {0x1D357, 0x1D35F},  {0x1D379, 0x1D3FF},  {0x1D455, 0x1D455},
    {0x1D49D, 0x1D49D},  {0x1D4A0, 0x1D4A1},  {0x1D4A3, 0x1D4A4},  {0x1D4A7, 0x1D4A8},
    {0x1D4AD, 0x1D4AD},  {0x1D4BA, 0x1D4BA},  {0x1D4BC, 0x1D4BC},  {0x1D4C4, 0x1D4C4},
    {0x1D506, 0x1D506},  {0x1D50B, 0x1D50C},  {0x1D515, 0x1D515},  {0x1D51D, 0x1D51D},
    {0x1D53A, 0x1D53A},  {0x1D53F, 0x1D53F},  {0x1D545, 0x1D545},  {0x1D547, 0x1D549},
    {0x1D551, 0x1D551},  {0x1D6A6, 0x1D6A7},  {0x1D7CC, 0x1D7CD},  {0x1DA8C, 0x1DA9A},
    {0x1DAA0, 0x1DAA0},  {0x1DAB0, 0x1DEFF},  {0x1DF1F, 0x1DF24},  {0x1DF2B, 0x1DFFF},
    {0x1E007, 0x1E007},  {0x1E019, 0x1E01A},  {0x1E022, 0x1E022},  {0x1E025, 0x1E025},
    {0x1E02B, 0x1E02F},  {0x1E06E, 0x1E08E},  {0x1E090, 0x1E0FF},  {0x1E12D, 0x1E12F},
    {0x1E13E, 0x1E13F},  {0x1E14A, 0x1E14D},  {0x1E150, 0x1E28F},  {0x1E2AF, 0x1E2BF},
    {0x1E2FA, 0x1E2FE},  {0x1E300, 0x1E4CF},  {0x1E4FA, 0x1E5CF},  {0x1E5FB, 0x1E5FE},
    {0x1E600, 0x1E6BF},  {0x1E6DF, 0x1E6DF},  {0x1E6F6, 0x1E6FD},  {0x1E700, 0x1E7DF},
    {0x1E7E7, 0x1E7E7},  {0x1E7EC, 0x1E7EC},  {0x1E7EF, 0x1E7EF},  {0x1E7FF, 0x1E7FF},
    {0x1E8C5, 0x1E8C6},  {0x1E8D7, 0x1E8FF},  {0x1E94C, 0x1E94F},  {0x1E95A, 0x1E95D},
    {0x1E960, 0x1EC70},  {0x1ECB5, 0x1ED00},  {0x1ED3E, 0x1EDFF},  {0x1EE04, 0x1EE04},
    {0x1EE20, 0x1EE20},  {0x1EE23, 0x1EE23},  {0x1EE25, 0x1EE26},  {0x1EE28, 0x1EE28},
    {0x1EE33, 0x1EE33},  {0x1EE38, 0x1EE38},  {0x1EE3A, 0x1EE3A},  {0x1EE3C, 0x1EE41},
    {0x1EE43, 0x1EE46},  {0x1EE48, 0x1EE48},  {0x1EE4A, 0x1EE4A},  {0x1EE4C, 0x1EE4C},
    {0x1EE50, 0x1EE50},  {0x1EE53, 0x1EE53},  {0x1EE55, 0x1EE56},  {0x1EE58, 0x1EE58},
    {0x1EE5A, 0x1EE5A},  {0x1EE5C, 0x1EE5C},  {0x1EE5E, 0x1EE5E},  {0x1EE60, 0x1EE60},
    {0x1EE63, 0x1EE63},  {0x1EE65, 0x1EE66},  {0x1EE6B, 0x1EE6B},  {0x1EE73, 0x1EE73},
    {0x1EE78, 0x1EE78},  {0x1EE7D, 0x1EE7D},  {0x1EE7F, 0x1EE7F},  {0x1EE8A, 0x1EE8A},
    {0x1EE9C, 0x1EEA0},  {0x1EEA4, 0x1EEA4},  {0x1EEAA, 0x1EEAA},  {0x1EEBC, 0x1EEEF},
    {0x1EEF2, 0x1EFFF},  {0x1F02C, 0x1F02F},  {0x1F094, 0x1F09F},  {0x1F0AF, 0x1F0B0},
    {0x1F0C0, 0x1F0C0},  {0x1F0D0, 0x1F0D0},  {0x1F0F6, 0x1F0FF},  {0x1F1AE, 0x1F1E5},
    {0x1F203, 0x1F20F},  {0x1F23C, 0x1F23F},  {0x1F249, 0x1F24F},  {0x1F252, 0x1F25F},
    {0x1F266, 0x1F2FF},  {0x1F6D9, 0x1F6DB},  {0x1F6ED, 0x1F6EF},  {0x1F6FD, 0x1F6FF},
    {0x1F7DA, 0x1F7DF},  {0x1F7EC, 0x1F7EF},  {0x1F7F1, 0x1F7FF},  {0x1F80C, 0x1F80F},
    {0x1F848, 0x1F84F},  {0x1F85A, 0x1F85F},  {0x1F888, 0x1F88F},  {0x1F8AE, 0x1F8AF},
    {0x1F8BC, 0x1F8BF},  {0x1F8C2, 0x1F8CF},  {0x1F8D9, 0x1F8FF},  {0x1FA58, 0x1FA5F},
    {0x1FA6E, 0x1FA6F},  {0x1FA7D, 0x1FA7F},  {0x1FA8B, 0x1FA8D},  {0x1FAC7, 0x1FAC7},
    {0x1FAC9, 0x1FACC},  {0x1FADD, 0x1FADE},  {0x1FAEB, 0x1FAEE},  {0x1FAF9, 0x1FAFF},
    {0x1FB93, 0x1FB93},  {0x1FBFB, 0x1FFFF},  {0x2A6E0, 0x2A6FF},  {0x2B81E, 0x2B81F},
    {0x2CEAE, 0x2CEAF},  {0x2EBE1, 0x2EBEF},  {0x2EE5E, 0x2F7FF},  {0x2FA1E, 0x2FFFF},
    {0x3134B, 0x3134F},  {0x3347A, 0xE0000},  {0xE0002, 0xE001F},  {0xE0080, 0xE00FF},
    {0xE01F0, 0xEFFFF},  {0xFFFFE, 0xFFFFF},  {0x10FFFE, 0x10FFFF},
};
// Counted here because the array is complete here: sizeof gives all its bytes, divided by the
// bytes of one CodeRange, and a declaration without a bound would not compile in its place. Both
// ends of a range belong to it, so {0x378, 0x379} is two code points and {0x38B, 0x38B} one. The
// ranges ascend and do not overlap, which a binary search needs. Surrogates (U+D800 to U+DFFF) and
// private-use code points such as U+E000 are in no range, as they are not Cn, so a lookup here
// does not reject them. The last range ends at U+10FFFF, and a larger value matches nothing.
const size_t unassigned_ranges_count = sizeof unassigned_ranges / sizeof unassigned_ranges[0];

// Assigned after Unicode 11.0, the age floor (DerivedAge.txt).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange after_age_floor_ranges[] = {
    {0x61D, 0x61D},      {0x870, 0x891},      {0x897, 0x89F},      {0x8B5, 0x8B5},
    {0x8BE, 0x8D2},      {0xB55, 0xB55},      {0xC3C, 0xC3C},      {0xC5C, 0xC5D},
    {0xC77, 0xC77},      {0xCDC, 0xCDD},      {0xCF3, 0xCF3},      {0xD04, 0xD04},
    {0xD81, 0xD81},      {0xE86, 0xE86},      {0xE89, 0xE89},      {0xE8C, 0xE8C},
    {0xE8E, 0xE93},      {0xE98, 0xE98},      {0xEA0, 0xEA0},      {0xEA8, 0xEA9},
    {0xEAC, 0xEAC},      {0xEBA, 0xEBA},      {0xECE, 0xECE},      {0x170D, 0x170D},
    {0x1715, 0x1715},    {0x171F, 0x171F},    {0x180F, 0x180F},    {0x1ABF, 0x1ADD},
    {0x1AE0, 0x1AEB},    {0x1B4C, 0x1B4C},    {0x1B4E, 0x1B4F},    {0x1B7D, 0x1B7F},
    {0x1C89, 0x1C8A},    {0x1CFA, 0x1CFA},    {0x1DFA, 0x1DFA},    {0x20C0, 0x20C1},
    {0x2427, 0x2429},    {0x2B96, 0x2B97},    {0x2BC9, 0x2BC9},    {0x2BFF, 0x2BFF},
    {0x2C2F, 0x2C2F},    {0x2C5F, 0x2C5F},    {0x2E4F, 0x2E5D},    {0x2FFC, 0x2FFF},
    {0x31BB, 0x31BF},    {0x31E4, 0x31E5},    {0x31EF, 0x31EF},    {0x32FF, 0x32FF},
    {0x4DB6, 0x4DBF},    {0x9FF0, 0x9FFF},    {0xA7BA, 0xA7DC},    {0xA7F1, 0xA7F6},
    {0xA82C, 0xA82C},    {0xAB66, 0xAB6B},    {0xFBC2, 0xFBD2},    {0xFD40, 0xFD4F},
    {0xFD90, 0xFD91},    {0xFDC8, 0xFDCF},    {0xFDFE, 0xFDFF},    {0x1019C, 0x1019C},
    {0x10570, 0x1057A},  {0x1057C, 0x1058A},  {0x1058C, 0x10592},  {0x10594, 0x10595},
    {0x10597, 0x105A1},  {0x105A3, 0x105B1},  {0x105B3, 0x105B9},  {0x105BB, 0x105BC},
    {0x105C0, 0x105F3},  {0x10780, 0x10785},  {0x10787, 0x107B0},  {0x107B2, 0x107BA},
    {0x10940, 0x10959},  {0x10D40, 0x10D65},  {0x10D69, 0x10D85},  {0x10D8E, 0x10D8F},
    {0x10E80, 0x10EA9},  {0x10EAB, 0x10EAD},  {0x10EB0, 0x10EB1},  {0x10EC2, 0x10EC7},
    {0x10ED0, 0x10ED8},  {0x10EFA, 0x10EFF},  {0x10F70, 0x10F89},  {0x10FB0, 0x10FCB},
    {0x10FE0, 0x10FF6},  {0x11070, 0x11075},  {0x110C2, 0x110C2},  {0x11147, 0x11147},
    {0x111CE, 0x111CF},  {0x1123F, 0x11241},  {0x11380, 0x11389},  {0x1138B, 0x1138B},
    {0x1138E, 0x1138E},  {0x11390, 0x113B5},  {0x113B7, 0x113C0},  {0x113C2, 0x113C2},
    {0x113C5, 0x113C5},  {0x113C7, 0x113CA},  {0x113CC, 0x113D5},  {0x113D7, 0x113D8},
    {0x113E1, 0x113E2},  {0x1145A, 0x1145A},  {0x1145F, 0x11461},  {0x116B8, 0x116B9},
    {0x116D0, 0x116E3},  {0x11740, 0x11746},  {0x11900, 0x11906},  {0x11909, 0x11909},
    {0x1190C, 0x11913},  {0x11915, 0x11916},  {0x11918, 0x11935},  {0x11937, 0x11938},
    {0x1193B, 0x11946},  {0x11950, 0x11959},  {0x119A0, 0x119A7},  {0x119AA, 0x119D7},
    {0x119DA, 0x119E4},  {0x11A84, 0x11A85},  {0x11AB0, 0x11ABF},  {0x11B00, 0x11B09},
    {0x11B60, 0x11B67},  {0x11BC0, 0x11BE1},  {0x11BF0, 0x11BF9},  {0x11DB0, 0x11DDB},
    {0x11DE0, 0x11DE9},  {0x11F00, 0x11F10},  {0x11F12, 0x11F3A},  {0x11F3E, 0x11F5A},
    {0x11FB0, 0x11FB0},  {0x11FC0, 0x11FF1},  {0x11FFF, 0x11FFF},  {0x12F90, 0x12FF2},
    {0x1342F, 0x13455},  {0x13460, 0x143FA},  {0x16100, 0x16139},  {0x16A70, 0x16ABE},
    {0x16AC0, 0x16AC9},  {0x16D40, 0x16D79},  {0x16EA0, 0x16EB8},  {0x16EBB, 0x16ED3},
    {0x16F45, 0x16F4A},  {0x16F4F, 0x16F4F},  {0x16F7F, 0x16F87},  {0x16FE2, 0x16FE4},
    {0x16FF0, 0x16FF6},  {0x187F2, 0x187FF},  {0x18AF3, 0x18CD5},  {0x18CFF, 0x18D1E},
    {0x18D80, 0x18DF2},  {0x1AFF0, 0x1AFF3},  {0x1AFF5, 0x1AFFB},  {0x1AFFD, 0x1AFFE},
    {0x1B11F, 0x1B122},  {0x1B132, 0x1B132},  {0x1B150, 0x1B152},  {0x1B155, 0x1B155},
    {0x1B164, 0x1B167},  {0x1CC00, 0x1CCFC},  {0x1CD00, 0x1CEB3},  {0x1CEBA, 0x1CED0},
    {0x1CEE0, 0x1CEF0},  {0x1CF00, 0x1CF2D},  {0x1CF30, 0x1CF46},  {0x1CF50, 0x1CFC3},
    {0x1D1E9, 0x1D1EA},  {0x1D2C0, 0x1D2D3},  {0x1DF00, 0x1DF1E},  {0x1DF25, 0x1DF2A},
    {0x1E030, 0x1E06D},  {0x1E08F, 0x1E08F},  {0x1E100, 0x1E12C},  {0x1E130, 0x1E13D},
    {0x1E140, 0x1E149},  {0x1E14E, 0x1E14F},  {0x1E290, 0x1E2AE},  {0x1E2C0, 0x1E2F9},
    {0x1E2FF, 0x1E2FF},  {0x1E4D0, 0x1E4F9},  {0x1E5D0, 0x1E5FA},  {0x1E5FF, 0x1E5FF},
    {0x1E6C0, 0x1E6DE},  {0x1E6E0, 0x1E6F5},  {0x1E6FE, 0x1E6FF},  {0x1E7E0, 0x1E7E6},
    {0x1E7E8, 0x1E7EB},  {0x1E7ED, 0x1E7EE},  {0x1E7F0, 0x1E7FE},  {0x1E94B, 0x1E94B},
    {0x1ED01, 0x1ED3D},  {0x1F10D, 0x1F10F},  {0x1F16C, 0x1F16F},  {0x1F1AD, 0x1F1AD},
    {0x1F6D5, 0x1F6D8},  {0x1F6DC, 0x1F6DF},  {0x1F6FA, 0x1F6FC},  {0x1F774, 0x1F77F},
    {0x1F7D9, 0x1F7D9},  {0x1F7E0, 0x1F7EB},  {0x1F7F0, 0x1F7F0},  {0x1F8B0, 0x1F8BB},
    {0x1F8C0, 0x1F8C1},  {0x1F8D0, 0x1F8D8},  {0x1F90C, 0x1F90F},  {0x1F93F, 0x1F93F},
    {0x1F971, 0x1F972},  {0x1F977, 0x1F979},  {0x1F97B, 0x1F97B},  {0x1F9A3, 0x1F9AF},
    {0x1F9BA, 0x1F9BF},  {0x1F9C3, 0x1F9CF},  {0x1FA00, 0x1FA57},  {0x1FA70, 0x1FA7C},
    {0x1FA80, 0x1FA8A},  {0x1FA8E, 0x1FAC6},  {0x1FAC8, 0x1FAC8},  {0x1FACD, 0x1FADC},
    {0x1FADF, 0x1FAEA},  {0x1FAEF, 0x1FAF8},  {0x1FB00, 0x1FB92},  {0x1FB94, 0x1FBFA},
    {0x2A6D7, 0x2A6DF},  {0x2B735, 0x2B73F},  {0x2CEA2, 0x2CEAD},  {0x2EBF0, 0x2EE5D},
    {0x30000, 0x3134A},  {0x31350, 0x33479},
};
// These ranges share no code point with unassigned_ranges but fill gaps between them: U+0870 to
// U+0891 is here, U+0892 to U+0896 is unassigned, and U+0897 to U+089F is here again. A code point
// that the age floor does have is therefore one found in neither table, and a check against one of
// them alone lets the other kind through. U+1F971, for example, is assigned and so absent from
// unassigned_ranges, but {0x1F971, 0x1F972} catches it here. The table depends on
// unicode_age_floor: a new floor needs new ranges, and a new emoji_zwj_sequences, which is cut at
// the same version.
const size_t after_age_floor_ranges_count = sizeof after_age_floor_ranges / sizeof after_age_floor_ranges[0];

// Default_Ignorable_Code_Point: characters that draw nothing where they are
// not supported.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange default_ignorable_ranges[] = {
    {0xAD, 0xAD},        {0x34F, 0x34F},      {0x61C, 0x61C},      {0x115F, 0x1160},
    {0x17B4, 0x17B5},    {0x180B, 0x180F},    {0x200B, 0x200F},    {0x202A, 0x202E},
    {0x2060, 0x206F},    {0x3164, 0x3164},    {0xFE00, 0xFE0F},    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},    {0xFFF0, 0xFFF8},    {0x1BCA0, 0x1BCA3},  {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};
// Membership here does not exclude membership elsewhere. U+FE00 to U+FE0F are also in
// combining_ranges, U+FFF0 to U+FFF8 are also unassigned, and {0xE0000, 0xE0FFF} takes in the
// tags, the ideographic selectors and the unassigned code points between them. The joiners U+200C
// and U+200D lie inside {0x200B, 0x200F}, so the places where a joiner, selector or tag may be
// shown have to be decided before a match here is taken as a refusal. U+3164 and U+FFA0 are Hangul
// letters by category, not format characters, and of these tables only this one marks them as
// drawing nothing.
const size_t default_ignorable_ranges_count = sizeof default_ignorable_ranges / sizeof default_ignorable_ranges[0];

// General_Category Cf, the format characters, which draw nothing, less the
// Prepended_Concatenation_Marks, which draw (U+0600 ARABIC NUMBER SIGN).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange format_ranges[] = {
    {0xAD, 0xAD},        {0x61C, 0x61C},      {0x180E, 0x180E},    {0x200B, 0x200F},
    {0x202A, 0x202E},    {0x2060, 0x2064},    {0x2066, 0x206F},    {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},    {0x13430, 0x1343F},  {0x1BCA0, 0x1BCA3},  {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001},  {0xE0020, 0xE007F},
};
// Neither this table nor default_ignorable_ranges contains the other, so both are needed: U+FFF9
// to U+FFFB and U+13430 to U+1343F are only here, while U+034F and U+3164 are only there. The gap
// between {0x2060, 0x2064} and {0x2066, 0x206F} is U+2065, which is unassigned and so has no Cf
// category; the default-ignorable table runs straight across it. The Prepended_Concatenation_Marks
// left out here are still in combining_ranges (U+0600 in {0x600, 0x605}, U+06DD in {0x6D6,
// 0x6DD}), so they count towards a cell although they are not treated as invisible.
const size_t format_ranges_count = sizeof format_ranges / sizeof format_ranges[0];

// Unified_Ideograph, the bases of the ideographic variation sequences.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange unified_ideograph_ranges[] = {
    {0x3400, 0x4DBF},    {0x4E00, 0x9FFF},    {0xFA0E, 0xFA0F},    {0xFA11, 0xFA11},
    {0xFA13, 0xFA14},    {0xFA1F, 0xFA1F},    {0xFA21, 0xFA21},    {0xFA23, 0xFA24},
    {0xFA27, 0xFA29},    {0x20000, 0x2A6DF},  {0x2A700, 0x2B81D},  {0x2B820, 0x2CEAD},
    {0x2CEB0, 0x2EBE0},  {0x2EBF0, 0x2EE5D},  {0x30000, 0x3134A},  {0x31350, 0x33479},
};
// The short ranges from U+FA0E to U+FA29 are the twelve characters among the compatibility
// ideographs that have the property; their neighbours do not, so U+FA10 is no base, and merging
// these ranges into one would be wrong. The property says nothing of age: U+9FF0 to U+9FFF are
// inside {0x4E00, 0x9FFF} and also in after_age_floor_ranges, so a match here does not mean that
// the character may be shown. The ideographic sequences are not listed pair by pair in
// variation_sequences; a range test on the base stands in for such a list.
const size_t unified_ideograph_ranges_count = sizeof unified_ideograph_ranges / sizeof unified_ideograph_ranges[0];

// White_Space.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange white_space_ranges[] = {
    {0x9, 0xD},          {0x20, 0x20},        {0x85, 0x85},        {0xA0, 0xA0},
    {0x1680, 0x1680},    {0x2000, 0x200A},    {0x2028, 0x2029},    {0x202F, 0x202F},
    {0x205F, 0x205F},    {0x3000, 0x3000},
};
// Ten ranges hold 25 code points, of which {0x2000, 0x200A} alone gives eleven. Some characters
// that look blank are not in it, because they lack the property: U+2800 BRAILLE PATTERN BLANK,
// which the rule for the end of a name has to test for separately, and U+200B and U+180E, which
// are found in format_ranges instead. The table does hold controls, U+0009 to U+000D and U+0085,
// so a match means a blank by property and not a character that may be printed. The ASCII space is
// {0x20, 0x20}, so one lookup serves ASCII and the rest alike.
const size_t white_space_ranges_count = sizeof white_space_ranges / sizeof white_space_ranges[0];

// What a terminal may put into the cell of the character before: the
// Grapheme_Cluster_Break values Extend, SpacingMark, Prepend, ZWJ, V and T
// (marks, selectors, tags, emoji modifiers, Hangul vowel and final jamo),
// and every mark (General_Category Mn, Mc, Me).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange combining_ranges[] = {
    {0x300, 0x36F},      {0x483, 0x489},      {0x591, 0x5BD},      {0x5BF, 0x5BF},
    {0x5C1, 0x5C2},      {0x5C4, 0x5C5},      {0x5C7, 0x5C7},      {0x600, 0x605},
    {0x610, 0x61A},      {0x64B, 0x65F},      {0x670, 0x670},      {0x6D6, 0x6DD},
    {0x6DF, 0x6E4},      {0x6E7, 0x6E8},      {0x6EA, 0x6ED},      {0x70F, 0x70F},
    {0x711, 0x711},      {0x730, 0x74A},      {0x7A6, 0x7B0},      {0x7EB, 0x7F3},
    {0x7FD, 0x7FD},      {0x816, 0x819},      {0x81B, 0x823},      {0x825, 0x827},
    {0x829, 0x82D},      {0x859, 0x85B},      {0x890, 0x891},      {0x897, 0x89F},
    {0x8CA, 0x903},      {0x93A, 0x93C},      {0x93E, 0x94F},      {0x951, 0x957},
    {0x962, 0x963},      {0x981, 0x983},      {0x9BC, 0x9BC},      {0x9BE, 0x9C4},
    {0x9C7, 0x9C8},      {0x9CB, 0x9CD},      {0x9D7, 0x9D7},      {0x9E2, 0x9E3},
    {0x9FE, 0x9FE},      {0xA01, 0xA03},      {0xA3C, 0xA3C},      {0xA3E, 0xA42},
    {0xA47, 0xA48},      {0xA4B, 0xA4D},      {0xA51, 0xA51},      {0xA70, 0xA71},
    {0xA75, 0xA75},      {0xA81, 0xA83},      {0xABC, 0xABC},      {0xABE, 0xAC5},
    {0xAC7, 0xAC9},      {0xACB, 0xACD},      {0xAE2, 0xAE3},      {0xAFA, 0xAFF},
    {0xB01, 0xB03},      {0xB3C, 0xB3C},      {0xB3E, 0xB44},      {0xB47, 0xB48},
    {0xB4B, 0xB4D},      {0xB55, 0xB57},      {0xB62, 0xB63},      {0xB82, 0xB82},
    {0xBBE, 0xBC2},      {0xBC6, 0xBC8},      {0xBCA, 0xBCD},      {0xBD7, 0xBD7},
    {0xC00, 0xC04},      {0xC3C, 0xC3C},      {0xC3E, 0xC44},      {0xC46, 0xC48},
    {0xC4A, 0xC4D},      {0xC55, 0xC56},      {0xC62, 0xC63},      {0xC81, 0xC83},
    {0xCBC, 0xCBC},      {0xCBE, 0xCC4},      {0xCC6, 0xCC8},      {0xCCA, 0xCCD},
    {0xCD5, 0xCD6},      {0xCE2, 0xCE3},      {0xCF3, 0xCF3},      {0xD00, 0xD03},
    {0xD3B, 0xD3C},      {0xD3E, 0xD44},      {0xD46, 0xD48},      {0xD4A, 0xD4E},
    {0xD57, 0xD57},      {0xD62, 0xD63},      {0xD81, 0xD83},      {0xDCA, 0xDCA},
    {0xDCF, 0xDD4},      {0xDD6, 0xDD6},      {0xDD8, 0xDDF},      {0xDF2, 0xDF3},
    {0xE31, 0xE31},      {0xE33, 0xE3A},      {0xE47, 0xE4E},      {0xEB1, 0xEB1},
    {0xEB3, 0xEBC},      {0xEC8, 0xECE},      {0xF18, 0xF19},      {0xF35, 0xF35},
    {0xF37, 0xF37},      {0xF39, 0xF39},      {0xF3E, 0xF3F},      {0xF71, 0xF84},
    {0xF86, 0xF87},      {0xF8D, 0xF97},      {0xF99, 0xFBC},      {0xFC6, 0xFC6},
    {0x102B, 0x103E},    {0x1056, 0x1059},    {0x105E, 0x1060},    {0x1062, 0x1064},
    {0x1067, 0x106D},    {0x1071, 0x1074},    {0x1082, 0x108D},    {0x108F, 0x108F},
    {0x109A, 0x109D},    {0x1160, 0x11FF},    {0x135D, 0x135F},    {0x1712, 0x1715},
    {0x1732, 0x1734},    {0x1752, 0x1753},    {0x1772, 0x1773},    {0x17B4, 0x17D3},
    {0x17DD, 0x17DD},    {0x180B, 0x180D},    {0x180F, 0x180F},    {0x1885, 0x1886},
    {0x18A9, 0x18A9},    {0x1920, 0x192B},    {0x1930, 0x193B},    {0x1A17, 0x1A1B},
    {0x1A55, 0x1A5E},    {0x1A60, 0x1A7C},    {0x1A7F, 0x1A7F},    {0x1AB0, 0x1ADD},
    {0x1AE0, 0x1AEB},    {0x1B00, 0x1B04},    {0x1B34, 0x1B44},    {0x1B6B, 0x1B73},
    {0x1B80, 0x1B82},    {0x1BA1, 0x1BAD},    {0x1BE6, 0x1BF3},    {0x1C24, 0x1C37},
    {0x1CD0, 0x1CD2},    {0x1CD4, 0x1CE8},    {0x1CED, 0x1CED},    {0x1CF4, 0x1CF4},
    {0x1CF7, 0x1CF9},    {0x1DC0, 0x1DFF},    {0x200C, 0x200D},    {0x20D0, 0x20F0},
    {0x2CEF, 0x2CF1},    {0x2D7F, 0x2D7F},    {0x2DE0, 0x2DFF},    {0x302A, 0x302F},
    {0x3099, 0x309A},    {0xA66F, 0xA672},    {0xA674, 0xA67D},    {0xA69E, 0xA69F},
    {0xA6F0, 0xA6F1},    {0xA802, 0xA802},    {0xA806, 0xA806},    {0xA80B, 0xA80B},
    {0xA823, 0xA827},    {0xA82C, 0xA82C},    {0xA880, 0xA881},    {0xA8B4, 0xA8C5},
    {0xA8E0, 0xA8F1},    {0xA8FF, 0xA8FF},    {0xA926, 0xA92D},    {0xA947, 0xA953},
    {0xA980, 0xA983},    {0xA9B3, 0xA9C0},    {0xA9E5, 0xA9E5},    {0xAA29, 0xAA36},
    {0xAA43, 0xAA43},    {0xAA4C, 0xAA4D},    {0xAA7B, 0xAA7D},    {0xAAB0, 0xAAB0},
    {0xAAB2, 0xAAB4},    {0xAAB7, 0xAAB8},    {0xAABE, 0xAABF},    {0xAAC1, 0xAAC1},
    {0xAAEB, 0xAAEF},    {0xAAF5, 0xAAF6},    {0xABE3, 0xABEA},    {0xABEC, 0xABED},
    {0xD7B0, 0xD7C6},    {0xD7CB, 0xD7FB},    {0xFB1E, 0xFB1E},    {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F},    {0xFF9E, 0xFF9F},    {0x101FD, 0x101FD},  {0x102E0, 0x102E0},
    {0x10376, 0x1037A},  {0x10A01, 0x10A03},  {0x10A05, 0x10A06},  {0x10A0C, 0x10A0F},
    {0x10A38, 0x10A3A},  {0x10A3F, 0x10A3F},  {0x10AE5, 0x10AE6},  {0x10D24, 0x10D27},
    {0x10D69, 0x10D6D},  {0x10EAB, 0x10EAC},  {0x10EFA, 0x10EFF},  {0x10F46, 0x10F50},
    {0x10F82, 0x10F85},  {0x11000, 0x11002},  {0x11038, 0x11046},  {0x11070, 0x11070},
    {0x11073, 0x11074},  {0x1107F, 0x11082},  {0x110B0, 0x110BA},  {0x110BD, 0x110BD},
    {0x110C2, 0x110C2},  {0x110CD, 0x110CD},  {0x11100, 0x11102},  {0x11127, 0x11134},
    {0x11145, 0x11146},  {0x11173, 0x11173},  {0x11180, 0x11182},  {0x111B3, 0x111C0},
    {0x111C2, 0x111C3},  {0x111C9, 0x111CC},  {0x111CE, 0x111CF},  {0x1122C, 0x11237},
    {0x1123E, 0x1123E},  {0x11241, 0x11241},  {0x112DF, 0x112EA},  {0x11300, 0x11303},
    {0x1133B, 0x1133C},  {0x1133E, 0x11344},  {0x11347, 0x11348},  {0x1134B, 0x1134D},
    {0x11357, 0x11357},  {0x11362, 0x11363},  {0x11366, 0x1136C},  {0x11370, 0x11374},
    {0x113B8, 0x113C0},  {0x113C2, 0x113C2},  {0x113C5, 0x113C5},  {0x113C7, 0x113CA},
    {0x113CC, 0x113D2},  {0x113E1, 0x113E2},  {0x11435, 0x11446},  {0x1145E, 0x1145E},
    {0x114B0, 0x114C3},  {0x115AF, 0x115B5},  {0x115B8, 0x115C0},  {0x115DC, 0x115DD},
    {0x11630, 0x11640},  {0x116AB, 0x116B7},  {0x1171D, 0x1172B},  {0x1182C, 0x1183A},
    {0x11930, 0x11935},  {0x11937, 0x11938},  {0x1193B, 0x11943},  {0x119D1, 0x119D7},
    {0x119DA, 0x119E0},  {0x119E4, 0x119E4},  {0x11A01, 0x11A0A},  {0x11A33, 0x11A39},
    {0x11A3B, 0x11A3E},  {0x11A47, 0x11A47},  {0x11A51, 0x11A5B},  {0x11A84, 0x11A99},
    {0x11B60, 0x11B67},  {0x11C2F, 0x11C36},  {0x11C38, 0x11C3F},  {0x11C92, 0x11CA7},
    {0x11CA9, 0x11CB6},  {0x11D31, 0x11D36},  {0x11D3A, 0x11D3A},  {0x11D3C, 0x11D3D},
    {0x11D3F, 0x11D47},  {0x11D8A, 0x11D8E},  {0x11D90, 0x11D91},  {0x11D93, 0x11D97},
    {0x11EF3, 0x11EF6},  {0x11F00, 0x11F03},  {0x11F34, 0x11F3A},  {0x11F3E, 0x11F42},
    {0x11F5A, 0x11F5A},  {0x13440, 0x13440},  {0x13447, 0x13455},  {0x1611E, 0x1612F},
    {0x16AF0, 0x16AF4},  {0x16B30, 0x16B36},  {0x16D63, 0x16D63},  {0x16D67, 0x16D6A},
    {0x16F4F, 0x16F4F},  {0x16F51, 0x16F87},  {0x16F8F, 0x16F92},  {0x16FE4, 0x16FE4},
    {0x16FF0, 0x16FF1},  {0x1BC9D, 0x1BC9E},  {0x1CF00, 0x1CF2D},  {0x1CF30, 0x1CF46},
    {0x1D165, 0x1D169},  {0x1D16D, 0x1D172},  {0x1D17B, 0x1D182},  {0x1D185, 0x1D18B},
    {0x1D1AA, 0x1D1AD},  {0x1D242, 0x1D244},  {0x1DA00, 0x1DA36},  {0x1DA3B, 0x1DA6C},
    {0x1DA75, 0x1DA75},  {0x1DA84, 0x1DA84},  {0x1DA9B, 0x1DA9F},  {0x1DAA1, 0x1DAAF},
    {0x1E000, 0x1E006},  {0x1E008, 0x1E018},  {0x1E01B, 0x1E021},  {0x1E023, 0x1E024},
    {0x1E026, 0x1E02A},  {0x1E08F, 0x1E08F},  {0x1E130, 0x1E136},  {0x1E2AE, 0x1E2AE},
    {0x1E2EC, 0x1E2EF},  {0x1E4EC, 0x1E4EF},  {0x1E5EE, 0x1E5EF},  {0x1E6E3, 0x1E6E3},
    {0x1E6E6, 0x1E6E6},  {0x1E6EE, 0x1E6EF},  {0x1E6F5, 0x1E6F5},  {0x1E8D0, 0x1E8D6},
    {0x1E944, 0x1E94A},  {0x1F3FB, 0x1F3FF},  {0xE0020, 0xE007F},  {0xE0100, 0xE01EF},
};
// One range may join characters that are here for different reasons, so a range cannot be read as
// one property: {0xE33, 0xE3A} starts with the SpacingMark letter U+0E33 and goes on with marks.
// Of the Hangul jamo only vowels and finals are here, from U+1160; the leading consonants up to
// U+115F start a cell of their own. Both joiners are in {0x200C, 0x200D} and the emoji modifiers
// in {0x1F3FB, 0x1F3FF}. The regional indicators U+1F1E6 to U+1F1FF are not in the table, so what
// the cell rule says of them needs a test of its own.
const size_t combining_ranges_count = sizeof combining_ranges / sizeof combining_ranges[0];

// Canonical_Combining_Class 9, the viramas.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange virama_ranges[] = {
    {0x94D, 0x94D},      {0x9CD, 0x9CD},      {0xA4D, 0xA4D},      {0xACD, 0xACD},
    {0xB4D, 0xB4D},      {0xBCD, 0xBCD},      {0xC4D, 0xC4D},      {0xCCD, 0xCCD},
    {0xD3B, 0xD3C},      {0xD4D, 0xD4D},      {0xDCA, 0xDCA},      {0xE3A, 0xE3A},
    {0xEBA, 0xEBA},      {0xF84, 0xF84},      {0x1039, 0x103A},    {0x1714, 0x1715},
    {0x1734, 0x1734},    {0x17D2, 0x17D2},    {0x1A60, 0x1A60},    {0x1B44, 0x1B44},
    {0x1BAA, 0x1BAB},    {0x1BF2, 0x1BF3},    {0x2D7F, 0x2D7F},    {0xA806, 0xA806},
    {0xA82C, 0xA82C},    {0xA8C4, 0xA8C4},    {0xA953, 0xA953},    {0xA9C0, 0xA9C0},
    {0xAAF6, 0xAAF6},    {0xABED, 0xABED},    {0x10A3F, 0x10A3F},  {0x11046, 0x11046},
    {0x11070, 0x11070},  {0x1107F, 0x1107F},  {0x110B9, 0x110B9},  {0x11133, 0x11134},
    {0x111C0, 0x111C0},  {0x11235, 0x11235},  {0x112EA, 0x112EA},  {0x1134D, 0x1134D},
    {0x113CE, 0x113D0},  {0x11442, 0x11442},  {0x114C2, 0x114C2},  {0x115BF, 0x115BF},
    {0x1163F, 0x1163F},  {0x116B6, 0x116B6},  {0x1172B, 0x1172B},  {0x11839, 0x11839},
    {0x1193D, 0x1193E},  {0x119E0, 0x119E0},  {0x11A34, 0x11A34},  {0x11A47, 0x11A47},
    {0x11A99, 0x11A99},  {0x11C3F, 0x11C3F},  {0x11D44, 0x11D45},  {0x11D97, 0x11D97},
    {0x11F41, 0x11F42},  {0x1612F, 0x1612F},
};
// Each range here lies inside one of combining_ranges, so a virama both counts towards the cell
// and gives a joiner after it its context: U+094D is in {0x94D, 0x94D} here and in {0x93E, 0x94F}
// there. Being in this table says nothing of age, as U+0EBA and U+1715 are also in
// after_age_floor_ranges. A mark of another combining class, such as U+0301, is absent although it
// combines, so asking combines_into_cell in place of this table would allow joiners in many more
// places than the rule means to.
const size_t virama_ranges_count = sizeof virama_ranges / sizeof virama_ranges[0];

// The Joining_Type of ArabicShaping.txt of each range, in
// joining_range_types: L, R and D, the letters that join the character
// after them, before them and both, and T, transparent to joining (the
// unlisted Mn, Me and Cf included); the code points of no range are U or C.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const CodeRange joining_ranges[] = {
    {0xAD, 0xAD},        {0x300, 0x36F},      {0x483, 0x489},      {0x591, 0x5BD},
    {0x5BF, 0x5BF},      {0x5C1, 0x5C2},      {0x5C4, 0x5C5},      {0x5C7, 0x5C7},
    {0x610, 0x61A},      {0x61C, 0x61C},      {0x620, 0x620},      {0x622, 0x625},
    {0x626, 0x626},      {0x627, 0x627},      {0x628, 0x628},      {0x629, 0x629},
    {0x62A, 0x62E},      {0x62F, 0x632},      {0x633, 0x63F},      {0x641, 0x647},
    {0x648, 0x648},      {0x649, 0x64A},      {0x64B, 0x65F},      {0x66E, 0x66F},
    {0x670, 0x670},      {0x671, 0x673},      {0x675, 0x677},      {0x678, 0x687},
    {0x688, 0x699},      {0x69A, 0x6BF},      {0x6C0, 0x6C0},      {0x6C1, 0x6C2},
    {0x6C3, 0x6CB},      {0x6CC, 0x6CC},      {0x6CD, 0x6CD},      {0x6CE, 0x6CE},
    {0x6CF, 0x6CF},      {0x6D0, 0x6D1},      {0x6D2, 0x6D3},      {0x6D5, 0x6D5},
    {0x6D6, 0x6DC},      {0x6DF, 0x6E4},      {0x6E7, 0x6E8},      {0x6EA, 0x6ED},
    {0x6EE, 0x6EF},      {0x6FA, 0x6FC},      {0x6FF, 0x6FF},      {0x70F, 0x70F},
    {0x710, 0x710},      {0x711, 0x711},      {0x712, 0x714},      {0x715, 0x719},
    {0x71A, 0x71D},      {0x71E, 0x71E},      {0x71F, 0x727},      {0x728, 0x728},
    {0x729, 0x729},      {0x72A, 0x72A},      {0x72B, 0x72B},      {0x72C, 0x72C},
    {0x72D, 0x72E},      {0x72F, 0x72F},      {0x730, 0x74A},      {0x74D, 0x74D},
    {0x74E, 0x758},      {0x759, 0x75B},      {0x75C, 0x76A},      {0x76B, 0x76C},
    {0x76D, 0x770},      {0x771, 0x771},      {0x772, 0x772},      {0x773, 0x774},
    {0x775, 0x777},      {0x778, 0x779},      {0x77A, 0x77F},      {0x7A6, 0x7B0},
    {0x7CA, 0x7EA},      {0x7EB, 0x7F3},      {0x7FD, 0x7FD},      {0x816, 0x819},
    {0x81B, 0x823},      {0x825, 0x827},      {0x829, 0x82D},      {0x840, 0x840},
    {0x841, 0x845},      {0x846, 0x847},      {0x848, 0x848},      {0x849, 0x849},
    {0x84A, 0x853},      {0x854, 0x854},      {0x855, 0x855},      {0x856, 0x858},
    {0x859, 0x85B},      {0x860, 0x860},      {0x862, 0x865},      {0x867, 0x867},
    {0x868, 0x868},      {0x869, 0x86A},      {0x870, 0x882},      {0x886, 0x886},
    {0x889, 0x88D},      {0x88E, 0x88E},      {0x88F, 0x88F},      {0x897, 0x89F},
    {0x8A0, 0x8A9},      {0x8AA, 0x8AC},      {0x8AE, 0x8AE},      {0x8AF, 0x8B0},
    {0x8B1, 0x8B2},      {0x8B3, 0x8B8},      {0x8B9, 0x8B9},      {0x8BA, 0x8C8},
    {0x8CA, 0x8E1},      {0x8E3, 0x902},      {0x93A, 0x93A},      {0x93C, 0x93C},
    {0x941, 0x948},      {0x94D, 0x94D},      {0x951, 0x957},      {0x962, 0x963},
    {0x981, 0x981},      {0x9BC, 0x9BC},      {0x9C1, 0x9C4},      {0x9CD, 0x9CD},
    {0x9E2, 0x9E3},      {0x9FE, 0x9FE},      {0xA01, 0xA02},      {0xA3C, 0xA3C},
    {0xA41, 0xA42},      {0xA47, 0xA48},      {0xA4B, 0xA4D},      {0xA51, 0xA51},
    {0xA70, 0xA71},      {0xA75, 0xA75},      {0xA81, 0xA82},      {0xABC, 0xABC},
    {0xAC1, 0xAC5},      {0xAC7, 0xAC8},      {0xACD, 0xACD},      {0xAE2, 0xAE3},
    {0xAFA, 0xAFF},      {0xB01, 0xB01},      {0xB3C, 0xB3C},      {0xB3F, 0xB3F},
    {0xB41, 0xB44},      {0xB4D, 0xB4D},      {0xB55, 0xB56},      {0xB62, 0xB63},
    {0xB82, 0xB82},      {0xBC0, 0xBC0},      {0xBCD, 0xBCD},      {0xC00, 0xC00},
    {0xC04, 0xC04},      {0xC3C, 0xC3C},      {0xC3E, 0xC40},      {0xC46, 0xC48},
    {0xC4A, 0xC4D},      {0xC55, 0xC56},      {0xC62, 0xC63},      {0xC81, 0xC81},
    {0xCBC, 0xCBC},      {0xCBF, 0xCBF},      {0xCC6, 0xCC6},      {0xCCC, 0xCCD},
    {0xCE2, 0xCE3},      {0xD00, 0xD01},      {0xD3B, 0xD3C},      {0xD41, 0xD44},
    {0xD4D, 0xD4D},      {0xD62, 0xD63},      {0xD81, 0xD81},      {0xDCA, 0xDCA},
    {0xDD2, 0xDD4},      {0xDD6, 0xDD6},      {0xE31, 0xE31},      {0xE34, 0xE3A},
    {0xE47, 0xE4E},      {0xEB1, 0xEB1},      {0xEB4, 0xEBC},      {0xEC8, 0xECE},
    {0xF18, 0xF19},      {0xF35, 0xF35},      {0xF37, 0xF37},      {0xF39, 0xF39},
    {0xF71, 0xF7E},      {0xF80, 0xF84},      {0xF86, 0xF87},      {0xF8D, 0xF97},
    {0xF99, 0xFBC},      {0xFC6, 0xFC6},      {0x102D, 0x1030},    {0x1032, 0x1037},
    {0x1039, 0x103A},    {0x103D, 0x103E},    {0x1058, 0x1059},    {0x105E, 0x1060},
    {0x1071, 0x1074},    {0x1082, 0x1082},    {0x1085, 0x1086},    {0x108D, 0x108D},
    {0x109D, 0x109D},    {0x135D, 0x135F},    {0x1712, 0x1714},    {0x1732, 0x1733},
    {0x1752, 0x1753},    {0x1772, 0x1773},    {0x17B4, 0x17B5},    {0x17B7, 0x17BD},
    {0x17C6, 0x17C6},    {0x17C9, 0x17D3},    {0x17DD, 0x17DD},    {0x1807, 0x1807},
    {0x180B, 0x180D},    {0x180F, 0x180F},    {0x1820, 0x1878},    {0x1885, 0x1886},
    {0x1887, 0x18A8},    {0x18A9, 0x18A9},    {0x18AA, 0x18AA},    {0x1920, 0x1922},
    {0x1927, 0x1928},    {0x1932, 0x1932},    {0x1939, 0x193B},    {0x1A17, 0x1A18},
    {0x1A1B, 0x1A1B},    {0x1A56, 0x1A56},    {0x1A58, 0x1A5E},    {0x1A60, 0x1A60},
    {0x1A62, 0x1A62},    {0x1A65, 0x1A6C},    {0x1A73, 0x1A7C},    {0x1A7F, 0x1A7F},
    {0x1AB0, 0x1ADD},    {0x1AE0, 0x1AEB},    {0x1B00, 0x1B03},    {0x1B34, 0x1B34},
    {0x1B36, 0x1B3A},    {0x1B3C, 0x1B3C},    {0x1B42, 0x1B42},    {0x1B6B, 0x1B73},
    {0x1B80, 0x1B81},    {0x1BA2, 0x1BA5},    {0x1BA8, 0x1BA9},    {0x1BAB, 0x1BAD},
    {0x1BE6, 0x1BE6},    {0x1BE8, 0x1BE9},    {0x1BED, 0x1BED},    {0x1BEF, 0x1BF1},
    {0x1C2C, 0x1C33},    {0x1C36, 0x1C37},    {0x1CD0, 0x1CD2},    {0x1CD4, 0x1CE0},
    {0x1CE2, 0x1CE8},    {0x1CED, 0x1CED},    {0x1CF4, 0x1CF4},    {0x1CF8, 0x1CF9},
    {0x1DC0, 0x1DFF},    {0x200B, 0x200B},    {0x200E, 0x200F},    {0x202A, 0x202E},
    {0x2060, 0x2064},    {0x206A, 0x206F},    {0x20D0, 0x20F0},    {0x2CEF, 0x2CF1},
    {0x2D7F, 0x2D7F},    {0x2DE0, 0x2DFF},    {0x302A, 0x302D},    {0x3099, 0x309A},
    {0xA66F, 0xA672},    {0xA674, 0xA67D},    {0xA69E, 0xA69F},    {0xA6F0, 0xA6F1},
    {0xA802, 0xA802},    {0xA806, 0xA806},    {0xA80B, 0xA80B},    {0xA825, 0xA826},
    {0xA82C, 0xA82C},    {0xA840, 0xA871},    {0xA872, 0xA872},    {0xA8C4, 0xA8C5},
    {0xA8E0, 0xA8F1},    {0xA8FF, 0xA8FF},    {0xA926, 0xA92D},    {0xA947, 0xA951},
    {0xA980, 0xA982},    {0xA9B3, 0xA9B3},    {0xA9B6, 0xA9B9},    {0xA9BC, 0xA9BD},
    {0xA9E5, 0xA9E5},    {0xAA29, 0xAA2E},    {0xAA31, 0xAA32},    {0xAA35, 0xAA36},
    {0xAA43, 0xAA43},    {0xAA4C, 0xAA4C},    {0xAA7C, 0xAA7C},    {0xAAB0, 0xAAB0},
    {0xAAB2, 0xAAB4},    {0xAAB7, 0xAAB8},    {0xAABE, 0xAABF},    {0xAAC1, 0xAAC1},
    {0xAAEC, 0xAAED},    {0xAAF6, 0xAAF6},    {0xABE5, 0xABE5},    {0xABE8, 0xABE8},
    {0xABED, 0xABED},    {0xFB1E, 0xFB1E},    {0xFE00, 0xFE0F},    {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF},    {0xFFF9, 0xFFFB},    {0x101FD, 0x101FD},  {0x102E0, 0x102E0},
    {0x10376, 0x1037A},  {0x10A01, 0x10A03},  {0x10A05, 0x10A06},  {0x10A0C, 0x10A0F},
    {0x10A38, 0x10A3A},  {0x10A3F, 0x10A3F},  {0x10AC0, 0x10AC4},  {0x10AC5, 0x10AC5},
    {0x10AC7, 0x10AC7},  {0x10AC9, 0x10ACA},  {0x10ACD, 0x10ACD},  {0x10ACE, 0x10AD2},
    {0x10AD3, 0x10AD6},  {0x10AD7, 0x10AD7},  {0x10AD8, 0x10ADC},  {0x10ADD, 0x10ADD},
    {0x10ADE, 0x10AE0},  {0x10AE1, 0x10AE1},  {0x10AE4, 0x10AE4},  {0x10AE5, 0x10AE6},
    {0x10AEB, 0x10AEE},  {0x10AEF, 0x10AEF},  {0x10B80, 0x10B80},  {0x10B81, 0x10B81},
    {0x10B82, 0x10B82},  {0x10B83, 0x10B85},  {0x10B86, 0x10B88},  {0x10B89, 0x10B89},
    {0x10B8A, 0x10B8B},  {0x10B8C, 0x10B8C},  {0x10B8D, 0x10B8D},  {0x10B8E, 0x10B8F},
    {0x10B90, 0x10B90},  {0x10B91, 0x10B91},  {0x10BA9, 0x10BAC},  {0x10BAD, 0x10BAE},
    {0x10D00, 0x10D00},  {0x10D01, 0x10D21},  {0x10D22, 0x10D22},  {0x10D23, 0x10D23},
    {0x10D24, 0x10D27},  {0x10D69, 0x10D6D},  {0x10EAB, 0x10EAC},  {0x10EC2, 0x10EC2},
    {0x10EC3, 0x10EC4},  {0x10EC6, 0x10EC7},  {0x10EFA, 0x10EFF},  {0x10F30, 0x10F32},
    {0x10F33, 0x10F33},  {0x10F34, 0x10F44},  {0x10F46, 0x10F50},  {0x10F51, 0x10F53},
    {0x10F54, 0x10F54},  {0x10F70, 0x10F73},  {0x10F74, 0x10F75},  {0x10F76, 0x10F81},
    {0x10F82, 0x10F85},  {0x10FB0, 0x10FB0},  {0x10FB2, 0x10FB3},  {0x10FB4, 0x10FB6},
    {0x10FB8, 0x10FB8},  {0x10FB9, 0x10FBA},  {0x10FBB, 0x10FBC},  {0x10FBD, 0x10FBD},
    {0x10FBE, 0x10FBF},  {0x10FC1, 0x10FC1},  {0x10FC2, 0x10FC3},  {0x10FC4, 0x10FC4},
    {0x10FC9, 0x10FC9},  {0x10FCA, 0x10FCA},  {0x10FCB, 0x10FCB},  {0x11001, 0x11001},
    {0x11038, 0x11046},  {0x11070, 0x11070},  {0x11073, 0x11074},  {0x1107F, 0x11081},
    {0x110B3, 0x110B6},  {0x110B9, 0x110BA},  {0x110C2, 0x110C2},  {0x11100, 0x11102},
    {0x11127, 0x1112B},  {0x1112D, 0x11134},  {0x11173, 0x11173},  {0x11180, 0x11181},
    {0x111B6, 0x111BE},  {0x111C9, 0x111CC},  {0x111CF, 0x111CF},  {0x1122F, 0x11231},
    {0x11234, 0x11234},  {0x11236, 0x11237},  {0x1123E, 0x1123E},  {0x11241, 0x11241},
    {0x112DF, 0x112DF},  {0x112E3, 0x112EA},  {0x11300, 0x11301},  {0x1133B, 0x1133C},
    {0x11340, 0x11340},  {0x11366, 0x1136C},  {0x11370, 0x11374},  {0x113BB, 0x113C0},
    {0x113CE, 0x113CE},  {0x113D0, 0x113D0},  {0x113D2, 0x113D2},  {0x113E1, 0x113E2},
    {0x11438, 0x1143F},  {0x11442, 0x11444},  {0x11446, 0x11446},  {0x1145E, 0x1145E},
    {0x114B3, 0x114B8},  {0x114BA, 0x114BA},  {0x114BF, 0x114C0},  {0x114C2, 0x114C3},
    {0x115B2, 0x115B5},  {0x115BC, 0x115BD},  {0x115BF, 0x115C0},  {0x115DC, 0x115DD},
    {0x11633, 0x1163A},  {0x1163D, 0x1163D},  {0x1163F, 0x11640},  {0x116AB, 0x116AB},
    {0x116AD, 0x116AD},  {0x116B0, 0x116B5},  {0x116B7, 0x116B7},  {0x1171D, 0x1171D},
    {0x1171F, 0x1171F},  {0x11722, 0x11725},  {0x11727, 0x1172B},  {0x1182F, 0x11837},
    {0x11839, 0x1183A},  {0x1193B, 0x1193C},  {0x1193E, 0x1193E},  {0x11943, 0x11943},
    {0x119D4, 0x119D7},  {0x119DA, 0x119DB},  {0x119E0, 0x119E0},  {0x11A01, 0x11A0A},
    {0x11A33, 0x11A38},  {0x11A3B, 0x11A3E},  {0x11A47, 0x11A47},  {0x11A51, 0x11A56},
    {0x11A59, 0x11A5B},  {0x11A8A, 0x11A96},  {0x11A98, 0x11A99},  {0x11B60, 0x11B60},
    {0x11B62, 0x11B64},  {0x11B66, 0x11B66},  {0x11C30, 0x11C36},  {0x11C38, 0x11C3D},
    {0x11C3F, 0x11C3F},  {0x11C92, 0x11CA7},  {0x11CAA, 0x11CB0},  {0x11CB2, 0x11CB3},
    {0x11CB5, 0x11CB6},  {0x11D31, 0x11D36},  {0x11D3A, 0x11D3A},  {0x11D3C, 0x11D3D},
    {0x11D3F, 0x11D45},  {0x11D47, 0x11D47},  {0x11D90, 0x11D91},  {0x11D95, 0x11D95},
    {0x11D97, 0x11D97},  {0x11EF3, 0x11EF4},  {0x11F00, 0x11F01},  {0x11F36, 0x11F3A},
    {0x11F40, 0x11F40},  {0x11F42, 0x11F42},  {0x11F5A, 0x11F5A},  {0x13430, 0x13440},
    {0x13447, 0x13455},  {0x1611E, 0x16129},  {0x1612D, 0x1612F},  {0x16AF0, 0x16AF4},
    {0x16B30, 0x16B36},  {0x16F4F, 0x16F4F},  {0x16F8F, 0x16F92},  {0x16FE4, 0x16FE4},
    {0x1BC9D, 0x1BC9E},  {0x1BCA0, 0x1BCA3},  {0x1CF00, 0x1CF2D},  {0x1CF30, 0x1CF46},
    {0x1D167, 0x1D169},  {0x1D173, 0x1D182},  {0x1D185, 0x1D18B},  {0x1D1AA, 0x1D1AD},
    {0x1D242, 0x1D244},  {0x1DA00, 0x1DA36},  {0x1DA3B, 0x1DA6C},  {0x1DA75, 0x1DA75},
    {0x1DA84, 0x1DA84},  {0x1DA9B, 0x1DA9F},  {0x1DAA1, 0x1DAAF},  {0x1E000, 0x1E006},
    {0x1E008, 0x1E018},  {0x1E01B, 0x1E021},  {0x1E023, 0x1E024},  {0x1E026, 0x1E02A},
    {0x1E08F, 0x1E08F},  {0x1E130, 0x1E136},  {0x1E2AE, 0x1E2AE},  {0x1E2EC, 0x1E2EF},
    {0x1E4EC, 0x1E4EF},  {0x1E5EE, 0x1E5EF},  {0x1E6E3, 0x1E6E3},  {0x1E6E6, 0x1E6E6},
    {0x1E6EE, 0x1E6EF},  {0x1E6F5, 0x1E6F5},  {0x1E8D0, 0x1E8D6},  {0x1E900, 0x1E943},
    {0x1E944, 0x1E94B},  {0xE0001, 0xE0001},  {0xE0020, 0xE007F},  {0xE0100, 0xE01EF},
};
// Index i here and character i of joining_range_types belong together: 524 ranges and 524 letters,
// after which the string has its terminating NUL, which is no type. {0x620, 0x620} at index 10 has
// 'D' and {0x622, 0x625} at index 11 has 'R'. A range added or removed without its letter shifts
// the type of each range after it. Neighbours with different types stay apart, as {0x626, 0x626}
// and {0x627, 0x627} do, so merging touching ranges would lose a type. U+0640, which is
// Join_Causing, falls in the gap between {0x633, 0x63F} and {0x641, 0x647}.
const size_t joining_ranges_count = sizeof joining_ranges / sizeof joining_ranges[0];
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const char joining_range_types[] =
    "TTTTTTTTTTDRDRDRDRDDRDTDTRRDRDRDRDRDRDRRTTTTRDDTRTDRDRDRDRDRDRTR"
    "DRDRDRDRDRDTDTTTTTTRDRDRDRDRTDDRDRRDDRDTDRRDRDRDTTTTTTTTTTTTTTTT"
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
    "TTTTTTTTTTTTTTTTTTTDTTDTDTDTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
    "TTTTTTTTTTTTTTTTTTTTTDLTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTDR"
    "RRLRDLDRDRRTDRDRDRDRDRDRDRRDLDRDTTTRDDTDRDTDRDRDTDDRDRDRDDRDRDLT"
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
    "TTTTTTTDTTTT"
;

// The variation sequences of StandardizedVariants.txt and
// emoji-variation-sequences.txt whose base is not ASCII, each as its
// base << 5 | the selector's index in variation_sequence_selectors, in
// ascending order.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const unsigned variation_sequences[] = {
    0x152E,    0x152F,    0x15CE,    0x15CF,    0x20000,   0x20040,   0x20080,   0x20200,
    0x20220,   0x202A0,   0x20320,   0x20340,   0x20380,   0x203A0,   0x20440,   0x20620,
    0x20EA0,   0x20F00,   0x20F40,   0x21000,   0x30410,   0x30411,   0x30430,   0x30450,
    0x30470,   0x30490,   0x304B0,   0x304B1,   0x304D0,   0x304D1,   0x30510,   0x30511,
    0x30512,   0x30550,   0x30590,   0x30591,   0x30592,   0x305B0,   0x305B1,   0x305B2,
    0x30610,   0x30611,   0x30650,   0x30670,   0x306B0,   0x306D0,   0x306D1,   0x30710,
    0x30890,   0x308B0,   0x308D0,   0x308F0,   0x308F1,   0x30910,   0x30930,   0x309B0,
    0x309D0,   0x30BB0,   0x30BD0,   0x30BD1,   0x30C10,   0x30C70,   0x30D10,   0x30D11,
    0x30D30,   0x30DF0,   0x30E70,   0x30E71,   0x30E72,   0x30E90,   0x30E91,   0x30E92,
    0x30ED0,   0x31010,   0x31030,   0x310F0,   0x310F1,   0x310F2,   0x31110,   0x31150,
    0x40300,   0x40301,   0x40302,   0x40320,   0x40321,   0x40322,   0x40380,   0x40381,
    0x40382,   0x403A0,   0x403A1,   0x403A2,   0x4078E,   0x4078F,   0x4092E,   0x4092F,
    0x42160,   0x42161,   0x42200,   0x42201,   0x42240,   0x42241,   0x42360,   0x42361,
    0x4244E,   0x4244F,   0x42580,   0x42581,   0x42600,   0x42601,   0x42620,   0x42621,
    0x42660,   0x42661,   0x4272E,   0x4272F,   0x4328E,   0x4328F,   0x432AE,   0x432AF,
    0x432CE,   0x432CF,   0x432EE,   0x432EF,   0x4330E,   0x4330F,   0x4332E,   0x4332F,
    0x4352E,   0x4352F,   0x4354E,   0x4354F,   0x440A0,   0x44520,   0x44540,   0x44D00,
    0x44D20,   0x44E40,   0x44E60,   0x45140,   0x45160,   0x45260,   0x45280,   0x452A0,
    0x452E0,   0x45380,   0x45B40,   0x45B60,   0x4634E,   0x4634F,   0x4636E,   0x4636F,
    0x4650E,   0x4650F,   0x479EE,   0x479EF,   0x47D2E,   0x47D2F,   0x47D4E,   0x47D4F,
    0x47D6E,   0x47D6F,   0x47D8E,   0x47D8F,   0x47DAE,   0x47DAF,   0x47DCE,   0x47DCF,
    0x47DEE,   0x47DEF,   0x47E0E,   0x47E0F,   0x47E2E,   0x47E2F,   0x47E4E,   0x47E4F,
    0x47E6E,   0x47E6F,   0x47F0E,   0x47F0F,   0x47F2E,   0x47F2F,   0x47F4E,   0x47F4F,
    0x4984E,   0x4984F,   0x4B54E,   0x4B54F,   0x4B56E,   0x4B56F,   0x4B6CE,   0x4B6CF,
    0x4B80E,   0x4B80F,   0x4BF6E,   0x4BF6F,   0x4BF8E,   0x4BF8F,   0x4BFAE,   0x4BFAF,
    0x4BFCE,   0x4BFCF,   0x4C00E,   0x4C00F,   0x4C02E,   0x4C02F,   0x4C04E,   0x4C04F,
    0x4C06E,   0x4C06F,   0x4C08E,   0x4C08F,   0x4C1CE,   0x4C1CF,   0x4C22E,   0x4C22F,
    0x4C28E,   0x4C28F,   0x4C2AE,   0x4C2AF,   0x4C30E,   0x4C30F,   0x4C3AE,   0x4C3AF,
    0x4C40E,   0x4C40F,   0x4C44E,   0x4C44F,   0x4C46E,   0x4C46F,   0x4C4CE,   0x4C4CF,
    0x4C54E,   0x4C54F,   0x4C5CE,   0x4C5CF,   0x4C5EE,   0x4C5EF,   0x4C70E,   0x4C70F,
    0x4C72E,   0x4C72F,   0x4C74E,   0x4C74F,   0x4C80E,   0x4C80F,   0x4C84E,   0x4C84F,
    0x4C90E,   0x4C90F,   0x4C92E,   0x4C92F,   0x4C94E,   0x4C94F,   0x4C96E,   0x4C96F,
    0x4C98E,   0x4C98F,   0x4C9AE,   0x4C9AF,   0x4C9CE,   0x4C9CF,   0x4C9EE,   0x4C9EF,
    0x4CA0E,   0x4CA0F,   0x4CA2E,   0x4CA2F,   0x4CA4E,   0x4CA4F,   0x4CA6E,   0x4CA6F,
    0x4CBEE,   0x4CBEF,   0x4CC0E,   0x4CC0F,   0x4CC6E,   0x4CC6F,   0x4CCAE,   0x4CCAF,
    0x4CCCE,   0x4CCCF,   0x4CD0E,   0x4CD0F,   0x4CF6E,   0x4CF6F,   0x4CFCE,   0x4CFCF,
    0x4CFEE,   0x4CFEF,   0x4D24E,   0x4D24F,   0x4D26E,   0x4D26F,   0x4D28E,   0x4D28F,
    0x4D2AE,   0x4D2AF,   0x4D2CE,   0x4D2CF,   0x4D2EE,   0x4D2EF,   0x4D32E,   0x4D32F,
    0x4D36E,   0x4D36F,   0x4D38E,   0x4D38F,   0x4D40E,   0x4D40F,   0x4D42E,   0x4D42F,
    0x4D4EE,   0x4D4EF,   0x4D54E,   0x4D54F,   0x4D56E,   0x4D56F,   0x4D60E,   0x4D60F,
    0x4D62E,   0x4D62F,   0x4D7AE,   0x4D7AF,   0x4D7CE,   0x4D7CF,   0x4D88E,   0x4D88F,
    0x4D8AE,   0x4D8AF,   0x4D90E,   0x4D90F,   0x4D9CE,   0x4D9CF,   0x4D9EE,   0x4D9EF,
    0x4DA2E,   0x4DA2F,   0x4DA6E,   0x4DA6F,   0x4DA8E,   0x4DA8F,   0x4DD2E,   0x4DD2F,
    0x4DD4E,   0x4DD4F,   0x4DE0E,   0x4DE0F,   0x4DE2E,   0x4DE2F,   0x4DE4E,   0x4DE4F,
    0x4DE6E,   0x4DE6F,   0x4DE8E,   0x4DE8F,   0x4DEAE,   0x4DEAF,   0x4DEEE,   0x4DEEF,
    0x4DF0E,   0x4DF0F,   0x4DF2E,   0x4DF2F,   0x4DF4E,   0x4DF4F,   0x4DFAE,   0x4DFAF,
    0x4E04E,   0x4E04F,   0x4E0AE,   0x4E0AF,   0x4E10E,   0x4E10F,   0x4E12E,   0x4E12F,
    0x4E14E,   0x4E14F,   0x4E16E,   0x4E16F,   0x4E18E,   0x4E18F,   0x4E1AE,   0x4E1AF,
    0x4E1EE,   0x4E1EF,   0x4E24E,   0x4E24F,   0x4E28E,   0x4E28F,   0x4E2CE,   0x4E2CF,
    0x4E3AE,   0x4E3AF,   0x4E42E,   0x4E42F,   0x4E50E,   0x4E50F,   0x4E66E,   0x4E66F,
    0x4E68E,   0x4E68F,   0x4E88E,   0x4E88F,   0x4E8EE,   0x4E8EF,   0x4E98E,   0x4E98F,
    0x4E9CE,   0x4E9CF,   0x4EA6E,   0x4EA6F,   0x4EA8E,   0x4EA8F,   0x4EAAE,   0x4EAAF,
    0x4EAEE,   0x4EAEF,   0x4EC6E,   0x4EC6F,   0x4EC8E,   0x4EC8F,   0x4F2AE,   0x4F2AF,
    0x4F2CE,   0x4F2CF,   0x4F2EE,   0x4F2EF,   0x4F42E,   0x4F42F,   0x4F60E,   0x4F60F,
    0x4F7EE,   0x4F7EF,   0x5268E,   0x5268F,   0x526AE,   0x526AF,   0x536E0,   0x54780,
    0x547A0,   0x553A0,   0x553C0,   0x55580,   0x555A0,   0x55960,   0x55980,   0x560AE,
    0x560AF,   0x560CE,   0x560CF,   0x560EE,   0x560EF,   0x5636E,   0x5636F,   0x5638E,
    0x5638F,   0x56A0E,   0x56A0F,   0x56AAE,   0x56AAF,   0x60020,   0x60021,   0x60040,
    0x60041,   0x6060E,   0x6060F,   0x607AE,   0x607AF,   0x652EE,   0x652EF,   0x6532E,
    0x6532F,   0x693C0,   0x69720,   0x69760,   0x69BE0,   0x6A2A0,   0x6DDC0,   0x6DF80,
    0x6F020,   0x705E0,   0x70C40,   0x70F80,   0x718E0,   0x71C60,   0x72380,   0x72740,
    0x745C0,   0x74D80,   0x75C80,   0x76100,   0x76320,   0x76920,   0x773A0,   0x773A1,
    0x78300,   0x789C0,   0x7A660,   0x7B2C0,   0x7D580,   0x7D700,   0x7D701,   0x7E360,
    0x7FF80,   0x80100,   0x80300,   0x80720,   0x80721,   0x808C0,   0x812C0,   0x81C60,
    0x825E0,   0x84040,   0x844E0,   0x85400,   0x86020,   0x86680,   0x86B20,   0x87AA0,
    0x87B20,   0x88160,   0x88D60,   0x8A560,   0x8ABA0,   0x8AC20,   0x8AD60,   0x8BAE0,
    0x8BF20,   0x8C6A0,   0x8D7C0,   0x8D8E0,   0x932A0,   0x93CC0,   0x94DC0,   0x94EC0,
    0x95640,   0x96660,   0x979C0,   0x999C0,   0x99DA0,   0x99F00,   0x9AAC0,   0x9C1A0,
    0x9C4C0,   0x9C640,   0x9C700,   0x9C720,   0x9C7A0,   0x9C820,   0x9D040,   0x9D0C0,
    0x9D5C0,   0x9D800,   0x9D980,   0x9DC80,   0x9EC00,   0x9F000,   0x9F0C0,   0x9F160,
    0x9F5C0,   0x9F5C1,   0x9F760,   0x9F7E0,   0xA0040,   0xA0560,   0xA0F40,   0xA1320,
    0xA19E0,   0xA1B40,   0xA1CE0,   0xA1CE1,   0xA2800,   0xA28A0,   0xA29A0,   0xA29A1,
    0xA2A80,   0xA2C80,   0xA2CE0,   0xA2D00,   0xA2D20,   0xA2DA0,   0xA2EE0,   0xA3000,
    0xA31A0,   0xA3240,   0xA32A0,   0xA32E0,   0xA3480,   0xA3580,   0xA36A0,   0xA36A1,
    0xA36E0,   0xA3920,   0xA3980,   0xA3B80,   0xA3BC0,   0xA3EA0,   0xA4060,   0xA40E0,
    0xA40E1,   0xA42E0,   0xA4520,   0xA4740,   0xA4760,   0xA48C0,   0xA4E40,   0xA4EE0,
    0xA5120,   0xA5360,   0xA5460,   0xA5660,   0xA58E0,   0xA58E1,   0xA5920,   0xA5921,
    0xA5A40,   0xA5BC0,   0xA5C80,   0xA5C81,   0xA5EA0,   0xA5F40,   0xA5F41,   0xA60A0,
    0xA60C0,   0xA62E0,   0xA62E1,   0xA67E0,   0xA6920,   0xA6A20,   0xA6A21,   0xA6B40,
    0xA6E60,   0xA6EA0,   0xA6FA0,   0xA6FE0,   0xA6FE1,   0xA6FE2,   0xA7860,   0xA7940,
    0xA7BE0,   0xA7CA0,   0xA7D60,   0xA7E20,   0xA80C0,   0xA81E0,   0xA83A0,   0xA8700,
    0xA8840,   0xA8900,   0xA8D00,   0xA93C0,   0xA9440,   0xA97A0,   0xA9EC0,   0xAA200,
    0xAAA60,   0xAAAA0,   0xAAC60,   0xAB080,   0xAB081,   0xAB0E0,   0xAB320,   0xAB321,
    0xAB3A0,   0xAB3A1,   0xAB560,   0xAB660,   0xAB800,   0xAB840,   0xABC40,   0xAC0C0,
    0xAC0C1,   0xACA20,   0xACD00,   0xACE80,   0xADF20,   0xAE2C0,   0xAE2E0,   0xAF160,
    0xAF9C0,   0xAFE80,   0xB01A0,   0xB0620,   0xB0640,   0xB0800,   0xB0B40,   0xB0B41,
    0xB0BC0,   0xB1500,   0xB1580,   0xB1660,   0xB1B00,   0xB1BE0,   0xB1DC0,   0xB1E40,
    0xB1EE0,   0xB20C0,   0xB2340,   0xB2440,   0xB2880,   0xB2900,   0xB2A20,   0xB2A80,
    0xB2C40,   0xB2E60,   0xB3B00,   0xB3D80,   0xB4360,   0xB44E0,   0xB4C40,   0xB4CC0,
    0xB56A0,   0xB6100,   0xB6500,   0xB67C0,   0xB67C1,   0xB70A0,   0xB7860,   0xB7B00,
    0xB7CE0,   0xB7CE1,   0xB7CE2,   0xB7DC0,   0xB7E60,   0xB7FE0,   0xB80C0,   0xB8440,
    0xB87E0,   0xB8C00,   0xB8C40,   0xB8C80,   0xB8CA0,   0xB8DC0,   0xB8DC1,   0xB91A0,
    0xB9800,   0xBA320,   0xBA860,   0xBAA00,   0xBAD60,   0xBADC0,   0xBAF80,   0xBB640,
    0xBB740,   0xBBC20,   0xBBC40,   0xBBFA0,   0xBC500,   0xBC7A0,   0xBCD20,   0xBCE80,
    0xBD4C0,   0xBD600,   0xBD660,   0xBD6C0,   0xBD920,   0xBD940,   0xBD941,   0xBDA40,
    0xBDA60,   0xBDB20,   0xBDD80,   0xBDFC0,   0xBE080,   0xBE440,   0xBE441,   0xBEA60,
    0xBEC40,   0xBED20,   0xBED60,   0xBF160,   0xBF340,   0xBF520,   0xBF5A0,   0xBF9A0,
    0xBFAE0,   0xBFEA0,   0xBFF20,   0xC0240,   0xC0380,   0xC0EA0,   0xC1020,   0xC1280,
    0xC1281,   0xC18E0,   0xC1B00,   0xC1C20,   0xC2100,   0xC2880,   0xC2900,   0xC2980,
    0xC2981,   0xC29C0,   0xC29C1,   0xC2C00,   0xC2D00,   0xC2F40,   0xC31C0,   0xC31C1,
    0xC31C2,   0xC3200,   0xC3480,   0xC35E0,   0xC3640,   0xC3BC0,   0xC3E40,   0xC3E41,
    0xC3E42,   0xC3EC0,   0xC3EC1,   0xC4000,   0xC4200,   0xC4360,   0xC45C0,   0xC4680,
    0xC4BA0,   0xC5620,   0xC5920,   0xC59E0,   0xC5A60,   0xC5A80,   0xC5F80,   0xC5FC0,
    0xC67A0,   0xC6A00,   0xC6D00,   0xC6F60,   0xC7060,   0xC7400,   0xC7520,   0xC7880,
    0xC78A0,   0xC7C80,   0xC8380,   0xC8440,   0xC8A40,   0xC8D20,   0xC8EE0,   0xC8FC0,
    0xC9340,   0xC93A0,   0xC9880,   0xCA9E0,   0xCA9E1,   0xCAAC0,   0xCAD80,   0xCAF00,
    0xCB320,   0xCB8A0,   0xCBC40,   0xCBC60,   0xCC260,   0xCC920,   0xCCE80,   0xCCE81,
    0xCD100,   0xCD220,   0xCD221,   0xCD380,   0xCD680,   0xCD8C0,   0xCDE80,   0xCDF00,
    0xCE000,   0xCE2E0,   0xCE2E1,   0xCE2E2,   0xCE360,   0xCE361,   0xCE420,   0xCE9C0,
    0xCEA60,   0xCEAC0,   0xCEBC0,   0xCEF60,   0xCF0A0,   0xCF2E0,   0xCFE60,   0xCFF40,
    0xD02E0,   0xD03E0,   0xD0A40,   0xD1020,   0xD10A0,   0xD10A1,   0xD11C0,   0xD1500,
    0xD2280,   0xD2840,   0xD3460,   0xD3D40,   0xD4040,   0xD4041,   0xD4042,   0xD4260,
    0xD5500,   0xD5A60,   0xD5B60,   0xD6080,   0xD6420,   0xD6A80,   0xD6E40,   0xD6EE0,
    0xD6F20,   0xD73E0,   0xD75C0,   0xD7740,   0xD7741,   0xD7742,   0xD7760,   0xD89C0,
    0xD8CE0,   0xD9100,   0xD97E0,   0xD9980,   0xD99A0,   0xD9CA0,   0xDA2C0,   0xDA360,
    0xDA3C0,   0xDA680,   0xDA7C0,   0xDA820,   0xDA821,   0xDA822,   0xDAD20,   0xDAD40,
    0xDAEE0,   0xDAEE1,   0xDAF00,   0xDB0A0,   0xDB960,   0xDBB40,   0xDBD40,   0xDBF20,
    0xDC340,   0xDC5E0,   0xDCDC0,   0xDD380,   0xDD740,   0xDD8E0,   0xDD960,   0xDD961,
    0xDDA20,   0xDDB60,   0xDE1E0,   0xDE440,   0xDE441,   0xDE460,   0xDEDC0,   0xDF8C0,
    0xDFD60,   0xDFFC0,   0xE0360,   0xE03C0,   0xE03C1,   0xE0720,   0xE0940,   0xE0E00,
    0xE0EE0,   0xE0FA0,   0xE1320,   0xE15A0,   0xE1900,   0xE1B20,   0xE28A0,   0xE2920,
    0xE2DC0,   0xE2DC1,   0xE3380,   0xE39C0,   0xE3A00,   0xE4200,   0xE4360,   0xE4500,
    0xE4560,   0xE46A0,   0xE46A1,   0xE4A00,   0xE4C40,   0xE5000,   0xE52A0,   0xE55E0,
    0xE5800,   0xE5F80,   0xE6540,   0xE6541,   0xE6EA0,   0xE6F40,   0xE70E0,   0xE70E1,
    0xE7160,   0xE74A0,   0xE7640,   0xE7BC0,   0xE80C0,   0xE8120,   0xE8440,   0xE88E0,
    0xE8B80,   0xE8D20,   0xE8E20,   0xE8E21,   0xE90A0,   0xE9120,   0xE9300,   0xE9940,
    0xEA0C0,   0xEA480,   0xEA760,   0xEA7C0,   0xEAB20,   0xEACA0,   0xEAE00,   0xEAE01,
    0xEBC40,   0xEC200,   0xEC3A0,   0xEC3E0,   0xEC840,   0xECD20,   0xED940,   0xED941,
    0xEDB60,   0xEDCE0,   0xEDE80,   0xEDE81,   0xEE020,   0xEE3C0,   0xEE3E0,   0xEE3E1,
    0xEE800,   0xEE940,   0xEE941,   0xEF160,   0xEF4E0,   0xF09C0,   0xF0D60,   0xF1180,
    0xF1181,   0xF1220,   0xF1940,   0xF1980,   0xF1981,   0xF1F60,   0xF2540,   0xF2780,
    0xF27C0,   0xF2900,   0xF2920,   0xF2A00,   0xF2AC0,   0xF2AC1,   0xF2BA0,   0xF2BC0,
    0xF2CA0,   0xF2FE0,   0xF31A0,   0xF31C0,   0xF31E0,   0xF31E1,   0xF35C0,   0xF3940,
    0xF3D60,   0xF4380,   0xF4800,   0xF4801,   0xF4940,   0xF49E0,   0xF5020,   0xF5620,
    0xF5960,   0xF5DC0,   0xF6400,   0xF7800,   0xF7801,   0xF78C0,   0xF7920,   0xF87C0,
    0xF8C00,   0xF8F60,   0xF9240,   0xF97C0,   0xF9A40,   0xF9AC0,   0xF9C60,   0xF9CE0,
    0xF9D00,   0xFA000,   0xFA200,   0xFA440,   0xFA5E0,   0xFAB60,   0xFAC60,   0xFB400,
    0xFB7C0,   0xFB8E0,   0xFBE80,   0xFBE81,   0xFBE82,   0xFC040,   0xFC120,   0xFC6E0,
    0xFC820,   0xFC8A0,   0xFE7C0,   0xFEE40,   0xFEF20,   0xFEF40,   0xFF0A0,   0xFF2A0,
    0xFF340,   0xFF7A0,   0xFFF40,   0x100020,  0x1000A0,  0x1000A1,  0x1000A2,  0x1008C0,
    0x100C00,  0x100DE0,  0x100E00,  0x100FC0,  0x101160,  0x1015A0,  0x101640,  0x102060,
    0x1027C0,  0x103B00,  0x103D00,  0x103DA0,  0x104020,  0x104021,  0x104080,  0x104300,
    0x104DE0,  0x104F20,  0x104F21,  0x105160,  0x105220,  0x1053A0,  0x105620,  0x105660,
    0x1057A0,  0x105CA0,  0x105CA1,  0x105CC0,  0x1063A0,  0x106460,  0x1066C0,  0x106A40,
    0x106A60,  0x106C60,  0x1075A0,  0x1077A0,  0x107920,  0x107940,  0x107980,  0x107B80,
    0x107CE0,  0x107DE0,  0x107E20,  0x1087A0,  0x108920,  0x108AE0,  0x108AE1,  0x109DC0,
    0x109E20,  0x109E60,  0x109F80,  0x10A2C0,  0x10AC80,  0x10B9A0,  0x10BF40,  0x10C0C0,
    0x10C240,  0x10C5A0,  0x10C7E0,  0x10CA00,  0x10CB80,  0x10CB81,  0x10CCE0,  0x10CD20,
    0x10D100,  0x10D520,  0x10DC40,  0x10E1C0,  0x10E500,  0x10ED60,  0x10EF20,  0x10EF21,
    0x10F0C0,  0x10F740,  0x10FC20,  0x110020,  0x1103E0,  0x110980,  0x110C00,  0x110C60,
    0x111840,  0x1119E0,  0x111AE0,  0x111BC0,  0x111C20,  0x111F00,  0x111F40,  0x112200,
    0x112820,  0x112C80,  0x1130C0,  0x113160,  0x1132C0,  0x1132C1,  0x115400,  0x115540,
    0x115541,  0x1157E0,  0x115960,  0x115A40,  0x115AC0,  0x115DA0,  0x115DA1,  0x115F00,
    0x115F01,  0x115FC0,  0x115FC1,  0x116020,  0x116021,  0x116720,  0x116721,  0x116B00,
    0x117000,  0x117140,  0x117141,  0x118900,  0x118AA0,  0x119560,  0x119820,  0x119840,
    0x119900,  0x119A60,  0x11A100,  0x11A101,  0x11A360,  0x11AEE0,  0x11B780,  0x11B960,
    0x11BDE0,  0x11BE00,  0x11D940,  0x11DA80,  0x11E4C0,  0x11E540,  0x11E700,  0x11E701,
    0x11E760,  0x11EC40,  0x11F3C0,  0x11F600,  0x11F6C0,  0x120460,  0x120700,  0x120701,
    0x120E40,  0x120F80,  0x1211E0,  0x121280,  0x1219C0,  0x121BC0,  0x121E20,  0x121FA0,
    0x122220,  0x122360,  0x122D40,  0x123320,  0x123680,  0x123980,  0x1239E0,  0x123A20,
    0x124680,  0x124700,  0x124EC0,  0x124F80,  0x125AE0,  0x125B00,  0x126080,  0x126940,
    0x127F20,  0x1282A0,  0x12B160,  0x12B5A0,  0x12B6E0,  0x12C5C0,  0x12C960,  0x12C9A0,
    0x12CEA0,  0x12CF00,  0x12CF80,  0x12D0C0,  0x12D460,  0x12D6E0,  0x12D700,  0x12D860,
    0x12DC40,  0x12DC60,  0x12DC61,  0x12DEC0,  0x12DEE0,  0x12E460,  0x12E640,  0x12E900,
    0x12EAC0,  0x12EAC1,  0x12FB60,  0x12FC00,  0x12FFE0,  0x12FFE1,  0x130160,  0x130161,
    0x130162,  0x130300,  0x130520,  0x130760,  0x130761,  0x130BC0,  0x131C40,  0x131DE0,
    0x131F80,  0x132500,  0x132520,  0x1334E0,  0x133840,  0x133E20,  0x133FC0,  0x134D40,
    0x136240,  0x136241,  0x136DE0,  0x138800,  0x138AE0,  0x139FA0,  0x13ACE0,  0x13B680,
    0x13BF40,  0x13C3C0,  0x13CFE0,  0x13D2E0,  0x13D3E0,  0x13D760,  0x13D9C0,  0x13DF20,
    0x13DFC0,  0x13E0A0,  0x13E1E0,  0x13E2C0,  0x13E760,  0x13E860,  0x13F1A0,  0x13F1C0,
    0x13F380,  0x13F381,  0x13F382,  0x150AC0,  0x150B80,  0x150BC0,  0x150BE0,  0x150C00,
    0x150D00,  0x154C00,  0x154C20,  0x154C40,  0x154C60,  0x154C80,  0x154CA0,  0x154CC0,
    0x154D60,  0x154D80,  0x154DE0,  0x154F40,  0x1FE020,  0x1FE021,  0x1FE180,  0x1FE181,
    0x1FE1C0,  0x1FE1C1,  0x1FE200,  0x1FE340,  0x1FE341,  0x1FE360,  0x1FE361,  0x1FE3E0,
    0x1FE3E1,  0x2158A0,  0x2158C0,  0x215AC0,  0x215AE0,  0x215C20,  0x260243,  0x261220,
    0x261261,  0x261703,  0x261743,  0x2621E0,  0x2621E3,  0x2622E2,  0x262380,  0x262420,
    0x2624E0,  0x2625E3,  0x2625E6,  0x262641,  0x262720,  0x262721,  0x262722,  0x262723,
    0x262724,  0x262725,  0x262726,  0x263062,  0x263083,  0x263086,  0x2630E1,  0x263383,
    0x2633A3,  0x2633E3,  0x263400,  0x263402,  0x263620,  0x263621,  0x263623,  0x263700,
    0x263720,  0x263742,  0x263960,  0x263B63,  0x263B66,  0x263C00,  0x263DC1,  0x263DC2,
    0x263DC6,  0x263F01,  0x263F20,  0x263F21,  0x263F40,  0x263F41,  0x2640A3,  0x2640A6,
    0x2642C2,  0x264AE1,  0x264F60,  0x264F62,  0x264FE0,  0x264FE1,  0x2650A0,  0x265161,
    0x265180,  0x2652C3,  0x265481,  0x265482,  0x265486,  0x265540,  0x265960,  0x265B80,
    0x265CE0,  0x265CE2,  0x265D22,  0x265D26,  0x265F02,  0x265FA2,  0x266042,  0x266062,
    0x2660E0,  0x266101,  0x266202,  0x266222,  0x266241,  0x266242,  0x266261,  0x266262,
    0x266281,  0x266282,  0x266360,  0x266361,  0x266382,  0x266421,  0x266422,  0x266440,
    0x266441,  0x266566,  0x266621,  0x266622,  0x266703,  0x266706,  0x266780,  0x266942,
    0x266C22,  0x266E06,  0x266E26,  0x266E62,  0x266EE0,  0x266F00,  0x266FA2,  0x2670A2,
    0x267320,  0x267340,  0x2675E2,  0x267602,  0x2677E2,  0x267A60,  0x267B62,  0x267BA2,
    0x267C80,  0x267CA0,  0x267CE0,  0x267D01,  0x267DC0,  0x267E40,  0x267EA0,  0x267EC0,
    0x2681A4,  0x2682C0,  0x268320,  0x268321,  0x268322,  0x268323,  0x268326,  0x268340,
    0x268460,  0x268582,  0x2685C2,  0x268860,  0x268880,  0x2688A0,  0x2688C0,  0x277D00,
    0x277D20,  0x277D40,  0x27E3E1,  0x27EE40,  0x284E81,  0x284E82,  0x284E85,  0x284E86,
    0x3A9380,  0x3A9381,  0x3A93C0,  0x3A93C1,  0x3A93E0,  0x3A93E1,  0x3A9440,  0x3A9441,
    0x3A94A0,  0x3A94A1,  0x3A94C0,  0x3A94C1,  0x3A9520,  0x3A9521,  0x3A9540,  0x3A9541,
    0x3A9560,  0x3A9561,  0x3A9580,  0x3A9581,  0x3A95C0,  0x3A95C1,  0x3A95E0,  0x3A95E1,
    0x3A9600,  0x3A9601,  0x3A9620,  0x3A9621,  0x3A9640,  0x3A9641,  0x3A9660,  0x3A9661,
    0x3A9680,  0x3A9681,  0x3A96A0,  0x3A96A1,  0x3E008E,  0x3E008F,  0x3E2E0E,  0x3E2E0F,
    0x3E2E2E,  0x3E2E2F,  0x3E2FCE,  0x3E2FCF,  0x3E2FEE,  0x3E2FEF,  0x3E404E,  0x3E404F,
    0x3E434E,  0x3E434F,  0x3E45EE,  0x3E45EF,  0x3E46EE,  0x3E46EF,  0x3E61AE,  0x3E61AF,
    0x3E61CE,  0x3E61CF,  0x3E61EE,  0x3E61EF,  0x3E62AE,  0x3E62AF,  0x3E638E,  0x3E638F,
    0x3E642E,  0x3E642F,  0x3E648E,  0x3E648F,  0x3E64AE,  0x3E64AF,  0x3E64CE,  0x3E64CF,
    0x3E64EE,  0x3E64EF,  0x3E650E,  0x3E650F,  0x3E652E,  0x3E652F,  0x3E654E,  0x3E654F,
    0x3E656E,  0x3E656F,  0x3E658E,  0x3E658F,  0x3E66CE,  0x3E66CF,  0x3E6F0E,  0x3E6F0F,
    0x3E6FAE,  0x3E6FAF,  0x3E726E,  0x3E726F,  0x3E72CE,  0x3E72CF,  0x3E72EE,  0x3E72EF,
    0x3E732E,  0x3E732F,  0x3E734E,  0x3E734F,  0x3E736E,  0x3E736F,  0x3E73CE,  0x3E73CF,
    0x3E73EE,  0x3E73EF,  0x3E74EE,  0x3E74EF,  0x3E758E,  0x3E758F,  0x3E75AE,  0x3E75AF,
    0x3E75CE,  0x3E75CF,  0x3E784E,  0x3E784F,  0x3E788E,  0x3E788F,  0x3E78CE,  0x3E78CF,
    0x3E794E,  0x3E794F,  0x3E796E,  0x3E796F,  0x3E798E,  0x3E798F,  0x3E79AE,  0x3E79AF,
    0x3E79CE,  0x3E79CF,  0x3E7A8E,  0x3E7A8F,  0x3E7AAE,  0x3E7AAF,  0x3E7ACE,  0x3E7ACF,
    0x3E7AEE,  0x3E7AEF,  0x3E7B0E,  0x3E7B0F,  0x3E7B2E,  0x3E7B2F,  0x3E7B4E,  0x3E7B4F,
    0x3E7B6E,  0x3E7B6F,  0x3E7B8E,  0x3E7B8F,  0x3E7BAE,  0x3E7BAF,  0x3E7BCE,  0x3E7BCF,
    0x3E7BEE,  0x3E7BEF,  0x3E7C0E,  0x3E7C0F,  0x3E7DAE,  0x3E7DAF,  0x3E7E6E,  0x3E7E6F,
    0x3E7EAE,  0x3E7EAF,  0x3E7EEE,  0x3E7EEF,  0x3E810E,  0x3E810F,  0x3E82AE,  0x3E82AF,
    0x3E83EE,  0x3E83EF,  0x3E84CE,  0x3E84CF,  0x3E87EE,  0x3E87EF,  0x3E882E,  0x3E882F,
    0x3E884E,  0x3E884F,  0x3E88CE,  0x3E88CF,  0x3E88EE,  0x3E88EF,  0x3E890E,  0x3E890F,
    0x3E892E,  0x3E892F,  0x3E89AE,  0x3E89AF,  0x3E89CE,  0x3E89CF,  0x3E8A6E,  0x3E8A6F,
    0x3E8D4E,  0x3E8D4F,  0x3E8FAE,  0x3E8FAF,  0x3E946E,  0x3E946F,  0x3E960E,  0x3E960F,
    0x3E966E,  0x3E966F,  0x3E976E,  0x3E976F,  0x3E97EE,  0x3E97EF,  0x3E996E,  0x3E996F,
    0x3E9B4E,  0x3E9B4F,  0x3E9BEE,  0x3E9BEF,  0x3E9C8E,  0x3E9C8F,  0x3E9CAE,  0x3E9CAF,
    0x3E9CCE,  0x3E9CCF,  0x3E9D4E,  0x3E9D4F,  0x3E9D6E,  0x3E9D6F,  0x3E9D8E,  0x3E9D8F,
    0x3E9DAE,  0x3E9DAF,  0x3E9EEE,  0x3E9EEF,  0x3E9F2E,  0x3E9F2F,  0x3E9F4E,  0x3E9F4F,
    0x3E9F6E,  0x3E9F6F,  0x3E9FAE,  0x3E9FAF,  0x3EA10E,  0x3EA10F,  0x3EA1AE,  0x3EA1AF,
    0x3EA24E,  0x3EA24F,  0x3EA26E,  0x3EA26F,  0x3EA92E,  0x3EA92F,  0x3EA94E,  0x3EA94F,
    0x3EAA0E,  0x3EAA0F,  0x3EAA2E,  0x3EAA2F,  0x3EAA4E,  0x3EAA4F,  0x3EAA6E,  0x3EAA6F,
    0x3EAA8E,  0x3EAA8F,  0x3EAAAE,  0x3EAAAF,  0x3EAACE,  0x3EAACF,  0x3EAAEE,  0x3EAAEF,
    0x3EAB0E,  0x3EAB0F,  0x3EAB2E,  0x3EAB2F,  0x3EAB4E,  0x3EAB4F,  0x3EAB6E,  0x3EAB6F,
    0x3EAB8E,  0x3EAB8F,  0x3EABAE,  0x3EABAF,  0x3EABCE,  0x3EABCF,  0x3EABEE,  0x3EABEF,
    0x3EAC0E,  0x3EAC0F,  0x3EAC2E,  0x3EAC2F,  0x3EAC4E,  0x3EAC4F,  0x3EAC6E,  0x3EAC6F,
    0x3EAC8E,  0x3EAC8F,  0x3EACAE,  0x3EACAF,  0x3EACCE,  0x3EACCF,  0x3EACEE,  0x3EACEF,
    0x3EADEE,  0x3EADEF,  0x3EAE0E,  0x3EAE0F,  0x3EAE6E,  0x3EAE6F,  0x3EAE8E,  0x3EAE8F,
    0x3EAEAE,  0x3EAEAF,  0x3EAECE,  0x3EAECF,  0x3EAEEE,  0x3EAEEF,  0x3EAF0E,  0x3EAF0F,
    0x3EAF2E,  0x3EAF2F,  0x3EB0EE,  0x3EB0EF,  0x3EB14E,  0x3EB14F,  0x3EB16E,  0x3EB16F,
    0x3EB18E,  0x3EB18F,  0x3EB1AE,  0x3EB1AF,  0x3EB20E,  0x3EB20F,  0x3EB4AE,  0x3EB4AF,
    0x3EB50E,  0x3EB50F,  0x3EB62E,  0x3EB62F,  0x3EB64E,  0x3EB64F,  0x3EB78E,  0x3EB78F,
    0x3EB84E,  0x3EB84F,  0x3EB86E,  0x3EB86F,  0x3EB88E,  0x3EB88F,  0x3EBA2E,  0x3EBA2F,
    0x3EBA4E,  0x3EBA4F,  0x3EBA6E,  0x3EBA6F,  0x3EBB8E,  0x3EBB8F,  0x3EBBAE,  0x3EBBAF,
    0x3EBBCE,  0x3EBBCF,  0x3EBC2E,  0x3EBC2F,  0x3EBC6E,  0x3EBC6F,  0x3EBD0E,  0x3EBD0F,
    0x3EBDEE,  0x3EBDEF,  0x3EBE6E,  0x3EBE6F,  0x3EBF4E,  0x3EBF4F,  0x3EC20E,  0x3EC20F,
    0x3ED0EE,  0x3ED0EF,  0x3ED1AE,  0x3ED1AF,  0x3ED22E,  0x3ED22F,  0x3ED28E,  0x3ED28F,
    0x3ED30E,  0x3ED30F,  0x3ED5AE,  0x3ED5AF,  0x3ED64E,  0x3ED64F,  0x3ED72E,  0x3ED72F,
    0x3ED74E,  0x3ED74F,  0x3ED78E,  0x3ED78F,  0x3ED96E,  0x3ED96F,  0x3ED9AE,  0x3ED9AF,
    0x3ED9CE,  0x3ED9CF,  0x3ED9EE,  0x3ED9EF,  0x3EDC0E,  0x3EDC0F,  0x3EDC2E,  0x3EDC2F,
    0x3EDC4E,  0x3EDC4F,  0x3EDC6E,  0x3EDC6F,  0x3EDC8E,  0x3EDC8F,  0x3EDCAE,  0x3EDCAF,
    0x3EDD2E,  0x3EDD2F,  0x3EDE0E,  0x3EDE0F,  0x3EDE6E,  0x3EDE6F,  0x402440,  0x40A380,
    0x40A4A0,  0x40A960,  0x40C740,  0x410080,  0x411BC0,  0x414580,  0x416C60,  0x429C80,
    0x42D500,  0x42DD40,  0x433900,  0x436300,  0x43A160,  0x43BC80,  0x43BCC0,  0x443060,
    0x4433E0,  0x446620,  0x446621,  0x44DA80,  0x450880,  0x450940,  0x456180,  0x457E20,
    0x460140,  0x465700,  0x466BE0,  0x467260,  0x467380,  0x467860,  0x467AA0,  0x468DA0,
    0x46D460,  0x4714E0,  0x4751A0,  0x475F40,  0x479780,  0x47A3C0,  0x47DA20,  0x47EBC0,
    0x47F1C0,  0x484C60,  0x485DC0,  0x487560,  0x48C100,  0x48E6A0,  0x490280,  0x4986C0,
    0x499240,  0x49F420,  0x49F700,  0x4A0880,  0x4A1E40,  0x4A1E60,  0x4A2320,  0x4A2660,
    0x4A4920,  0x4A83A0,  0x4AC4C0,  0x4AD340,  0x4AD8A0,  0x4B2F80,  0x4B54E0,  0x4B54E1,
    0x4B7560,  0x4B9000,  0x4B9A00,  0x4BF0C0,  0x4C3B40,  0x4C4500,  0x4C48E0,  0x4C5B20,
    0x4C67C0,  0x4C9B40,  0x4CA460,  0x4CB500,  0x4CF4E0,  0x4CF6A0,  0x4D6780,  0x4D86C0,
    0x4D9AA0,  0x4DAD60,  0x4DE580,  0x4DF620,  0x4E1A40,  0x4E7940,  0x4ECCE0,  0x4F15C0,
    0x4F2CC0,  0x4F9500,  0x4FDA60,  0x4FE5E0,  0x50BA40,  0x50BDA0,  0x50E5C0,  0x517F40,
    0x51AEE0,  0x5228A0,  0x523BE0,  0x524340,  0x528140,  0x5292C0,  0x52B6C0,  0x536600,
    0x5419C0,  0x5420A0,  0x5441C0,  0x545220,  0x547240,  0x54C000,
};
// Each value holds a pair in one number: 0x152E is base 0x152E >> 5 = U+00A9 and index 0x152E & 31
// = 14, which is selector U+FE0E; 0x30410 is base U+1820 with index 16, U+180B. The base is in the
// high bits, so the values ascend by base and then by index, and a binary search can look for the
// packed pair directly. The largest code point shifted by 5 is 0x21FFFFE0, which fits 32 bits. A
// selector that is not in variation_sequence_selectors has no index and so must be turned away
// before a pair is packed.
const size_t variation_sequences_count =
    sizeof variation_sequences / sizeof variation_sequences[0];

// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const unsigned variation_sequence_selectors[] = {
    0xFE00, 0xFE01, 0xFE02, 0xFE03, 0xFE04, 0xFE05, 0xFE06, 0xFE07, 0xFE08, 0xFE09,
    0xFE0A, 0xFE0B, 0xFE0C, 0xFE0D, 0xFE0E, 0xFE0F, 0x180B, 0x180C, 0x180D, 0x180F,
};
// The position of a selector is part of each packed value in variation_sequences, so reordering
// this list or inserting into it changes what those values mean. U+FE00 to U+FE0F are at 0 to 15,
// and the Mongolian U+180B, U+180C, U+180D and U+180F at 16 to 19; U+180E is skipped because it is
// a format character and no selector. The list does not ascend as a whole (0xFE0F is followed by
// 0x180B), so it cannot be searched by halves. The index has five bits in the packed value, so the
// count, now 20, may not go above 32.
const size_t variation_sequence_selectors_count =
    sizeof variation_sequence_selectors / sizeof variation_sequence_selectors[0];

// The RGI emoji tag sequences of emoji-sequences.txt: U+1F3F4, these tags
// (each the ASCII character it stands for, U+E0067 as 'g'), U+E007F. Only
// these draw as a flag, in ascending order.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const char emoji_tag_sequences[][emoji_tag_text_size] = {
    "gbeng", "gbsct", "gbwls",
};
// Each row is an array of emoji_tag_text_size characters and not a pointer, so dividing by the
// size of the first row gives the number of sequences, 3. A row must have room for five letters
// and the terminating NUL, so that it can be compared as a string. Only the tags are stored:
// "gbeng" stands for U+1F3F4, five tags and U+E007F, which is 7 code points of 4 bytes each in
// UTF-8, 28 bytes, above both cell_most_code_points (6) and cell_most_bytes (21). A tag is 0xE0000
// plus the ASCII code, so 'g' (0x67) is U+E0067.
const size_t emoji_tag_sequences_count =
    sizeof emoji_tag_sequences / sizeof emoji_tag_sequences[0];

// The RGI emoji ZWJ sequences of emoji-zwj-sequences.txt whose every code
// point is assigned by Unicode 11.0, as UTF-8, one after the other in
// ascending order of their bytes; sequence i is the bytes from
// emoji_zwj_sequence_starts[i] to emoji_zwj_sequence_starts[i + 1].
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const char emoji_zwj_sequences[] =
    "\342\233\223\357\270\217\342\200\215\360\237\222\245"
    "\342\233\271\357\270\217\342\200\215\342\231\200\357\270\217"
    "\342\233\271\357\270\217\342\200\215\342\231\202\357\270\217"
    "\342\233\271\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\342\233\271\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\342\233\271\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\342\233\271\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\342\233\271\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\342\233\271\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\342\233\271\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\342\233\271\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\342\233\271\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\342\233\271\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\342\235\244\357\270\217\342\200\215\360\237\224\245"
    "\360\237\217\203\342\200\215\342\231\200\357\270\217"
    "\360\237\217\203\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\342\200\215\342\231\202\357\270\217"
    "\360\237\217\203\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\217\203\360\237\217\273\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\217\203\360\237\217\273\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\273\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\217\203\360\237\217\274\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\217\203\360\237\217\274\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\274\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\217\203\360\237\217\275\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\217\203\360\237\217\275\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\275\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\217\203\360\237\217\276\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\217\203\360\237\217\276\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\276\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\217\203\360\237\217\277\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\217\203\360\237\217\277\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\217\203\360\237\217\277\342\200\215\342\236\241\357\270\217"
    "\360\237\217\204\342\200\215\342\231\200\357\270\217"
    "\360\237\217\204\342\200\215\342\231\202\357\270\217"
    "\360\237\217\204\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\217\204\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\217\204\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\217\204\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\217\204\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\217\204\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\217\204\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\217\204\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\217\204\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\217\204\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\217\212\342\200\215\342\231\200\357\270\217"
    "\360\237\217\212\342\200\215\342\231\202\357\270\217"
    "\360\237\217\212\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\217\212\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\217\212\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\217\212\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\217\212\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\217\212\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\217\212\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\217\212\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\217\212\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\217\212\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\217\213\357\270\217\342\200\215\342\231\200\357\270\217"
    "\360\237\217\213\357\270\217\342\200\215\342\231\202\357\270\217"
    "\360\237\217\213\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\217\213\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\217\213\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\217\213\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\217\213\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\217\213\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\217\213\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\217\213\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\217\213\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\217\213\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\217\214\357\270\217\342\200\215\342\231\200\357\270\217"
    "\360\237\217\214\357\270\217\342\200\215\342\231\202\357\270\217"
    "\360\237\217\214\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\217\214\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\217\214\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\217\214\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\217\214\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\217\214\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\217\214\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\217\214\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\217\214\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\217\214\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\217\263\357\270\217\342\200\215\342\232\247\357\270\217"
    "\360\237\217\263\357\270\217\342\200\215\360\237\214\210"
    "\360\237\217\264\342\200\215\342\230\240\357\270\217"
    "\360\237\220\210\342\200\215\342\254\233"
    "\360\237\220\246\342\200\215\342\254\233"
    "\360\237\220\246\342\200\215\360\237\224\245"
    "\360\237\220\273\342\200\215\342\235\204\357\270\217"
    "\360\237\221\201\357\270\217\342\200\215\360\237\227\250\357\270\217"
    "\360\237\221\250\342\200\215\342\232\225\357\270\217"
    "\360\237\221\250\342\200\215\342\232\226\357\270\217"
    "\360\237\221\250\342\200\215\342\234\210\357\270\217"
    "\360\237\221\250\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250"
    "\360\237\221\250\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250"
    "\360\237\221\250\342\200\215\360\237\214\276"
    "\360\237\221\250\342\200\215\360\237\215\263"
    "\360\237\221\250\342\200\215\360\237\215\274"
    "\360\237\221\250\342\200\215\360\237\216\223"
    "\360\237\221\250\342\200\215\360\237\216\244"
    "\360\237\221\250\342\200\215\360\237\216\250"
    "\360\237\221\250\342\200\215\360\237\217\253"
    "\360\237\221\250\342\200\215\360\237\217\255"
    "\360\237\221\250\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\246\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\247"
    "\360\237\221\250\342\200\215\360\237\221\247\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\247\342\200\215\360\237\221\247"
    "\360\237\221\250\342\200\215\360\237\221\250\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\250\342\200\215\360\237\221\246\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\250\342\200\215\360\237\221\247"
    "\360\237\221\250\342\200\215\360\237\221\250\342\200\215\360\237\221\247\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\250\342\200\215\360\237\221\247\342\200\215\360\237\221\247"
    "\360\237\221\250\342\200\215\360\237\221\251\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\251\342\200\215\360\237\221\246\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\251\342\200\215\360\237\221\247"
    "\360\237\221\250\342\200\215\360\237\221\251\342\200\215\360\237\221\247\342\200\215\360\237\221\246"
    "\360\237\221\250\342\200\215\360\237\221\251\342\200\215\360\237\221\247\342\200\215\360\237\221\247"
    "\360\237\221\250\342\200\215\360\237\222\273"
    "\360\237\221\250\342\200\215\360\237\222\274"
    "\360\237\221\250\342\200\215\360\237\224\247"
    "\360\237\221\250\342\200\215\360\237\224\254"
    "\360\237\221\250\342\200\215\360\237\232\200"
    "\360\237\221\250\342\200\215\360\237\232\222"
    "\360\237\221\250\342\200\215\360\237\246\260"
    "\360\237\221\250\342\200\215\360\237\246\261"
    "\360\237\221\250\342\200\215\360\237\246\262"
    "\360\237\221\250\342\200\215\360\237\246\263"
    "\360\237\221\250\360\237\217\273\342\200\215\342\232\225\357\270\217"
    "\360\237\221\250\360\237\217\273\342\200\215\342\232\226\357\270\217"
    "\360\237\221\250\360\237\217\273\342\200\215\342\234\210\357\270\217"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\214\276"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\215\263"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\215\274"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\216\223"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\216\244"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\216\250"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\217\253"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\217\255"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\222\273"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\222\274"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\224\247"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\224\254"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\232\200"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\232\222"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\246\260"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\246\261"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\246\262"
    "\360\237\221\250\360\237\217\273\342\200\215\360\237\246\263"
    "\360\237\221\250\360\237\217\274\342\200\215\342\232\225\357\270\217"
    "\360\237\221\250\360\237\217\274\342\200\215\342\232\226\357\270\217"
    "\360\237\221\250\360\237\217\274\342\200\215\342\234\210\357\270\217"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\214\276"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\215\263"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\215\274"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\216\223"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\216\244"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\216\250"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\217\253"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\217\255"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\222\273"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\222\274"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\224\247"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\224\254"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\232\200"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\232\222"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\246\260"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\246\261"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\246\262"
    "\360\237\221\250\360\237\217\274\342\200\215\360\237\246\263"
    "\360\237\221\250\360\237\217\275\342\200\215\342\232\225\357\270\217"
    "\360\237\221\250\360\237\217\275\342\200\215\342\232\226\357\270\217"
    "\360\237\221\250\360\237\217\275\342\200\215\342\234\210\357\270\217"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\214\276"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\215\263"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\215\274"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\216\223"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\216\244"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\216\250"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\217\253"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\217\255"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\222\273"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\222\274"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\224\247"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\224\254"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\232\200"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\232\222"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\246\260"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\246\261"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\246\262"
    "\360\237\221\250\360\237\217\275\342\200\215\360\237\246\263"
    "\360\237\221\250\360\237\217\276\342\200\215\342\232\225\357\270\217"
    "\360\237\221\250\360\237\217\276\342\200\215\342\232\226\357\270\217"
    "\360\237\221\250\360\237\217\276\342\200\215\342\234\210\357\270\217"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\214\276"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\215\263"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\215\274"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\216\223"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\216\244"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\216\250"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\217\253"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\217\255"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\222\273"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\222\274"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\224\247"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\224\254"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\232\200"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\232\222"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\246\260"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\246\261"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\246\262"
    "\360\237\221\250\360\237\217\276\342\200\215\360\237\246\263"
    "\360\237\221\250\360\237\217\277\342\200\215\342\232\225\357\270\217"
    "\360\237\221\250\360\237\217\277\342\200\215\342\232\226\357\270\217"
    "\360\237\221\250\360\237\217\277\342\200\215\342\234\210\357\270\217"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\214\276"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\215\263"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\215\274"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\216\223"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\216\244"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\216\250"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\217\253"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\217\255"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\222\273"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\222\274"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\224\247"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\224\254"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\232\200"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\232\222"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\246\260"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\246\261"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\246\262"
    "\360\237\221\250\360\237\217\277\342\200\215\360\237\246\263"
    "\360\237\221\251\342\200\215\342\232\225\357\270\217"
    "\360\237\221\251\342\200\215\342\232\226\357\270\217"
    "\360\237\221\251\342\200\215\342\234\210\357\270\217"
    "\360\237\221\251\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250"
    "\360\237\221\251\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251"
    "\360\237\221\251\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250"
    "\360\237\221\251\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251"
    "\360\237\221\251\342\200\215\360\237\214\276"
    "\360\237\221\251\342\200\215\360\237\215\263"
    "\360\237\221\251\342\200\215\360\237\215\274"
    "\360\237\221\251\342\200\215\360\237\216\223"
    "\360\237\221\251\342\200\215\360\237\216\244"
    "\360\237\221\251\342\200\215\360\237\216\250"
    "\360\237\221\251\342\200\215\360\237\217\253"
    "\360\237\221\251\342\200\215\360\237\217\255"
    "\360\237\221\251\342\200\215\360\237\221\246"
    "\360\237\221\251\342\200\215\360\237\221\246\342\200\215\360\237\221\246"
    "\360\237\221\251\342\200\215\360\237\221\247"
    "\360\237\221\251\342\200\215\360\237\221\247\342\200\215\360\237\221\246"
    "\360\237\221\251\342\200\215\360\237\221\247\342\200\215\360\237\221\247"
    "\360\237\221\251\342\200\215\360\237\221\251\342\200\215\360\237\221\246"
    "\360\237\221\251\342\200\215\360\237\221\251\342\200\215\360\237\221\246\342\200\215\360\237\221\246"
    "\360\237\221\251\342\200\215\360\237\221\251\342\200\215\360\237\221\247"
    "\360\237\221\251\342\200\215\360\237\221\251\342\200\215\360\237\221\247\342\200\215\360\237\221\246"
    "\360\237\221\251\342\200\215\360\237\221\251\342\200\215\360\237\221\247\342\200\215\360\237\221\247"
    "\360\237\221\251\342\200\215\360\237\222\273"
    "\360\237\221\251\342\200\215\360\237\222\274"
    "\360\237\221\251\342\200\215\360\237\224\247"
    "\360\237\221\251\342\200\215\360\237\224\254"
    "\360\237\221\251\342\200\215\360\237\232\200"
    "\360\237\221\251\342\200\215\360\237\232\222"
    "\360\237\221\251\342\200\215\360\237\246\260"
    "\360\237\221\251\342\200\215\360\237\246\261"
    "\360\237\221\251\342\200\215\360\237\246\262"
    "\360\237\221\251\342\200\215\360\237\246\263"
    "\360\237\221\251\360\237\217\273\342\200\215\342\232\225\357\270\217"
    "\360\237\221\251\360\237\217\273\342\200\215\342\232\226\357\270\217"
    "\360\237\221\251\360\237\217\273\342\200\215\342\234\210\357\270\217"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\214\276"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\215\263"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\215\274"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\216\223"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\216\244"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\216\250"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\217\253"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\217\255"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\222\273"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\222\274"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\224\247"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\224\254"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\232\200"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\232\222"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\246\260"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\246\261"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\246\262"
    "\360\237\221\251\360\237\217\273\342\200\215\360\237\246\263"
    "\360\237\221\251\360\237\217\274\342\200\215\342\232\225\357\270\217"
    "\360\237\221\251\360\237\217\274\342\200\215\342\232\226\357\270\217"
    "\360\237\221\251\360\237\217\274\342\200\215\342\234\210\357\270\217"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\214\276"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\215\263"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\215\274"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\216\223"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\216\244"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\216\250"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\217\253"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\217\255"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\222\273"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\222\274"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\224\247"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\224\254"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\232\200"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\232\222"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\246\260"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\246\261"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\246\262"
    "\360\237\221\251\360\237\217\274\342\200\215\360\237\246\263"
    "\360\237\221\251\360\237\217\275\342\200\215\342\232\225\357\270\217"
    "\360\237\221\251\360\237\217\275\342\200\215\342\232\226\357\270\217"
    "\360\237\221\251\360\237\217\275\342\200\215\342\234\210\357\270\217"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\214\276"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\215\263"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\215\274"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\216\223"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\216\244"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\216\250"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\217\253"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\217\255"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\222\273"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\222\274"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\224\247"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\224\254"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\232\200"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\232\222"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\246\260"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\246\261"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\246\262"
    "\360\237\221\251\360\237\217\275\342\200\215\360\237\246\263"
    "\360\237\221\251\360\237\217\276\342\200\215\342\232\225\357\270\217"
    "\360\237\221\251\360\237\217\276\342\200\215\342\232\226\357\270\217"
    "\360\237\221\251\360\237\217\276\342\200\215\342\234\210\357\270\217"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\214\276"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\215\263"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\215\274"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\216\223"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\216\244"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\216\250"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\217\253"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\217\255"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\222\273"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\222\274"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\224\247"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\224\254"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\232\200"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\232\222"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\246\260"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\246\261"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\246\262"
    "\360\237\221\251\360\237\217\276\342\200\215\360\237\246\263"
    "\360\237\221\251\360\237\217\277\342\200\215\342\232\225\357\270\217"
    "\360\237\221\251\360\237\217\277\342\200\215\342\232\226\357\270\217"
    "\360\237\221\251\360\237\217\277\342\200\215\342\234\210\357\270\217"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\250\360\237\217\277"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\221\251\360\237\217\277"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\214\276"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\215\263"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\215\274"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\216\223"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\216\244"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\216\250"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\217\253"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\217\255"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\222\273"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\222\274"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\224\247"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\224\254"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\232\200"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\232\222"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\273"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\274"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\275"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\250\360\237\217\276"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\273"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\274"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\275"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\221\251\360\237\217\276"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\246\260"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\246\261"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\246\262"
    "\360\237\221\251\360\237\217\277\342\200\215\360\237\246\263"
    "\360\237\221\256\342\200\215\342\231\200\357\270\217"
    "\360\237\221\256\342\200\215\342\231\202\357\270\217"
    "\360\237\221\256\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\221\256\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\221\256\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\221\256\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\221\256\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\221\256\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\221\256\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\221\256\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\221\256\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\221\256\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\221\257\342\200\215\342\231\200\357\270\217"
    "\360\237\221\257\342\200\215\342\231\202\357\270\217"
    "\360\237\221\257\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\221\257\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\221\257\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\221\257\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\221\257\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\221\257\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\221\257\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\221\257\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\221\257\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\221\257\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\221\260\342\200\215\342\231\200\357\270\217"
    "\360\237\221\260\342\200\215\342\231\202\357\270\217"
    "\360\237\221\260\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\221\260\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\221\260\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\221\260\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\221\260\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\221\260\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\221\260\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\221\260\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\221\260\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\221\260\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\221\261\342\200\215\342\231\200\357\270\217"
    "\360\237\221\261\342\200\215\342\231\202\357\270\217"
    "\360\237\221\261\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\221\261\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\221\261\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\221\261\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\221\261\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\221\261\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\221\261\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\221\261\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\221\261\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\221\261\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\221\263\342\200\215\342\231\200\357\270\217"
    "\360\237\221\263\342\200\215\342\231\202\357\270\217"
    "\360\237\221\263\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\221\263\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\221\263\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\221\263\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\221\263\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\221\263\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\221\263\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\221\263\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\221\263\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\221\263\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\221\267\342\200\215\342\231\200\357\270\217"
    "\360\237\221\267\342\200\215\342\231\202\357\270\217"
    "\360\237\221\267\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\221\267\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\221\267\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\221\267\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\221\267\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\221\267\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\221\267\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\221\267\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\221\267\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\221\267\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\222\201\342\200\215\342\231\200\357\270\217"
    "\360\237\222\201\342\200\215\342\231\202\357\270\217"
    "\360\237\222\201\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\222\201\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\222\201\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\222\201\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\222\201\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\222\201\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\222\201\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\222\201\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\222\201\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\222\201\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\222\202\342\200\215\342\231\200\357\270\217"
    "\360\237\222\202\342\200\215\342\231\202\357\270\217"
    "\360\237\222\202\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\222\202\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\222\202\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\222\202\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\222\202\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\222\202\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\222\202\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\222\202\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\222\202\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\222\202\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\222\206\342\200\215\342\231\200\357\270\217"
    "\360\237\222\206\342\200\215\342\231\202\357\270\217"
    "\360\237\222\206\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\222\206\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\222\206\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\222\206\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\222\206\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\222\206\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\222\206\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\222\206\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\222\206\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\222\206\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\222\207\342\200\215\342\231\200\357\270\217"
    "\360\237\222\207\342\200\215\342\231\202\357\270\217"
    "\360\237\222\207\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\222\207\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\222\207\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\222\207\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\222\207\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\222\207\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\222\207\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\222\207\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\222\207\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\222\207\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\225\265\357\270\217\342\200\215\342\231\200\357\270\217"
    "\360\237\225\265\357\270\217\342\200\215\342\231\202\357\270\217"
    "\360\237\225\265\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\225\265\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\225\265\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\225\265\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\225\265\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\225\265\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\225\265\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\225\265\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\225\265\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\225\265\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\230\256\342\200\215\360\237\222\250"
    "\360\237\230\265\342\200\215\360\237\222\253"
    "\360\237\230\266\342\200\215\360\237\214\253\357\270\217"
    "\360\237\231\202\342\200\215\342\206\224\357\270\217"
    "\360\237\231\202\342\200\215\342\206\225\357\270\217"
    "\360\237\231\205\342\200\215\342\231\200\357\270\217"
    "\360\237\231\205\342\200\215\342\231\202\357\270\217"
    "\360\237\231\205\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\231\205\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\231\205\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\231\205\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\231\205\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\231\205\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\231\205\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\231\205\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\231\205\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\231\205\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\231\206\342\200\215\342\231\200\357\270\217"
    "\360\237\231\206\342\200\215\342\231\202\357\270\217"
    "\360\237\231\206\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\231\206\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\231\206\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\231\206\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\231\206\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\231\206\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\231\206\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\231\206\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\231\206\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\231\206\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\231\207\342\200\215\342\231\200\357\270\217"
    "\360\237\231\207\342\200\215\342\231\202\357\270\217"
    "\360\237\231\207\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\231\207\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\231\207\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\231\207\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\231\207\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\231\207\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\231\207\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\231\207\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\231\207\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\231\207\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\231\213\342\200\215\342\231\200\357\270\217"
    "\360\237\231\213\342\200\215\342\231\202\357\270\217"
    "\360\237\231\213\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\231\213\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\231\213\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\231\213\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\231\213\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\231\213\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\231\213\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\231\213\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\231\213\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\231\213\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\231\215\342\200\215\342\231\200\357\270\217"
    "\360\237\231\215\342\200\215\342\231\202\357\270\217"
    "\360\237\231\215\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\231\215\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\231\215\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\231\215\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\231\215\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\231\215\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\231\215\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\231\215\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\231\215\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\231\215\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\231\216\342\200\215\342\231\200\357\270\217"
    "\360\237\231\216\342\200\215\342\231\202\357\270\217"
    "\360\237\231\216\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\231\216\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\231\216\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\231\216\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\231\216\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\231\216\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\231\216\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\231\216\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\231\216\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\231\216\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\232\243\342\200\215\342\231\200\357\270\217"
    "\360\237\232\243\342\200\215\342\231\202\357\270\217"
    "\360\237\232\243\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\232\243\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\232\243\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\232\243\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\232\243\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\232\243\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\232\243\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\232\243\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\232\243\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\232\243\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\232\264\342\200\215\342\231\200\357\270\217"
    "\360\237\232\264\342\200\215\342\231\202\357\270\217"
    "\360\237\232\264\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\232\264\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\232\264\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\232\264\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\232\264\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\232\264\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\232\264\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\232\264\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\232\264\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\232\264\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\232\265\342\200\215\342\231\200\357\270\217"
    "\360\237\232\265\342\200\215\342\231\202\357\270\217"
    "\360\237\232\265\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\232\265\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\232\265\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\232\265\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\232\265\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\232\265\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\232\265\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\232\265\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\232\265\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\232\265\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\232\266\342\200\215\342\231\200\357\270\217"
    "\360\237\232\266\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\342\200\215\342\231\202\357\270\217"
    "\360\237\232\266\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\232\266\360\237\217\273\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\232\266\360\237\217\273\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\273\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\232\266\360\237\217\274\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\232\266\360\237\217\274\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\274\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\232\266\360\237\217\275\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\232\266\360\237\217\275\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\275\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\232\266\360\237\217\276\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\232\266\360\237\217\276\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\276\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\232\266\360\237\217\277\342\200\215\342\231\200\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\232\266\360\237\217\277\342\200\215\342\231\202\357\270\217\342\200\215\342\236\241\357\270\217"
    "\360\237\232\266\360\237\217\277\342\200\215\342\236\241\357\270\217"
    "\360\237\244\246\342\200\215\342\231\200\357\270\217"
    "\360\237\244\246\342\200\215\342\231\202\357\270\217"
    "\360\237\244\246\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\246\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\246\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\246\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\246\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\246\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\246\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\246\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\246\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\246\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\244\265\342\200\215\342\231\200\357\270\217"
    "\360\237\244\265\342\200\215\342\231\202\357\270\217"
    "\360\237\244\265\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\265\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\265\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\265\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\265\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\265\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\265\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\265\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\265\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\265\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\244\267\342\200\215\342\231\200\357\270\217"
    "\360\237\244\267\342\200\215\342\231\202\357\270\217"
    "\360\237\244\267\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\267\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\267\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\267\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\267\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\267\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\267\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\267\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\267\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\267\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\244\270\342\200\215\342\231\200\357\270\217"
    "\360\237\244\270\342\200\215\342\231\202\357\270\217"
    "\360\237\244\270\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\270\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\270\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\270\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\270\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\270\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\270\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\270\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\270\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\270\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\244\271\342\200\215\342\231\200\357\270\217"
    "\360\237\244\271\342\200\215\342\231\202\357\270\217"
    "\360\237\244\271\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\271\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\271\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\271\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\271\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\271\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\271\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\271\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\271\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\271\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\244\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\274\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\274\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\274\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\274\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\274\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\274\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\274\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\274\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\274\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\274\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\244\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\275\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\275\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\275\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\275\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\275\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\275\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\275\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\275\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\275\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\275\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\244\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\276\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\244\276\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\244\276\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\244\276\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\244\276\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\244\276\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\244\276\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\244\276\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\244\276\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\244\276\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\246\270\342\200\215\342\231\200\357\270\217"
    "\360\237\246\270\342\200\215\342\231\202\357\270\217"
    "\360\237\246\270\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\246\270\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\246\270\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\246\270\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\246\270\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\246\270\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\246\270\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\246\270\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\246\270\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\246\270\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\246\271\342\200\215\342\231\200\357\270\217"
    "\360\237\246\271\342\200\215\342\231\202\357\270\217"
    "\360\237\246\271\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\246\271\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\246\271\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\246\271\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\246\271\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\246\271\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\246\271\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\246\271\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\246\271\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\246\271\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\221\342\200\215\342\232\225\357\270\217"
    "\360\237\247\221\342\200\215\342\232\226\357\270\217"
    "\360\237\247\221\342\200\215\342\234\210\357\270\217"
    "\360\237\247\221\342\200\215\360\237\214\276"
    "\360\237\247\221\342\200\215\360\237\215\263"
    "\360\237\247\221\342\200\215\360\237\215\274"
    "\360\237\247\221\342\200\215\360\237\216\204"
    "\360\237\247\221\342\200\215\360\237\216\223"
    "\360\237\247\221\342\200\215\360\237\216\244"
    "\360\237\247\221\342\200\215\360\237\216\250"
    "\360\237\247\221\342\200\215\360\237\217\253"
    "\360\237\247\221\342\200\215\360\237\217\255"
    "\360\237\247\221\342\200\215\360\237\222\273"
    "\360\237\247\221\342\200\215\360\237\222\274"
    "\360\237\247\221\342\200\215\360\237\224\247"
    "\360\237\247\221\342\200\215\360\237\224\254"
    "\360\237\247\221\342\200\215\360\237\232\200"
    "\360\237\247\221\342\200\215\360\237\232\222"
    "\360\237\247\221\342\200\215\360\237\244\235\342\200\215\360\237\247\221"
    "\360\237\247\221\342\200\215\360\237\246\260"
    "\360\237\247\221\342\200\215\360\237\246\261"
    "\360\237\247\221\342\200\215\360\237\246\262"
    "\360\237\247\221\342\200\215\360\237\246\263"
    "\360\237\247\221\342\200\215\360\237\247\221\342\200\215\360\237\247\222"
    "\360\237\247\221\342\200\215\360\237\247\221\342\200\215\360\237\247\222\342\200\215\360\237\247\222"
    "\360\237\247\221\342\200\215\360\237\247\222"
    "\360\237\247\221\342\200\215\360\237\247\222\342\200\215\360\237\247\222"
    "\360\237\247\221\360\237\217\273\342\200\215\342\232\225\357\270\217"
    "\360\237\247\221\360\237\217\273\342\200\215\342\232\226\357\270\217"
    "\360\237\247\221\360\237\217\273\342\200\215\342\234\210\357\270\217"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\273\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\214\276"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\215\263"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\215\274"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\216\204"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\216\223"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\216\244"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\216\250"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\217\253"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\217\255"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\222\273"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\222\274"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\224\247"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\224\254"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\232\200"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\232\222"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\246\260"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\246\261"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\246\262"
    "\360\237\247\221\360\237\217\273\342\200\215\360\237\246\263"
    "\360\237\247\221\360\237\217\274\342\200\215\342\232\225\357\270\217"
    "\360\237\247\221\360\237\217\274\342\200\215\342\232\226\357\270\217"
    "\360\237\247\221\360\237\217\274\342\200\215\342\234\210\357\270\217"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\274\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\214\276"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\215\263"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\215\274"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\216\204"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\216\223"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\216\244"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\216\250"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\217\253"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\217\255"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\222\273"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\222\274"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\224\247"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\224\254"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\232\200"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\232\222"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\246\260"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\246\261"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\246\262"
    "\360\237\247\221\360\237\217\274\342\200\215\360\237\246\263"
    "\360\237\247\221\360\237\217\275\342\200\215\342\232\225\357\270\217"
    "\360\237\247\221\360\237\217\275\342\200\215\342\232\226\357\270\217"
    "\360\237\247\221\360\237\217\275\342\200\215\342\234\210\357\270\217"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\275\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\214\276"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\215\263"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\215\274"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\216\204"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\216\223"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\216\244"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\216\250"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\217\253"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\217\255"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\222\273"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\222\274"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\224\247"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\224\254"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\232\200"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\232\222"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\246\260"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\246\261"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\246\262"
    "\360\237\247\221\360\237\217\275\342\200\215\360\237\246\263"
    "\360\237\247\221\360\237\217\276\342\200\215\342\232\225\357\270\217"
    "\360\237\247\221\360\237\217\276\342\200\215\342\232\226\357\270\217"
    "\360\237\247\221\360\237\217\276\342\200\215\342\234\210\357\270\217"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\276\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\214\276"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\215\263"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\215\274"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\216\204"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\216\223"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\216\244"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\216\250"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\217\253"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\217\255"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\222\273"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\222\274"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\224\247"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\224\254"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\232\200"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\232\222"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\246\260"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\246\261"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\246\262"
    "\360\237\247\221\360\237\217\276\342\200\215\360\237\246\263"
    "\360\237\247\221\360\237\217\277\342\200\215\342\232\225\357\270\217"
    "\360\237\247\221\360\237\217\277\342\200\215\342\232\226\357\270\217"
    "\360\237\247\221\360\237\217\277\342\200\215\342\234\210\357\270\217"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\222\213\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\277\342\200\215\342\235\244\357\270\217\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\214\276"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\215\263"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\215\274"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\216\204"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\216\223"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\216\244"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\216\250"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\217\253"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\217\255"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\220\260\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\222\273"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\222\274"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\224\247"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\224\254"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\232\200"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\232\222"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\273"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\274"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\275"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\276"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\244\235\342\200\215\360\237\247\221\360\237\217\277"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\246\260"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\246\261"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\246\262"
    "\360\237\247\221\360\237\217\277\342\200\215\360\237\246\263"
    "\360\237\247\224\342\200\215\342\231\200\357\270\217"
    "\360\237\247\224\342\200\215\342\231\202\357\270\217"
    "\360\237\247\224\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\224\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\224\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\224\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\224\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\224\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\224\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\224\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\224\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\224\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\226\342\200\215\342\231\200\357\270\217"
    "\360\237\247\226\342\200\215\342\231\202\357\270\217"
    "\360\237\247\226\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\226\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\226\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\226\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\226\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\226\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\226\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\226\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\226\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\226\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\227\342\200\215\342\231\200\357\270\217"
    "\360\237\247\227\342\200\215\342\231\202\357\270\217"
    "\360\237\247\227\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\227\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\227\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\227\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\227\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\227\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\227\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\227\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\227\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\227\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\230\342\200\215\342\231\200\357\270\217"
    "\360\237\247\230\342\200\215\342\231\202\357\270\217"
    "\360\237\247\230\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\230\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\230\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\230\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\230\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\230\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\230\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\230\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\230\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\230\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\231\342\200\215\342\231\200\357\270\217"
    "\360\237\247\231\342\200\215\342\231\202\357\270\217"
    "\360\237\247\231\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\231\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\231\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\231\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\231\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\231\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\231\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\231\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\231\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\231\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\232\342\200\215\342\231\200\357\270\217"
    "\360\237\247\232\342\200\215\342\231\202\357\270\217"
    "\360\237\247\232\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\232\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\232\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\232\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\232\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\232\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\232\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\232\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\232\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\232\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\233\342\200\215\342\231\200\357\270\217"
    "\360\237\247\233\342\200\215\342\231\202\357\270\217"
    "\360\237\247\233\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\233\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\233\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\233\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\233\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\233\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\233\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\233\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\233\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\233\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\234\342\200\215\342\231\200\357\270\217"
    "\360\237\247\234\342\200\215\342\231\202\357\270\217"
    "\360\237\247\234\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\234\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\234\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\234\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\234\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\234\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\234\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\234\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\234\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\234\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\235\342\200\215\342\231\200\357\270\217"
    "\360\237\247\235\342\200\215\342\231\202\357\270\217"
    "\360\237\247\235\360\237\217\273\342\200\215\342\231\200\357\270\217"
    "\360\237\247\235\360\237\217\273\342\200\215\342\231\202\357\270\217"
    "\360\237\247\235\360\237\217\274\342\200\215\342\231\200\357\270\217"
    "\360\237\247\235\360\237\217\274\342\200\215\342\231\202\357\270\217"
    "\360\237\247\235\360\237\217\275\342\200\215\342\231\200\357\270\217"
    "\360\237\247\235\360\237\217\275\342\200\215\342\231\202\357\270\217"
    "\360\237\247\235\360\237\217\276\342\200\215\342\231\200\357\270\217"
    "\360\237\247\235\360\237\217\276\342\200\215\342\231\202\357\270\217"
    "\360\237\247\235\360\237\217\277\342\200\215\342\231\200\357\270\217"
    "\360\237\247\235\360\237\217\277\342\200\215\342\231\202\357\270\217"
    "\360\237\247\236\342\200\215\342\231\200\357\270\217"
    "\360\237\247\236\342\200\215\342\231\202\357\270\217"
    "\360\237\247\237\342\200\215\342\231\200\357\270\217"
    "\360\237\247\237\342\200\215\342\231\202\357\270\217"
;
// NOLINTNEXTLINE(cppcoreguidelines-avoid-c-arrays): the C headers are all the release build has
const unsigned short emoji_zwj_sequence_starts[] = {
    0,     13,    28,    43,    59,    75,    91,    107,   123,   139,   155,   171,
    187,   203,   216,   229,   251,   264,   286,   299,   316,   342,   359,   385,
    402,   419,   445,   462,   488,   505,   522,   548,   565,   591,   608,   625,
    651,   668,   694,   711,   728,   754,   771,   797,   814,   827,   840,   857,
    874,   891,   908,   925,   942,   959,   976,   993,   1010,  1023,  1036,  1053,
    1070,  1087,  1104,  1121,  1138,  1155,  1172,  1189,  1206,  1222,  1238,  1255,
    1272,  1289,  1306,  1323,  1340,  1357,  1374,  1391,  1408,  1424,  1440,  1457,
    1474,  1491,  1508,  1525,  1542,  1559,  1576,  1593,  1610,  1626,  1640,  1653,
    1663,  1673,  1684,  1697,  1714,  1727,  1740,  1753,  1773,  1800,  1811,  1822,
    1833,  1844,  1855,  1866,  1877,  1888,  1899,  1917,  1928,  1946,  1964,  1982,
    2007,  2025,  2050,  2075,  2093,  2118,  2136,  2161,  2186,  2197,  2208,  2219,
    2230,  2241,  2252,  2263,  2274,  2285,  2296,  2313,  2330,  2347,  2375,  2403,
    2431,  2459,  2487,  2522,  2557,  2592,  2627,  2662,  2677,  2692,  2707,  2722,
    2737,  2752,  2767,  2782,  2808,  2834,  2860,  2886,  2901,  2916,  2931,  2946,
    2961,  2976,  3002,  3028,  3054,  3080,  3095,  3110,  3125,  3140,  3157,  3174,
    3191,  3219,  3247,  3275,  3303,  3331,  3366,  3401,  3436,  3471,  3506,  3521,
    3536,  3551,  3566,  3581,  3596,  3611,  3626,  3652,  3678,  3704,  3730,  3745,
    3760,  3775,  3790,  3805,  3820,  3846,  3872,  3898,  3924,  3939,  3954,  3969,
    3984,  4001,  4018,  4035,  4063,  4091,  4119,  4147,  4175,  4210,  4245,  4280,
    4315,  4350,  4365,  4380,  4395,  4410,  4425,  4440,  4455,  4470,  4496,  4522,
    4548,  4574,  4589,  4604,  4619,  4634,  4649,  4664,  4690,  4716,  4742,  4768,
    4783,  4798,  4813,  4828,  4845,  4862,  4879,  4907,  4935,  4963,  4991,  5019,
    5054,  5089,  5124,  5159,  5194,  5209,  5224,  5239,  5254,  5269,  5284,  5299,
    5314,  5340,  5366,  5392,  5418,  5433,  5448,  5463,  5478,  5493,  5508,  5534,
    5560,  5586,  5612,  5627,  5642,  5657,  5672,  5689,  5706,  5723,  5751,  5779,
    5807,  5835,  5863,  5898,  5933,  5968,  6003,  6038,  6053,  6068,  6083,  6098,
    6113,  6128,  6143,  6158,  6184,  6210,  6236,  6262,  6277,  6292,  6307,  6322,
    6337,  6352,  6378,  6404,  6430,  6456,  6471,  6486,  6501,  6516,  6529,  6542,
    6555,  6575,  6595,  6622,  6649,  6660,  6671,  6682,  6693,  6704,  6715,  6726,
    6737,  6748,  6766,  6777,  6795,  6813,  6831,  6856,  6874,  6899,  6924,  6935,
    6946,  6957,  6968,  6979,  6990,  7001,  7012,  7023,  7034,  7051,  7068,  7085,
    7113,  7141,  7169,  7197,  7225,  7253,  7281,  7309,  7337,  7365,  7400,  7435,
    7470,  7505,  7540,  7575,  7610,  7645,  7680,  7715,  7730,  7745,  7760,  7775,
    7790,  7805,  7820,  7835,  7861,  7887,  7913,  7939,  7954,  7969,  7984,  7999,
    8014,  8029,  8055,  8081,  8107,  8133,  8159,  8185,  8211,  8237,  8252,  8267,
    8282,  8297,  8314,  8331,  8348,  8376,  8404,  8432,  8460,  8488,  8516,  8544,
    8572,  8600,  8628,  8663,  8698,  8733,  8768,  8803,  8838,  8873,  8908,  8943,
    8978,  8993,  9008,  9023,  9038,  9053,  9068,  9083,  9098,  9124,  9150,  9176,
    9202,  9217,  9232,  9247,  9262,  9277,  9292,  9318,  9344,  9370,  9396,  9422,
    9448,  9474,  9500,  9515,  9530,  9545,  9560,  9577,  9594,  9611,  9639,  9667,
    9695,  9723,  9751,  9779,  9807,  9835,  9863,  9891,  9926,  9961,  9996,  10031,
    10066, 10101, 10136, 10171, 10206, 10241, 10256, 10271, 10286, 10301, 10316, 10331,
    10346, 10361, 10387, 10413, 10439, 10465, 10480, 10495, 10510, 10525, 10540, 10555,
    10581, 10607, 10633, 10659, 10685, 10711, 10737, 10763, 10778, 10793, 10808, 10823,
    10840, 10857, 10874, 10902, 10930, 10958, 10986, 11014, 11042, 11070, 11098, 11126,
    11154, 11189, 11224, 11259, 11294, 11329, 11364, 11399, 11434, 11469, 11504, 11519,
    11534, 11549, 11564, 11579, 11594, 11609, 11624, 11650, 11676, 11702, 11728, 11743,
    11758, 11773, 11788, 11803, 11818, 11844, 11870, 11896, 11922, 11948, 11974, 12000,
    12026, 12041, 12056, 12071, 12086, 12103, 12120, 12137, 12165, 12193, 12221, 12249,
    12277, 12305, 12333, 12361, 12389, 12417, 12452, 12487, 12522, 12557, 12592, 12627,
    12662, 12697, 12732, 12767, 12782, 12797, 12812, 12827, 12842, 12857, 12872, 12887,
    12913, 12939, 12965, 12991, 13006, 13021, 13036, 13051, 13066, 13081, 13107, 13133,
    13159, 13185, 13211, 13237, 13263, 13289, 13304, 13319, 13334, 13349, 13362, 13375,
    13392, 13409, 13426, 13443, 13460, 13477, 13494, 13511, 13528, 13545, 13558, 13571,
    13588, 13605, 13622, 13639, 13656, 13673, 13690, 13707, 13724, 13741, 13754, 13767,
    13784, 13801, 13818, 13835, 13852, 13869, 13886, 13903, 13920, 13937, 13950, 13963,
    13980, 13997, 14014, 14031, 14048, 14065, 14082, 14099, 14116, 14133, 14146, 14159,
    14176, 14193, 14210, 14227, 14244, 14261, 14278, 14295, 14312, 14329, 14342, 14355,
    14372, 14389, 14406, 14423, 14440, 14457, 14474, 14491, 14508, 14525, 14538, 14551,
    14568, 14585, 14602, 14619, 14636, 14653, 14670, 14687, 14704, 14721, 14734, 14747,
    14764, 14781, 14798, 14815, 14832, 14849, 14866, 14883, 14900, 14917, 14930, 14943,
    14960, 14977, 14994, 15011, 15028, 15045, 15062, 15079, 15096, 15113, 15126, 15139,
    15156, 15173, 15190, 15207, 15224, 15241, 15258, 15275, 15292, 15309, 15325, 15341,
    15358, 15375, 15392, 15409, 15426, 15443, 15460, 15477, 15494, 15511, 15522, 15533,
    15547, 15560, 15573, 15586, 15599, 15616, 15633, 15650, 15667, 15684, 15701, 15718,
    15735, 15752, 15769, 15782, 15795, 15812, 15829, 15846, 15863, 15880, 15897, 15914,
    15931, 15948, 15965, 15978, 15991, 16008, 16025, 16042, 16059, 16076, 16093, 16110,
    16127, 16144, 16161, 16174, 16187, 16204, 16221, 16238, 16255, 16272, 16289, 16306,
    16323, 16340, 16357, 16370, 16383, 16400, 16417, 16434, 16451, 16468, 16485, 16502,
    16519, 16536, 16553, 16566, 16579, 16596, 16613, 16630, 16647, 16664, 16681, 16698,
    16715, 16732, 16749, 16762, 16775, 16792, 16809, 16826, 16843, 16860, 16877, 16894,
    16911, 16928, 16945, 16958, 16971, 16988, 17005, 17022, 17039, 17056, 17073, 17090,
    17107, 17124, 17141, 17154, 17167, 17184, 17201, 17218, 17235, 17252, 17269, 17286,
    17303, 17320, 17337, 17350, 17372, 17385, 17407, 17420, 17437, 17463, 17480, 17506,
    17523, 17540, 17566, 17583, 17609, 17626, 17643, 17669, 17686, 17712, 17729, 17746,
    17772, 17789, 17815, 17832, 17849, 17875, 17892, 17918, 17935, 17948, 17961, 17978,
    17995, 18012, 18029, 18046, 18063, 18080, 18097, 18114, 18131, 18144, 18157, 18174,
    18191, 18208, 18225, 18242, 18259, 18276, 18293, 18310, 18327, 18340, 18353, 18370,
    18387, 18404, 18421, 18438, 18455, 18472, 18489, 18506, 18523, 18536, 18549, 18566,
    18583, 18600, 18617, 18634, 18651, 18668, 18685, 18702, 18719, 18732, 18745, 18762,
    18779, 18796, 18813, 18830, 18847, 18864, 18881, 18898, 18915, 18928, 18941, 18958,
    18975, 18992, 19009, 19026, 19043, 19060, 19077, 19094, 19111, 19124, 19137, 19154,
    19171, 19188, 19205, 19222, 19239, 19256, 19273, 19290, 19307, 19320, 19333, 19350,
    19367, 19384, 19401, 19418, 19435, 19452, 19469, 19486, 19503, 19516, 19529, 19546,
    19563, 19580, 19597, 19614, 19631, 19648, 19665, 19682, 19699, 19712, 19725, 19742,
    19759, 19776, 19793, 19810, 19827, 19844, 19861, 19878, 19895, 19908, 19921, 19934,
    19945, 19956, 19967, 19978, 19989, 20000, 20011, 20022, 20033, 20044, 20055, 20066,
    20077, 20088, 20099, 20117, 20128, 20139, 20150, 20161, 20179, 20204, 20215, 20233,
    20250, 20267, 20284, 20319, 20354, 20389, 20424, 20452, 20480, 20508, 20536, 20551,
    20566, 20581, 20596, 20611, 20626, 20641, 20656, 20671, 20697, 20723, 20749, 20775,
    20790, 20805, 20820, 20835, 20850, 20865, 20891, 20917, 20943, 20969, 20995, 21010,
    21025, 21040, 21055, 21072, 21089, 21106, 21141, 21176, 21211, 21246, 21274, 21302,
    21330, 21358, 21373, 21388, 21403, 21418, 21433, 21448, 21463, 21478, 21493, 21519,
    21545, 21571, 21597, 21612, 21627, 21642, 21657, 21672, 21687, 21713, 21739, 21765,
    21791, 21817, 21832, 21847, 21862, 21877, 21894, 21911, 21928, 21963, 21998, 22033,
    22068, 22096, 22124, 22152, 22180, 22195, 22210, 22225, 22240, 22255, 22270, 22285,
    22300, 22315, 22341, 22367, 22393, 22419, 22434, 22449, 22464, 22479, 22494, 22509,
    22535, 22561, 22587, 22613, 22639, 22654, 22669, 22684, 22699, 22716, 22733, 22750,
    22785, 22820, 22855, 22890, 22918, 22946, 22974, 23002, 23017, 23032, 23047, 23062,
    23077, 23092, 23107, 23122, 23137, 23163, 23189, 23215, 23241, 23256, 23271, 23286,
    23301, 23316, 23331, 23357, 23383, 23409, 23435, 23461, 23476, 23491, 23506, 23521,
    23538, 23555, 23572, 23607, 23642, 23677, 23712, 23740, 23768, 23796, 23824, 23839,
    23854, 23869, 23884, 23899, 23914, 23929, 23944, 23959, 23985, 24011, 24037, 24063,
    24078, 24093, 24108, 24123, 24138, 24153, 24179, 24205, 24231, 24257, 24283, 24298,
    24313, 24328, 24343, 24356, 24369, 24386, 24403, 24420, 24437, 24454, 24471, 24488,
    24505, 24522, 24539, 24552, 24565, 24582, 24599, 24616, 24633, 24650, 24667, 24684,
    24701, 24718, 24735, 24748, 24761, 24778, 24795, 24812, 24829, 24846, 24863, 24880,
    24897, 24914, 24931, 24944, 24957, 24974, 24991, 25008, 25025, 25042, 25059, 25076,
    25093, 25110, 25127, 25140, 25153, 25170, 25187, 25204, 25221, 25238, 25255, 25272,
    25289, 25306, 25323, 25336, 25349, 25366, 25383, 25400, 25417, 25434, 25451, 25468,
    25485, 25502, 25519, 25532, 25545, 25562, 25579, 25596, 25613, 25630, 25647, 25664,
    25681, 25698, 25715, 25728, 25741, 25758, 25775, 25792, 25809, 25826, 25843, 25860,
    25877, 25894, 25911, 25924, 25937, 25954, 25971, 25988, 26005, 26022, 26039, 26056,
    26073, 26090, 26107, 26120, 26133, 26146, 26159,
};
// One less than the number of starts, because the last, 26159, is the end of the final sequence
// and starts none; reading starts[i + 1] is therefore valid for each i below this count. Sequence
// 0 is bytes 0 to 12, 13 in all. No NUL separates the sequences, so the length must come from the
// starts. A sequence may begin with a whole shorter one: sequence 15 (229 to 251) starts with the
// 13 bytes of sequence 14 (216 to 229), so a match needs equal length as well as equal bytes. The
// order is by unsigned bytes, as memcmp compares, whatever the sign of char.
const size_t emoji_zwj_sequences_count =
    sizeof emoji_zwj_sequence_starts / sizeof emoji_zwj_sequence_starts[0] - 1;

// clang-format on
