// The menus at the entry points and at the top of the menu tree: the upload list, the online page,
// the hot key, device setup, the process variable page and the HART output page.

#include "frame/catalogue.h"
#include "items/menu.h"
#include "items/menus/page_labels.h"

namespace zrk {
namespace {
using namespace menu;

// The only list here whose entries carry no display flag; it mixes catalogue variables with four
// primary-variable members, each named by a string and its own pair of numbers.
constexpr MenuEntry kUploadVariablesEntries[] = {
    Variable(var::max_sensors),
    Variable(var::primary_variable_code),
    Variable(var::sensor_1_type),
    Variable(var::sensor_1_connection),
    PrimaryMember(L"DIGITAL_UNITS", 4853, 32),
    PrimaryMember(L"LOWER_RANGE_VALUE", 4854, 32),
    PrimaryMember(L"UPPER_RANGE_VALUE", 4855, 32),
    PrimaryMember(L"DAMPING_VALUE", 4856, 32),
    Variable(var::electronics_temperature_digital_units),
    Variable(var::high_alarm_value),
    Variable(var::low_alarm_value),
    Variable(var::high_sat_value),
    Variable(var::low_sat_value),
    Variable(var::a_to_d_conversion_info),
    Variable(var::output_response_mode),
    Variable(var::output_response_threshold),
    Variable(var::tag),
    Variable(var::descriptor),
    Variable(var::date),
    Variable(var::message),
    Variable(var::meter_selection),
    Variable(var::meter_decimal_point),
};
// Its label is a plain identifier with no translations, unlike the page labels below, which carry
// further texts after tags such as |fr| and |de|.
constexpr Menu kUploadVariables{L"write_variables", kUploadVariablesEntries};

// All four settings are editable (Display); the HART output review page lists the same four
// read-only and adds physical_signaling_code.
constexpr MenuEntry kHartOutputEntries[] = {
    Variable(var::polling_address, Display),
    Variable(var::request_preambles, Display),
    Variable(var::burst_mode_select, Display),
    Variable(var::burst_command_number, Display),
};
// Takes its label from page_labels so that it matches the HART output review page in
// review_menus.cpp; change it there, not here.
constexpr Menu kHartOutput{page_labels::kHartOutput, kHartOutputEntries};

// The device setup submenu comes first; of the members, only the two range values are editable,
// while the measured values and the variable code are shown read-only.
constexpr MenuEntry kRootMenuEntries[] = {
    SubMenu(menus::device_setup),
    Variable(var::primary_variable_code, DisplayReadOnly),
    PrimaryMember(L"DIGITAL_VALUE", 4901, 36, DisplayReadOnly),
    PrimaryMember(L"ANALOG_VALUE", 4902, 36, DisplayReadOnly),
    PrimaryMember(L"PERCENT_RANGE", 4903, 36, DisplayReadOnly),
    PrimaryMember(L"LOWER_RANGE_VALUE", 4904, 36, Display),
    PrimaryMember(L"UPPER_RANGE_VALUE", 4905, 36, Display),
};
// Label texts are separated by '|': English first, then each further text after its tag, as
// "Exploitation" after |fr|.
constexpr Menu kRootMenu{L"Online|fr|Exploitation|de|Online|kt|onnrainn", kRootMenuEntries};

// Units, damping and the range values can be edited here, but the two sensor limits stay
// read-only.
constexpr MenuEntry kHotKeyEntries[] = {
    PrimaryMember(L"DIGITAL_UNITS", 4914, 36, Display),
    PrimaryMember(L"DAMPING_VALUE", 4915, 36, Display),
    PrimaryMember(L"LOWER_RANGE_VALUE", 4916, 36, Display),
    PrimaryMember(L"UPPER_RANGE_VALUE", 4917, 36, Display),
    PrimaryMember(L"LOWER_SENSOR_LIMIT", 4918, 36, DisplayReadOnly),
    PrimaryMember(L"UPPER_SENSOR_LIMIT", 4919, 36, DisplayReadOnly),
};
constexpr Menu kHotKey{L"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-", kHotKeyEntries};

// Holds only submenus: process variables, diagnostics and service, configuration and review, each
// registered by ZRK_MENU in this file or another menu file.
constexpr MenuEntry kDeviceSetupEntries[] = {
    SubMenu(menus::process_variables),
    SubMenu(menus::diag_service),
    SubMenu(menus::basic_setup),
    SubMenu(menus::review),
};
constexpr Menu kDeviceSetup{L"Device setup|fr|Config. instrument|de|Geräte Einstellng|kt|debaisu seltutoaltupu",
                            kDeviceSetupEntries};

// Every entry after the transmitter-variables submenu is read-only, including the range values
// that the root and hot-key pages let the user edit.
constexpr MenuEntry kProcessVariablesEntries[] = {
    SubMenu(menus::MENU_xmtr_vars_single),
    Variable(var::primary_variable_code, DisplayReadOnly),
    PrimaryMember(L"DIGITAL_VALUE", 4947, 36, DisplayReadOnly),
    PrimaryMember(L"ANALOG_VALUE", 4948, 36, DisplayReadOnly),
    PrimaryMember(L"PERCENT_RANGE", 4949, 36, DisplayReadOnly),
    PrimaryMember(L"LOWER_RANGE_VALUE", 4950, 36, DisplayReadOnly),
    PrimaryMember(L"UPPER_RANGE_VALUE", 4951, 36, DisplayReadOnly),
    PrimaryMember(L"LOWER_SENSOR_LIMIT", 4952, 36, DisplayReadOnly),
    PrimaryMember(L"UPPER_SENSOR_LIMIT", 4953, 36, DisplayReadOnly),
    PrimaryMember(L"DAMPING_VALUE", 4954, 36, DisplayReadOnly),
};
constexpr Menu kProcessVariables{
    L"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu", kProcessVariablesEntries};

}  // namespace

// Each line pairs a catalogue menu name with its constant; SubMenu entries elsewhere reach these
// menus by the same names, as menus::hart_output on the output-configuration page.
ZRK_MENU(upload_variables, kUploadVariables)
ZRK_MENU(hart_output, kHartOutput)
ZRK_MENU(root_menu, kRootMenu)
ZRK_MENU(hot_key, kHotKey)
ZRK_MENU(device_setup, kDeviceSetup)
ZRK_MENU(process_variables, kProcessVariables)

}  // namespace zrk
