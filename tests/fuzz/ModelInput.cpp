/*
 * Turns any byte string into a model configuration and back, and builds the model the fuzz target
 * works on. Decoding reads through a Reader that yields zeros once the bytes run out, so every
 * input decodes. The layout is one byte of model code, one of option flags, six box counts, a rack
 * count with two bytes per rack, then eight-byte unit records until the bytes end or 256 units are
 * read. Encoding writes the same layout from the same tables, so both directions must look up type
 * names with the settings of the input's language.
 */
#include "tests/fuzz/ModelInput.h"

#include <algorithm>
#include <cstdio>

#include "model/ModelFactory.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {
namespace {

// Unit types by index: the nine model names, the six box names of the language block, then an
// empty type (which the placement reads as "remove"), "off" and a name no settings hold.
constexpr std::size_t kTypeCount = 18;
// A unit's type byte, taken modulo 18, is its position in this array. Encode maps a name found
// nowhere here to the last entry, so such a unit decodes back as "QLZ".
std::array<std::string, kTypeCount> TypeNames(const CIniSetting& s) {
    return {s.m_CTL1,       s.m_CTL2,       s.m_CTL3,       s.m_CTL4,
            s.m_CTL5,       s.m_CTL6,       s.m_CTL7,       s.m_CTL8,
            s.m_CTL9,       s.m_DRIVE_BOX1, s.m_DRIVE_BOX2, s.m_DRIVE_BOX3,
            s.m_DRIVE_BOX4, s.m_DRIVE_BOX5, s.m_DRIVE_BOX6, "",
            "off",          "QLZ"};
}
// Half and serial bytes pick from these lists modulo six. IndexOf gives 0 for text not listed, so
// such a value encodes as the empty entry.
constexpr std::array<const char*, 6> kHalves{"", "A", "B", "a", "b", "AB"};
constexpr std::array<const char*, 6> kSerials{"",  "SER001",     "ABC12345", "ABCDEFGHIJKLMNO",
                                              "X", "ABC12345   "};
// An id byte of this value leaves UnitID at the UnitRecord default. Any other byte is reduced
// modulo 100 before UnitIdText.
constexpr std::uint8_t kNoId = 0xFF;
// Decoding reduces the rack count byte modulo 16, giving 0 to 15 racks. Encode writes at most 15
// racks, so its count byte decodes back unchanged.
constexpr std::size_t kMaxUnits = 256;
constexpr std::size_t kMaxRacks = 16;

// Reads bytes from the front; zeros once they are used up.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}
    std::uint8_t Byte() {
        if (m_Bytes.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(m_Bytes.front());
        m_Bytes.remove_prefix(1);
        return b;
    }
    // Reads the byte as two's complement, so 0xFF gives -1 and positions range from -128 to 127.
    int Signed() { return static_cast<std::int8_t>(Byte()); }
    std::size_t Left() const { return m_Bytes.size(); }

  private:
    std::string_view m_Bytes;
};

template <std::size_t N>
std::uint8_t IndexOf(const std::array<const char*, N>& list, const std::string& text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == list[i]) return static_cast<std::uint8_t>(i);
    return 0;
}

// Keeps only the low eight bits. A value of -1 is written as 0xFF, which Signed reads back as -1,
// but a count of 256 is written as 0.
char AsByte(int value) {
    return static_cast<char>(static_cast<std::uint8_t>(value));
}

}  // namespace

ModelInput DecodeModelInput(std::string_view bytes) {
    Reader r(bytes);
    ModelInput in;
    in.modelCode = r.Byte() % kModelCodeCount;
    // Bit 0 is the language and bits 1 to 6 are the options; bit 7 is ignored. For example, 0x05
    // sets language 1 and onoffHdd 1.
    const std::uint8_t flags = r.Byte();
    in.language = flags & 1;
    in.sdControl = (flags >> 1) & 1;
    in.onoffHdd = (flags >> 2) & 1;
    in.onoffTrz = (flags >> 3) & 1;
    in.hddMode = (flags >> 4) & 1;
    in.trzMode = (flags >> 5) & 1;
    in.ctlOnly = (flags >> 6) & 1;
    for (int& count : in.counts) count = r.Byte();
    const std::size_t racks = r.Byte() % kMaxRacks;
    for (std::size_t i = 0; i < racks; ++i) {
        const int rackNo = r.Signed();
        in.racks.push_back(RackRecord{rackNo, r.Byte()});
    }
    const CIniSetting settings = Settings(in.language);
    const auto types = TypeNames(settings);
    // A record cut short by the end of the input is still added, with its missing fields read as
    // zero.
    while (r.Left() > 0 && in.units.size() < kMaxUnits) {
        UnitRecord u;
        u.UnitData = types[r.Byte() % kTypeCount];
        u.QLI_ID = kHalves[r.Byte() % kHalves.size()];
        u.L_PathNo = r.Signed();
        u.L_Height = r.Signed();
        u.P_RackNo = r.Signed();
        u.P_Height = r.Signed();
        const std::uint8_t id = r.Byte();
        if (id != kNoId) u.UnitID = CConstCtrl_Base::UnitIdText(id % 100);
        u.SerialNo = kSerials[r.Byte() % kSerials.size()];
        in.units.push_back(u);
    }
    return in;
}

std::string EncodeModelInput(const ModelInput& in) {
    std::string out;
    out += AsByte(in.modelCode);
    out += AsByte(in.language | in.sdControl << 1 | in.onoffHdd << 2 | in.onoffTrz << 3 | in.hddMode << 4 |
                  in.trzMode << 5 | in.ctlOnly << 6);
    for (int count : in.counts) out += AsByte(count);
    out += AsByte(static_cast<int>(std::min(in.racks.size(), kMaxRacks - 1)));
    for (std::size_t i = 0; i < in.racks.size() && i < kMaxRacks - 1; ++i) {
        out += AsByte(in.racks[i].RackNo);
        out += AsByte(in.racks[i].RackUnitSize);
    }
    const auto types = TypeNames(Settings(in.language));
    for (const UnitRecord& u : in.units) {
        const auto type = std::find(types.begin(), types.end(), u.UnitData);
        out += AsByte(static_cast<int>(type == types.end() ? kTypeCount - 1 : type - types.begin()));
        out += AsByte(IndexOf(kHalves, u.QLI_ID));
        for (int v : {u.L_PathNo, u.L_Height, u.P_RackNo, u.P_Height}) out += AsByte(v);
        int id = kNoId;
        // Reads the two digits after the first character. If they do not parse, id stays kNoId and
        // the unit decodes without an id.
        if (u.UnitID.size() == 3) std::sscanf(u.UnitID.c_str() + 1, "%2d", &id);
        out += AsByte(id);
        out += AsByte(IndexOf(kSerials, u.SerialNo));
    }
    return out;
}

std::unique_ptr<CConstCtrl_Base> MakeModel(const ModelInput& in) {
    std::unique_ptr<CConstCtrl_Base> model = CreateModel(in.modelCode);
    const CIniSetting settings = Settings(in.language);
    model->Set_IniSetting(settings);
    model->Set_Base_IniSetting(settings);
    model->Set_SD_Control(in.sdControl);
    model->Set_ONOFF_HDD(in.onoffHdd);
    model->Set_ONOFF_TRZ(in.onoffTrz);
    model->m_360HDD_Mode = in.hddMode;
    model->m_TRZ_Mode = in.trzMode;
    model->m_CTL_Only = in.ctlOnly;
    SetStartSlotCounters(*model, in.modelCode);
    model->m_RackData = in.racks;
    model->m_ConstData = in.units;
    return model;
}

}  // namespace fuzz
