// Universal commands that identify the device and read and write its identity data: 0, 6, 11, 12,
// 13, 16, 17, 18 and 19. Their data items are plain variables and one constant.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// Response codes that every one of these commands has, and those of the commands with request data.
constexpr ResponseCode kReadCodes[] = {kSuccess, kDeviceSpecificError, kAccessRestricted};
constexpr ResponseCode kWriteCodes[] = {kSuccess, kTooFewDataBytes, kDeviceSpecificError, kWriteProtected,
                                        kAccessRestricted};

// The reply of commands 0 and 11; hardware_revision and physical_signaling_code share one byte.
constexpr DataItem kIdentificationReply[] = {
    Var(L"response_code"),
    Var(L"device_status"),
    Const(254),
    Var(L"manufacturer_id"),
    Var(L"device_type"),
    Var(L"request_preambles"),
    Var(L"universal_revision"),
    Var(L"transmitter_revision"),
    Var(L"software_revision"),
    Var(L"hardware_revision", 0xF8),
    Var(L"physical_signaling_code", 0x07),
    Var(L"device_flags"),
    Var(L"device_id"),
};

// 0
constexpr Command kReadUniqueIdentifier{0, OP_READ, {}, kIdentificationReply, kReadCodes};

// 6
constexpr DataItem kPollingAddress[] = {Var(L"polling_address")};
constexpr DataItem kWritePollingAddressReply[] = {Var(L"response_code"), Var(L"device_status"),
                                                  Var(L"polling_address")};
constexpr ResponseCode kWritePollingAddressCodes[] = {kSuccess,           kInvalidSelection,   kTooFewDataBytes,
                                                      kDeviceSpecificError, kWriteProtected, kAccessRestricted};
constexpr Command kWritePollingAddress{6, OP_WRITE, kPollingAddress, kWritePollingAddressReply,
                                       kWritePollingAddressCodes};

// 11
constexpr DataItem kTag[] = {Var(L"tag")};
constexpr ResponseCode kReadUniqueIdentifierWithTagCodes[] = {kSuccess, kTooFewDataBytes, kDeviceSpecificError,
                                                              kAccessRestricted};
constexpr Command kReadUniqueIdentifierWithTag{11, OP_COMMAND, kTag, kIdentificationReply,
                                               kReadUniqueIdentifierWithTagCodes};

// 12 and 17
constexpr DataItem kMessage[] = {Var(L"message")};
constexpr DataItem kMessageReply[] = {Var(L"response_code"), Var(L"device_status"), Var(L"message")};
constexpr Command kReadMessage{12, OP_READ, {}, kMessageReply, kReadCodes};
constexpr Command kWriteMessage{17, OP_WRITE, kMessage, kMessageReply, kWriteCodes};

// 13 and 18
constexpr DataItem kTagDescriptorDate[] = {Var(L"tag"), Var(L"descriptor"), Var(L"date")};
constexpr DataItem kTagDescriptorDateReply[] = {Var(L"response_code"), Var(L"device_status"), Var(L"tag"),
                                                Var(L"descriptor"), Var(L"date")};
constexpr Command kReadTagDescriptorDate{13, OP_READ, {}, kTagDescriptorDateReply, kReadCodes};
constexpr Command kWriteTagDescriptorDate{18, OP_WRITE, kTagDescriptorDate, kTagDescriptorDateReply, kWriteCodes};

// 16 and 19
constexpr DataItem kFinalAssemblyNumber[] = {Var(L"final_assembly_number")};
constexpr DataItem kFinalAssemblyNumberReply[] = {Var(L"response_code"), Var(L"device_status"),
                                                  Var(L"final_assembly_number")};
constexpr Command kReadFinalAssemblyNumber{16, OP_READ, {}, kFinalAssemblyNumberReply, kReadCodes};
constexpr Command kWriteFinalAssemblyNumber{19, OP_WRITE, kFinalAssemblyNumber, kFinalAssemblyNumberReply,
                                            kWriteCodes};

}  // namespace

ZRK_COMMAND(read_unique_identifier, kReadUniqueIdentifier)
ZRK_COMMAND(write_polling_address, kWritePollingAddress)
ZRK_COMMAND(read_unique_identifier_with_tag, kReadUniqueIdentifierWithTag)
ZRK_COMMAND(read_message, kReadMessage)
ZRK_COMMAND(read_tag_descriptor_date, kReadTagDescriptorDate)
ZRK_COMMAND(read_final_assembly_number, kReadFinalAssemblyNumber)
ZRK_COMMAND(write_message, kWriteMessage)
ZRK_COMMAND(write_tag_descriptor_date, kWriteTagDescriptorDate)
ZRK_COMMAND(write_final_assembly_number, kWriteFinalAssemblyNumber)

}  // namespace zrk
