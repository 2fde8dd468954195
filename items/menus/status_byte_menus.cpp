// The five pages of the transmitter's additional status bytes, listed by the status page.

#include "frame/catalogue.h"
#include "items/menu.h"

namespace zrk {
namespace {
using namespace menu;

// Each page holds one read-only variable, status bytes 0 to 4 in turn; the status page links all
// five with ReadOnly.
constexpr MenuEntry kStatusByte0Entries[] = {Variable(var::xmtr_specific_status_0, DisplayReadOnly)};
constexpr MenuEntry kStatusByte1Entries[] = {Variable(var::xmtr_specific_status_1, DisplayReadOnly)};
constexpr MenuEntry kStatusByte2Entries[] = {Variable(var::xmtr_specific_status_2, DisplayReadOnly)};
constexpr MenuEntry kStatusByte3Entries[] = {Variable(var::xmtr_specific_status_3, DisplayReadOnly)};
constexpr MenuEntry kStatusByte4Entries[] = {Variable(var::xmtr_specific_status_4, DisplayReadOnly)};

// These labels are plain English with no translation segments, unlike the label of the status page
// that lists them.
constexpr Menu kStatusByte0{L"Micro Board", kStatusByte0Entries};
constexpr Menu kStatusByte1{L"A/D ASIC", kStatusByte1Entries};
constexpr Menu kStatusByte2{L"Operation", kStatusByte2Entries};
constexpr Menu kStatusByte3{L"Summary Byte", kStatusByte3Entries};
constexpr Menu kStatusByte4{L"Sensor Info", kStatusByte4Entries};

}  // namespace

ZRK_MENU(MENU_status_byte_0, kStatusByte0)
ZRK_MENU(MENU_status_byte_1, kStatusByte1)
ZRK_MENU(MENU_status_byte_2, kStatusByte2)
ZRK_MENU(MENU_status_byte_3, kStatusByte3)
ZRK_MENU(MENU_status_byte_4, kStatusByte4)

}  // namespace zrk
