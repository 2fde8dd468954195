// The device's five additional status bytes, xmtr_specific_status_0 to _4: read-only bit
// enumerations whose bits each carry a status class, and for some bits the outputs they affect.

#include "frame/catalogue.h"
#include "items/variable.h"

namespace zrk {
namespace {

// ---- status classes shared by the bytes ----

constexpr OutputClassSpec kAllBad[] = {{OUTPUT_ALL, false, true}};
// Has the same shape as kAllBad but names OUTPUT_TV alone. It reaches only the Failed and Shorted
// bits of both sensors in xmtr_specific_status_4, through kSensorFailedTv.
constexpr OutputClassSpec kTvBad[] = {{OUTPUT_TV, false, true}};

// Each flag list gives a kind of status (hardware, mode, data or process), then state or event,
// then a correctability constant, and for most of them detail or summary. The StatusClassSpec
// values below refer to these arrays rather than copying them.
constexpr long kHardwareUncorrectableDetail[] = {STATUS_HARDWARE, STATUS_STATE, STATUS_UNCORRECTABLE, STATUS_DETAIL};
// Differs from the detail list only in its last entry. Bit 128 of byte 0 and bits 1, 8 and 16 of
// byte 3 carry it.
constexpr long kHardwareUncorrectableSummary[] = {STATUS_HARDWARE, STATUS_STATE, STATUS_UNCORRECTABLE,
                                                  STATUS_SUMMARY};
// Serves bits 1 to 64 of byte 1 with all outputs affected. It also serves the Trim Update Failure
// bit of byte 2 with no outputs.
constexpr long kHardwareSelfCorrectingDetail[] = {STATUS_HARDWARE, STATUS_STATE, STATUS_SELF_CORRECTING,
                                                  STATUS_DETAIL};
constexpr long kHardwareSelfCorrectingSummary[] = {STATUS_HARDWARE, STATUS_STATE, STATUS_SELF_CORRECTING,
                                                   STATUS_SUMMARY};
// Has three entries, with no detail or summary constant. Every bit of byte 2 except 8 and 16 uses
// it.
constexpr long kModeCorrectable[] = {STATUS_MODE, STATUS_STATE, STATUS_CORRECTABLE};
// The only list with STATUS_EVENT in place of STATUS_STATE. It serves the Excess Correction bit of
// byte 2 alone.
constexpr long kDataEventCorrectableDetail[] = {STATUS_DATA, STATUS_EVENT, STATUS_CORRECTABLE, STATUS_DETAIL};
// Used by the placeholder and Operation Status bits of byte 3: 2, 4, 32, 64 and 128.
constexpr long kDataCorrectableSummary[] = {STATUS_DATA, STATUS_STATE, STATUS_CORRECTABLE, STATUS_SUMMARY};
constexpr long kHardwareCorrectableDetail[] = {STATUS_HARDWARE, STATUS_STATE, STATUS_CORRECTABLE, STATUS_DETAIL};
// Has three entries, like the mode list. It serves the three out-of-range bits of byte 4: 4, 32
// and 128.
constexpr long kProcessCorrectable[] = {STATUS_PROCESS, STATUS_STATE, STATUS_CORRECTABLE};

// The classes that set .outputs list the outputs the bit affects. The rest leave .outputs at its
// default and carry flags only.
constexpr StatusClassSpec kUncorrectableDetailAll{.flags = kHardwareUncorrectableDetail, .outputs = kAllBad};
constexpr StatusClassSpec kUncorrectableSummaryAll{.flags = kHardwareUncorrectableSummary, .outputs = kAllBad};
constexpr StatusClassSpec kSelfCorrectingDetailAll{.flags = kHardwareSelfCorrectingDetail, .outputs = kAllBad};
constexpr StatusClassSpec kSelfCorrectingSummaryAll{.flags = kHardwareSelfCorrectingSummary, .outputs = kAllBad};
// Has the same flags as kSelfCorrectingDetailAll but no outputs, so the Trim Update Failure bit
// marks no output.
constexpr StatusClassSpec kSelfCorrectingDetail{.flags = kHardwareSelfCorrectingDetail};
constexpr StatusClassSpec kModeStatus{.flags = kModeCorrectable};
constexpr StatusClassSpec kExcessCorrection{.flags = kDataEventCorrectableDetail};
constexpr StatusClassSpec kDataSummary{.flags = kDataCorrectableSummary};
// Correctable hardware detail, with only the transmitter-variable outputs affected.
constexpr StatusClassSpec kSensorFailedTv{.flags = kHardwareCorrectableDetail, .outputs = kTvBad};
constexpr StatusClassSpec kOutOfRange{.flags = kProcessCorrectable};

// The frame of every status byte: help, label, read-only, device/diagnostic/dynamic, eight bits.
constexpr VarSpec StatusByte(const wchar_t* label, const wchar_t* help, std::span<const BitRow> bits) {
    // Designated initialisers do not fix the block sequence; .order does: help, label, handling,
    // classes, then type. The size of 1 is one byte. .largest = 128 matches the highest row of
    // each bit table, since every table has eight rows valued 1 to 128, one per bit.
    return VarSpec{
        .order = {Block::Help, Block::Label, Block::Handling, Block::Classes, Block::Type},
        .help = help,
        .label = label,
        .classes = {CLASS_DEVICE, CLASS_DIAGNOSTIC, CLASS_DYNAMIC},
        .handling = {HANDLING_READ},
        .type = {.code = TYPE_BIT_ENUMERATED, .size = 1, .bits = {.largest = 128, .rows = bits}},
    };
}

// ---- xmtr_specific_status_0 ----

constexpr const wchar_t* kMicroHardwareHelp = L"The device has detected a problem in the Micro Hardware Errors Byte.";

// Each row is {bit value, label, help, status class}, in ascending bit value. The class is held by
// the address of a namespace-scope constant above. The RAM failure label keeps its other language
// texts after |fr|, |de| and |kt| tags inside the one string.
constexpr BitRow kStatus0Bits[] = {
    {1, L"Invalid EEPROM Configuration",
     L"Invalid EEPROM Configuration - The DATA in the EEPROM is not valid. Return the device to the manufacturer.",
     &kUncorrectableDetailAll},
    {2, L"RAM failure|fr|Défaut RAM|de|RAM Fehler|kt|.b.RAM .e.kosyou",
     L"The device software has detected a RAM failure. Cycle the power on the device and if the problem persists, "
     L"return the device to the manufacturer.",
     &kUncorrectableDetailAll},
    {4, L"ROM Checksum Error",
     L"ROM Checksum Error - The device software has detected a problem with the onboard ROM. Return the device to "
     L"the manufacturer.",
     &kUncorrectableDetailAll},
    {8, L"CPU EEPROM Failure",
     L"CPU EEPROM Failure - The device software has detected a problem with the onboard EEPROM. Return the device "
     L"to the manufacturer.",
     &kUncorrectableDetailAll},
    {16, L"Status Bit 0-4", kMicroHardwareHelp, &kUncorrectableDetailAll},
    {32, L"Status Bit 0-5", kMicroHardwareHelp, &kUncorrectableDetailAll},
    {64, L"Status Bit 0-6", kMicroHardwareHelp, &kUncorrectableDetailAll},
    {128, L"EEPROM Checksum Failure",
     L"A User Area or Factory Area Checksum Failure has occured. Return the device to the manufacturer.",
     &kUncorrectableSummaryAll},
};

// Built by StatusByte while compiling, because it is constexpr. The spec refers to kStatus0Bits,
// which must therefore outlive it, as every namespace-scope constant does.
constexpr VarSpec kStatus0 = StatusByte(
    L"Micro Bd Status",
    L"Field Device status information relating to: Failures, Warnings, or Status of Micro Board.", kStatus0Bits);

// ---- xmtr_specific_status_1 ----

constexpr const wchar_t* kAsicCommunicationsHelp =
    L"The device software detected an error in the A/D ASIC communications.";

// Follows the pattern of byte 0: bits 1 to 64 are detail and bit 128 is the summary, all of them
// self-correcting and affecting all outputs.
constexpr BitRow kStatus1Bits[] = {
    {1, L"A/D ASIC Receive Error", kAsicCommunicationsHelp, &kSelfCorrectingDetailAll},
    {2, L"A/D ASIC Transmission Error", kAsicCommunicationsHelp, &kSelfCorrectingDetailAll},
    {4, L"A/D ASIC Conversion Error",
     L"The device software detected that the A/Dconverter detected a conversion overflow.",
     &kSelfCorrectingDetailAll},
    {8, L"A/D ASIC Reference Error",
     L"The device software detected that the A/D converter reference is out of range.", &kSelfCorrectingDetailAll},
    {16, L"A/D ASIC Interrupt Error", L"The A/D ASIC interupt timing was invalid.", &kSelfCorrectingDetailAll},
    {32, L"Status Bit 1-5", L"The device has detected a problem in the A/D Hardware Errors Byte.",
     &kSelfCorrectingDetailAll},
    {64, L"A/D ASIC Calibration Error", L"The device software detected an error in the A/D ASIC auto calibration.",
     &kSelfCorrectingDetailAll},
    {128, L"A/D ASIC General Failure", L"The device software has detected an A/D ASIC error.",
     &kSelfCorrectingSummaryAll},
};

constexpr VarSpec kStatus1 = StatusByte(
    L"A/D ASIC Status",
    L"Field Device status information relating to: Failures, Warnings, or Status of the A/D ASIC.", kStatus1Bits);

// ---- xmtr_specific_status_2 ----

constexpr const wchar_t* kOperationStatusHelp = L"The device has detected a problem in the Operation Status Byte.";

// The only byte whose bits affect no output. It mixes three classes: mode status, one event (8)
// and one self-correcting detail (16).
constexpr BitRow kStatus2Bits[] = {
    {1, L"Status Bit 2-0", kOperationStatusHelp, &kModeStatus},
    {2, L"Status Bit 2-1", kOperationStatusHelp, &kModeStatus},
    {4, L"T/C Degradation Detected", L"The T/C Degradation Threshold has been exceeded.", &kModeStatus},
    {8, L"Excess Correction",
     L"The device software detected an attempt to apply too much correction during a trim. The trim did not "
     L"complete.",
     &kExcessCorrection},
    {16, L"Trim Update Failure", L"The trim could not be completed due to missed sensor updates.",
     &kSelfCorrectingDetail},
    {32, L"Status Bit 2-5", kOperationStatusHelp, &kModeStatus},
    {64, L"Status Bit 2-6", kOperationStatusHelp, &kModeStatus},
    {128, L"Excessive EMFs", L"The sensor(s) has an excessive amount of thermal EMFs.", &kModeStatus},
};

constexpr VarSpec kStatus2 = StatusByte(
    L"Operation Status",
    L"Field Device status information relating to: Failures, Warnings, or Status of the Operation of the field "
    L"device.",
    kStatus2Bits);

// ---- xmtr_specific_status_3 ----

constexpr const wchar_t* kErrorsSummaryHelp = L"The device has detected a problem in the Errors Summary Byte.";

// Three bits are uncorrectable and affect all outputs: 1, 8 and 16. The others are correctable
// data summaries. Bit 8's label holds several language texts in one string.
constexpr BitRow kStatus3Bits[] = {
    {1, L"Electronics Failure", L"The device has detected an electronics hardware failure.",
     &kUncorrectableSummaryAll},
    {2, L"Status Bit 3-1", kErrorsSummaryHelp, &kDataSummary},
    {4, L"Operation Status", L"One or more bits in the Operation Status byte are set.", &kDataSummary},
    {8, L"Sensor failure|fr|Défaut capteur|de|Ausfall Sensor|kt|sennsa- kosyou",
     L"The device software detected an open, shorted or an incorrectly connected sensor. Check the connections of "
     L"the sensor.",
     &kUncorrectableSummaryAll},
    {16, L"Housing Failure", L"The device software detected that the sensor in the device terminal block has failed.",
     &kUncorrectableSummaryAll},
    {32, L"Status Bit 3-5", kErrorsSummaryHelp, &kDataSummary},
    {64, L"Status Bit 3-6", kErrorsSummaryHelp, &kDataSummary},
    {128, L"Status Bit 3-7", kErrorsSummaryHelp, &kDataSummary},
};

// Labelled Status Summary. Bit 4 stands for the whole Operation Status byte.
constexpr VarSpec kStatus3 = StatusByte(L"Status Summary", L"Summary of other status bytes.", kStatus3Bits);

// ---- xmtr_specific_status_4 ----

constexpr const wchar_t* kSensorFailedHelp =
    L"The device software detected a failure in the attached sensor. Check the connections and verify the sensor "
    L"integrity.";
// Shared by the three out-of-range rows, as kSensorFailedHelp is by the four failed or shorted
// rows.
constexpr const wchar_t* kSensorOutOfRangeHelp = L"The computed sensor value is outside the sensor limits.";

// Bits 1, 2 and 4 belong to sensor 1 and bits 8, 16 and 32 to sensor 2, in the same pattern. Bits
// 64 and 128 cover the terminal PRT. Only the terminal failure affects all outputs.
constexpr BitRow kStatus4Bits[] = {
    {1, L"Sensor 1 Failed", kSensorFailedHelp, &kSensorFailedTv},
    {2, L"Sensor 1 Shorted", kSensorFailedHelp, &kSensorFailedTv},
    {4, L"Snsr 1 Out of Range", kSensorOutOfRangeHelp, &kOutOfRange},
    {8, L"Sensor 2 Failed", kSensorFailedHelp, &kSensorFailedTv},
    {16, L"Sensor 2 Shorted", kSensorFailedHelp, &kSensorFailedTv},
    {32, L"Snsr 2 Out of Range", kSensorOutOfRangeHelp, &kOutOfRange},
    {64, L"Terminal PRT Failure", L"The terminal block sensor has failed.", &kUncorrectableDetailAll},
    {128, L"Terminal PRT Out of Range", L"The computed terminal temperature is outside the device operating limits.",
     &kOutOfRange},
};

constexpr VarSpec kStatus4 = StatusByte(
    L"Sensor Status",
    L"Field Device status information relating to: Failures, Warnings, or Status of the sensor(s).", kStatus4Bits);

}  // namespace

// Binds each catalogue variable to its spec by name. It is this pairing, not the order of the
// specs above, that decides which byte the host receives under each name.
ZRK_VARIABLE(xmtr_specific_status_0, kStatus0)
ZRK_VARIABLE(xmtr_specific_status_1, kStatus1)
ZRK_VARIABLE(xmtr_specific_status_2, kStatus2)
ZRK_VARIABLE(xmtr_specific_status_3, kStatus3)
ZRK_VARIABLE(xmtr_specific_status_4, kStatus4)

}  // namespace zrk
