// The light reports built from arbitrary records and step counts: the frame
// bytes never change, the levels always fit the light's steps, Static never
// sends full colour, and nothing is written past byte 17 but the time.
#include "device/LightReportPacket.h"

#include <cstdlib>
#include <cstring>
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The index-th big-endian 32-bit word of the input; bytes past the end read as 0. So 00 00 01 02
// gives word 0 = 258, and a short input still fills every field.
int32_t word(const uint8_t *data, size_t size, size_t index)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) {
        const size_t at = index * 4 + i;
        v = (v << 8) | (at < size ? data[at] : 0);
    }
    return static_cast<int32_t>(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Words 0 to 13 fill the record's bytes in order, words 14 and 15 the level counts, and word
    // 16 the clock.
    colorInfoData record;
    int32_t fields[14];
    for (size_t i = 0; i < 14; ++i)
        fields[i] = word(data, size, i);
    std::memcpy(&record, fields, sizeof record);
    LightSupportInfo support;
    support.speedLevels = word(data, size, 14);
    support.brightnessLevels = word(data, size, 15);
    // Scaling by 65537 carries the word into the low 16 bits that the report keeps: word 1 gives
    // 65537, stored as 1. A negative word gives a negative time, which the double modulo below
    // maps into 0 to 65535.
    const qint64 now = static_cast<qint64>(word(data, size, 16)) * 65537;
    const auto clock = [now] { return now; };

    for (int kind = 0; kind < 3; ++kind) {
        const HidReportBuff r = kind == 0   ? LightReportPacket::keyboardReport(record, support, clock)
                                : kind == 1 ? LightReportPacket::sideReport(record, support, clock)
                                            : LightReportPacket::customSchemeReport(record, support);
        fuzzCheck(r[0] == 0x01 && r[1] == (kind == 1 ? 0x07 : 0x06) && r[2] == 0 && r[3] == 0 && r[4] == 0);
        fuzzCheck(r[5] == (kind == 1 ? 13 : 14));
        // A level count of zero or less falls back to 5 steps, so bytes 7 and 8 must then be at
        // most 5.
        const int brightnessTop = support.brightnessLevels > 0 ? support.brightnessLevels : 5;
        const int speedTop = support.speedLevels > 0 ? support.speedLevels : 5;
        fuzzCheck(r[7] <= brightnessTop && r[8] <= speedTop);
        // Mode code 0 (Static) on a key or side report must leave the full-colour byte at 0.
        if (kind < 2 && record.modeCode == 0)
            fuzzCheck(r[16] == 0);
        for (int i = 18; i < 62; ++i)
            fuzzCheck(r[i] == 0);
        if (kind == 2)
            fuzzCheck(r[62] == 0 && r[63] == 0);
        else
            fuzzCheck(r.word(62) == static_cast<uint16_t>(((now % 65536) + 65536) % 65536));
    }
    return 0;
}
