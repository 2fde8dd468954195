// The menus at the entry points and at the top of the menu tree: the upload list, the online page,
// the hot key, device setup, the process variable page and the HART output page.

#include "items/menu.h"
#include "items/menus/page_labels.h"

namespace zrk {
namespace {
using namespace menu;

constexpr MenuEntry kUploadVariablesEntries[] = {
    Variable(L"max_sensors"),
    Variable(L"primary_variable_code"),
    Variable(L"sensor_1_type"),
    Variable(L"sensor_1_connection"),
    PrimaryMember(L"DIGITAL_UNITS", 4853, 32),
    PrimaryMember(L"LOWER_RANGE_VALUE", 4854, 32),
    PrimaryMember(L"UPPER_RANGE_VALUE", 4855, 32),
    PrimaryMember(L"DAMPING_VALUE", 4856, 32),
    Variable(L"electronics_temperature_digital_units"),
    Variable(L"high_alarm_value"),
    Variable(L"low_alarm_value"),
    Variable(L"high_sat_value"),
    Variable(L"low_sat_value"),
    Variable(L"a_to_d_conversion_info"),
    Variable(L"output_response_mode"),
    Variable(L"output_response_threshold"),
    Variable(L"tag"),
    Variable(L"descriptor"),
    Variable(L"date"),
    Variable(L"message"),
    Variable(L"meter_selection"),
    Variable(L"meter_decimal_point"),
};
constexpr Menu kUploadVariables{L"write_variables", kUploadVariablesEntries};

constexpr MenuEntry kHartOutputEntries[] = {
    Variable(L"polling_address", Display),
    Variable(L"request_preambles", Display),
    Variable(L"burst_mode_select", Display),
    Variable(L"burst_command_number", Display),
};
constexpr Menu kHartOutput{page_labels::kHartOutput, kHartOutputEntries};

constexpr MenuEntry kRootMenuEntries[] = {
    SubMenu(L"device_setup"),
    Variable(L"primary_variable_code", DisplayReadOnly),
    PrimaryMember(L"DIGITAL_VALUE", 4901, 36, DisplayReadOnly),
    PrimaryMember(L"ANALOG_VALUE", 4902, 36, DisplayReadOnly),
    PrimaryMember(L"PERCENT_RANGE", 4903, 36, DisplayReadOnly),
    PrimaryMember(L"LOWER_RANGE_VALUE", 4904, 36, Display),
    PrimaryMember(L"UPPER_RANGE_VALUE", 4905, 36, Display),
};
constexpr Menu kRootMenu{L"Online|fr|Exploitation|de|Online|kt|onnrainn", kRootMenuEntries};

constexpr MenuEntry kHotKeyEntries[] = {
    PrimaryMember(L"DIGITAL_UNITS", 4914, 36, Display),
    PrimaryMember(L"DAMPING_VALUE", 4915, 36, Display),
    PrimaryMember(L"LOWER_RANGE_VALUE", 4916, 36, Display),
    PrimaryMember(L"UPPER_RANGE_VALUE", 4917, 36, Display),
    PrimaryMember(L"LOWER_SENSOR_LIMIT", 4918, 36, DisplayReadOnly),
    PrimaryMember(L"UPPER_SENSOR_LIMIT", 4919, 36, DisplayReadOnly),
};
constexpr Menu kHotKey{L"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-", kHotKeyEntries};

constexpr MenuEntry kDeviceSetupEntries[] = {
    SubMenu(L"process_variables"),
    SubMenu(L"diag_service"),
    SubMenu(L"basic_setup"),
    SubMenu(L"review"),
};
constexpr Menu kDeviceSetup{L"Device setup|fr|Config. instrument|de|Geräte Einstellng|kt|debaisu seltutoaltupu",
                            kDeviceSetupEntries};

constexpr MenuEntry kProcessVariablesEntries[] = {
    SubMenu(L"MENU_xmtr_vars_single"),
    Variable(L"primary_variable_code", DisplayReadOnly),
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

ZRK_MENU(upload_variables, kUploadVariables)
ZRK_MENU(hart_output, kHartOutput)
ZRK_MENU(root_menu, kRootMenu)
ZRK_MENU(hot_key, kHotKey)
ZRK_MENU(device_setup, kDeviceSetup)
ZRK_MENU(process_variables, kProcessVariables)

}  // namespace zrk
