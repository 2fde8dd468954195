// Universal commands that identify the device and read and write its identity data: 0, 6, 11, 12,
// 13, 16, 17, 18 and 19. Their data items are plain variables and one constant.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// Response codes that every one of these commands has, and those of the commands with request data.
constexpr ResponseCode kReadCodes[] = {kSuccess, kDeviceSpecificError, kAccessRestricted};
// The write list adds kTooFewDataBytes and kWriteProtected to the read list. It serves commands
// 17, 18 and 19, while commands 6 and 11 keep lists of their own.
constexpr ResponseCode kWriteCodes[] = {kSuccess, kTooFewDataBytes, kDeviceSpecificError, kWriteProtected,
                                        kAccessRestricted};

// The reply of commands 0 and 11; hardware_revision and physical_signaling_code share one byte.
constexpr DataItem kIdentificationReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Const(254),
    Var(var::manufacturer_id),
    Var(var::device_type),
    Var(var::request_preambles),
    Var(var::universal_revision),
    Var(var::transmitter_revision),
    Var(var::software_revision),
    Var(var::hardware_revision, 0xF8),
    Var(var::physical_signaling_code, 0x07),
    Var(var::device_flags),
    Var(var::device_id),
};

// 0
constexpr Command kReadUniqueIdentifier{OP_READ, {}, kIdentificationReply, kReadCodes};

// 6
constexpr DataItem kPollingAddressRequest[] = {Var(var::polling_address)};
// The reply echoes the written address after the two status items, the same pattern every write in
// this file follows.
constexpr DataItem kWritePollingAddressReply[] = {Var(var::response_code), Var(var::device_status),
                                                  Var(var::polling_address)};
// Command 6 is the only command here that adds kInvalidSelection to the write codes.
constexpr ResponseCode kWritePollingAddressCodes[] = {kSuccess,           kInvalidSelection,   kTooFewDataBytes,
                                                      kDeviceSpecificError, kWriteProtected, kAccessRestricted};
constexpr Command kWritePollingAddress{OP_WRITE, kPollingAddressRequest, kWritePollingAddressReply,
                                       kWritePollingAddressCodes};

// 11
constexpr DataItem kTagRequest[] = {Var(var::tag)};
// Command 11 takes request data but is not a write, so it lists kTooFewDataBytes without
// kWriteProtected.
constexpr ResponseCode kReadUniqueIdentifierWithTagCodes[] = {kSuccess, kTooFewDataBytes, kDeviceSpecificError,
                                                              kAccessRestricted};
// Uses OP_COMMAND rather than OP_READ or OP_WRITE. It returns the same reply array as command 0,
// so any change to kIdentificationReply affects both commands.
constexpr Command kReadUniqueIdentifierWithTag{OP_COMMAND, kTagRequest, kIdentificationReply,
                                               kReadUniqueIdentifierWithTagCodes};

// 12 and 17
constexpr DataItem kMessageRequest[] = {Var(var::message)};
// One reply array serves both read 12 and write 17; the write's request is this reply without the
// two status items.
constexpr DataItem kMessageReply[] = {Var(var::response_code), Var(var::device_status), Var(var::message)};
constexpr Command kReadMessage{OP_READ, {}, kMessageReply, kReadCodes};
constexpr Command kWriteMessage{OP_WRITE, kMessageRequest, kMessageReply, kWriteCodes};

// 13 and 18
constexpr DataItem kTagDescriptorDateRequest[] = {Var(var::tag), Var(var::descriptor), Var(var::date)};
// The request has three items in the order tag, descriptor, date, and the reply lists them in the
// same order after the status items.
constexpr DataItem kTagDescriptorDateReply[] = {Var(var::response_code), Var(var::device_status), Var(var::tag),
                                                Var(var::descriptor), Var(var::date)};
constexpr Command kReadTagDescriptorDate{OP_READ, {}, kTagDescriptorDateReply, kReadCodes};
// Read 13 and write 18 share one reply, so the write reply echoes all three request items.
constexpr Command kWriteTagDescriptorDate{OP_WRITE, kTagDescriptorDateRequest, kTagDescriptorDateReply, kWriteCodes};

// 16 and 19
constexpr DataItem kFinalAssemblyNumberRequest[] = {Var(var::final_assembly_number)};
constexpr DataItem kFinalAssemblyNumberReply[] = {Var(var::response_code), Var(var::device_status),
                                                  Var(var::final_assembly_number)};
// Read 16 and write 19 follow the same shared-reply pattern as 12 and 17.
constexpr Command kReadFinalAssemblyNumber{OP_READ, {}, kFinalAssemblyNumberReply, kReadCodes};
constexpr Command kWriteFinalAssemblyNumber{OP_WRITE, kFinalAssemblyNumberRequest, kFinalAssemblyNumberReply,
                                            kWriteCodes};

}  // namespace

// Registered in command-number order: 0, 6, 11, 12, 13, 16, 17, 18, 19.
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
