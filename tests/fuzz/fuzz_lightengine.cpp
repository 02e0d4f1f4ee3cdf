// The light-effect engine driven by arbitrary call sequences through its C
// surface: any record, side count, status list, key positions, press
// position or step order gives frames whose every field stays in its range,
// and refuses exactly the positions outside the key matrix and key position
// lists of another length than the matrix's columns.
#include "sdk/include/LumtarLight.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Every colour channel and intensity reaching a frame callback must fit an unsigned byte.
bool inByte(int32_t v)
{
    return v >= 0 && v <= 255;
}

// Applied to each point that either frame callback receives, so key and side frames are held to
// the same field ranges.
void checkPoint(const LightFramePointStu &p)
{
    fuzzCheck(inByte(p.r) && inByte(p.g) && inByte(p.b));
    fuzzCheck(inByte(p.r2) && inByte(p.g2) && inByte(p.b2));
    fuzzCheck(inByte(p.intensity));
    fuzzCheck(p.fadeMode >= 0 && p.fadeMode <= 2);
    fuzzCheck(p.stage >= 0 && p.stage <= 9);
    fuzzCheck(p.level >= 0 && p.level <= LUMTAR_LIGHT_ROWS);
    fuzzCheck(p.trigger == 0 || p.trigger == 1);
}

// Point i stands for row i / columns and column i % columns of the key matrix. Only point 0 may
// carry a trigger, and the colour mix read for each point's key must also stay within a byte.
void keyboardFrame(const LightFramePointStu *points)
{
    for (int i = 0; i < LUMTAR_LIGHT_KEY_POINTS; ++i) {
        checkPoint(points[i]);
        fuzzCheck(i == 0 || points[i].trigger == 0);
        const LightColorStu m = CLumtarHid_lightColorMix(i / LUMTAR_LIGHT_COLUMNS, i % LUMTAR_LIGHT_COLUMNS);
        fuzzCheck(inByte(m.r) && inByte(m.g) && inByte(m.b));
    }
}

void sideFrame(const LightFramePointStu *points)
{
    for (int i = 0; i < LUMTAR_LIGHT_SIDE_POINTS; ++i)
        checkPoint(points[i]);
}

// Reads the fuzz bytes front to back as a stream of choices. Once they run out, every byte reads
// as 0, so a record begun near the end is still filled. Past the end, value() yields -8.
class Input {
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // Four bytes, big-endian: 00 00 01 00 gives 256.
    int32_t word()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        return static_cast<int32_t>(v);
    }
    // Mostly small values, now and then any 32-bit number.
    int32_t value()
    {
        // A byte below 0xFF gives -8 to 246, so 0x05 gives -3. 0xFF takes the next four bytes as a
        // whole word, e.g. 0xFF 80 00 00 00 gives the most negative int32.
        const uint8_t b = byte();
        return b == 0xFF ? word() : static_cast<int32_t>(b) - 8;
    }
    // Zero-initialises the record, sets its kind, then fills its thirteen value fields in a fixed
    // order, so the same bytes always make the same record.
    colorInfoData record(int kind)
    {
        colorInfoData r{};
        r.lightKind = kind;
        r.modeCode = value();
        r.brightness = value();
        r.speed = value();
        r.red1 = value();
        r.green1 = value();
        r.blue1 = value();
        r.red2 = value();
        r.green2 = value();
        r.blue2 = value();
        r.direction = value();
        r.fullColor = value();
        r.extra1 = value();
        r.extra2 = value();
        return r;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    int steps = 0;
    // Only frame steps (selectors 3 and 7) count toward the 48; the last batch may go up to seven
    // past it. Every pass reads at least its selector byte, so the loop also ends when the bytes
    // do.
    while (!in.done() && steps < 48) {
        switch (in.byte() % 8) {
        case 0: {
            const colorInfoData r = in.record(LUMTAR_LIGHT_KIND_KEYBOARD);
            // A name of 0 to 15 'A's. A following byte's low bit chooses whether it is passed or
            // replaced by null.
            const std::string name(in.byte() % 16, 'A');
            fuzzCheck(CLumtarHid_SetKeyboardColorInfoDataStu(r, in.value(), in.byte() % 2 ? name.c_str() : nullptr,
                                                         in.value())
                  == 0);
            break;
        }
        case 1:
            fuzzCheck(CLumtarHid_SetKeyboardColorInfoDataStuHaveChanged(in.record(LUMTAR_LIGHT_KIND_KEYBOARD)) == 0);
            break;
        case 2: {
            const int row = in.value();
            const int column = in.value();
            // The click must succeed exactly inside the matrix. Outside it, the colour mix must be
            // black: a byte of 7 gives row -1, which is refused.
            const bool inside = row >= 0 && row < LUMTAR_LIGHT_ROWS && column >= 0 && column < LUMTAR_LIGHT_COLUMNS;
            fuzzCheck(CLumtarHid_keyClickedSendXY(row, column) == (inside ? 0 : -1));
            const LightColorStu m = CLumtarHid_lightColorMix(row, column);
            fuzzCheck(inside || (m.r == 0 && m.g == 0 && m.b == 0));
            break;
        }
        case 3: {
            // One to eight keyboard steps. Afterwards the auto-ripple config must name a key
            // inside the matrix, and both ripple colours must fit a byte.
            const int n = 1 + in.byte() % 8;
            for (int i = 0; i < n; ++i, ++steps)
                fuzzCheck(CLumtarHid_keyboardLightColorRuning(&keyboardFrame) == 0);
            const AutoRippleLightConfigStu a = CLumtarHid_GetCurrentAutoRippleLightConfig();
            fuzzCheck(a.row >= 0 && a.row < LUMTAR_LIGHT_ROWS && a.column >= 0 && a.column < LUMTAR_LIGHT_COLUMNS);
            fuzzCheck(inByte(a.r) && inByte(a.g) && inByte(a.b));
            const LightColorStu c = CLumtarHid_GetCurrentRippleLightColor();
            fuzzCheck(inByte(c.r) && inByte(c.g) && inByte(c.b));
            break;
        }
        case 4: {
            const colorInfoData r = in.record(LUMTAR_LIGHT_KIND_SIDE);
            const int count = in.value();
            // Up to 71 entries, with the count drawn on its own so it can disagree with the list
            // length. The call must still return 0.
            std::vector<int> valid(in.byte() % 72);
            for (int &v : valid)
                v = in.value();
            fuzzCheck(CLumtarHid_SetSideColorInfoDataStu(r, count, valid) == 0);
            break;
        }
        case 5:
            fuzzCheck(CLumtarHid_SetSideColorInfoDataStuHaveChanged(in.record(LUMTAR_LIGHT_KIND_SIDE)) == 0);
            break;
        case 6: {
            uint8_t columns[LUMTAR_LIGHT_COLUMNS + 2];
            for (uint8_t &c : columns)
                c = in.byte();
            // One time in four, the count is drawn freely, so it can differ from the column count.
            // A count equal to the columns is accepted, and so is a null list (one time in eight)
            // with any count; every other case must return -1.
            const int count = in.byte() % 4 == 0 ? in.value() : LUMTAR_LIGHT_COLUMNS;
            const bool none = in.byte() % 8 == 0;
            const int result = CLumtarHid_SetKeyboardKeyPositions(none ? nullptr : columns, count);
            fuzzCheck(result == (none || count == LUMTAR_LIGHT_COLUMNS ? 0 : -1));
            break;
        }
        // Selector 7: one to eight side steps, after which both collision positions must lie below
        // the side point count.
        default: {
            const int n = 1 + in.byte() % 8;
            for (int i = 0; i < n; ++i, ++steps)
                fuzzCheck(CLumtarHid_sideLightColorRuning(&sideFrame) == 0);
            const SideCollisionLightConfigStu c = CLumtarHid_GetSideCollisionLightRuningConfig();
            fuzzCheck(c.firstPosition < LUMTAR_LIGHT_SIDE_POINTS && c.secondPosition < LUMTAR_LIGHT_SIDE_POINTS);
            break;
        }
        }
    }
    // After any sequence, both step functions still refuse a null callback.
    fuzzCheck(CLumtarHid_keyboardLightColorRuning(nullptr) == -1 && CLumtarHid_sideLightColorRuning(nullptr) == -1);
    return 0;
}
