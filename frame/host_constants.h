#pragma once
// The constants of the host's interfaces, as the host defines them: the codes, flags, positions and
// types that the component passes to host calls (and the method execution context's own values).
// Every file that passes one includes this header; no other file defines one.

#include <windows.h>
#include <oleauto.h>

namespace zrk {

// ---- item references and lists ----

// Item kind codes, as the host's item references carry them.
enum ItemKind : long {
    KIND_VARIABLE = 0,
    KIND_COMMAND = 1,
    KIND_MENU = 2,
    KIND_EDIT_DISPLAY = 3,
    KIND_METHOD = 4,
    KIND_REFRESH = 5,
    KIND_UNIT = 6,
    KIND_WRITE_AS_ONE = 7,
    KIND_ARRAY = 8,
    KIND_COLLECTION = 9,
};

// Where the Add method of the host's lists (item references, menu items, array elements, data
// items, write-as-one entries) puts the new entry: its "before" argument.
enum ListPosition : long {
    ADD_AT_END = 0,
    ADD_BEFORE_FIRST = 1,
};

// ---- variables ----

// Type codes (IVarType.SetTypeCode).
enum TypeCode : long {
    TYPE_FLOAT = 0,
    TYPE_UNSIGNED_INTEGER = 3,
    TYPE_ENUMERATED = 4,
    TYPE_BIT_ENUMERATED = 5,
    TYPE_INDEX = 6,
    TYPE_PACKED_ASCII = 8,
    TYPE_DATE = 11,
};

// Class flags (IClassFlags.SetFlag).
enum ClassFlag : long {
    CLASS_FLAG_0 = 0,
    CLASS_FLAG_1 = 1,
    CLASS_FLAG_2 = 2,
    CLASS_LOCAL_DISPLAY = 3,
    CLASS_ANALOG_OUTPUT = 4,
    CLASS_FLAG_5 = 5,
    CLASS_FLAG_6 = 6,
    CLASS_HART = 7,
    CLASS_DEVICE = 8,
    CLASS_DYNAMIC = 9,
    CLASS_DIAGNOSTIC = 10,
    CLASS_FLAG_11 = 11,
    CLASS_LOCAL = 12,
};
inline constexpr long kClassFlagCount = CLASS_LOCAL + 1;  // the flags are 0 to the last one

// Handling flags (IVarAttrs.SetHandling).
enum HandlingFlag : long { HANDLING_WRITE = 0, HANDLING_READ = 1 };

// ---- enumerations ----

// Status-class flags (IStatusClass.SetFlag).
enum StatusFlag : long {
    STATUS_HARDWARE = 0,
    STATUS_SOFTWARE = 1,
    STATUS_PROCESS = 2,
    STATUS_MODE = 3,
    STATUS_DATA = 4,
    STATUS_MISC = 5,
    STATUS_EVENT = 6,
    STATUS_STATE = 7,
    STATUS_SELF_CORRECTING = 8,
    STATUS_CORRECTABLE = 9,
    STATUS_UNCORRECTABLE = 10,
    STATUS_SUMMARY = 11,
    STATUS_DETAIL = 12,
    STATUS_MORE = 13,
    STATUS_COMM_ERROR = 14,
    STATUS_IGNORE_IN_TEMPORARY_MASTER = 15,
};

// Output-class kinds (IOutputClass.SetKind) and flags (IOutputClass.SetFlag).
enum OutputKind : long { OUTPUT_DV = 0, OUTPUT_TV = 1, OUTPUT_AO = 2, OUTPUT_ALL = 3 };
enum OutputFlag : long { OUTPUT_FLAG_MANUAL = 0, OUTPUT_FLAG_BAD = 1 };

// ---- commands ----

// ICmdAttrs.SetOperation
enum CommandOperation : long {
    OP_READ = 0,
    OP_WRITE = 1,
    OP_COMMAND = 2,
};

// IDataItem.SetDataKind
enum DataKind : long {
    DATA_CONSTANT = 0,
    DATA_REFERENCE = 1,
};

// IDataItem.SetMask: no mask
inline constexpr long MASK_NONE = 0;

// IResponseCode.SetType
enum ResponseCodeType : long {
    RC_SUCCESS = 0,
    RC_DATA_ENTRY_WARNING = 1,
    RC_MISC_WARNING = 2,
    RC_DATA_ENTRY_ERROR = 3,
    RC_MODE_ERROR = 4,
    RC_PROCESS_ERROR = 5,
    RC_MISC_ERROR = 6,
};

// ---- menus ----

// IMenuItem.SetQualifier
enum MenuQualifier : long {
    MENU_QUAL_DISPLAY_VALUE = 0,
    MENU_QUAL_READ_ONLY = 1,
};

// ---- the method execution context ----

// Item types of the locals table (by-reference variants).
inline constexpr VARTYPE LOCAL_LONG = VT_BYREF | VT_I4;                    // 0x4003
inline constexpr VARTYPE LOCAL_SINGLE = VT_BYREF | VT_R4;                  // 0x4004
inline constexpr VARTYPE LOCAL_STRING = VT_BYREF | VT_DISPATCH;            // 0x4009
inline constexpr VARTYPE LOCAL_LONG_ARRAY = VT_BYREF | VT_ARRAY | VT_I4;   // 0x6003

// Values of the policy builtins.
inline constexpr unsigned char MASK_ALL = 255;
inline constexpr long ACTION_IGNORE = 0;
inline constexpr long ACTION_ABORT = 1;

// The byte of a status text local that holds the response code of the last send.
inline constexpr long STATUS_RESPONSE_CODE = 0;

}  // namespace zrk
