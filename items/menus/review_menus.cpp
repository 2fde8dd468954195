// The review pages: every setting shown read-only, below the review page of device setup.

#include "frame/catalogue.h"
#include "items/menu.h"
#include "items/menus/page_labels.h"

namespace zrk {
namespace {
using namespace menu;

constexpr MenuEntry kDeviceInfoReviewEntries[] = {
    Variable(var::write_protect, DisplayReadOnly),
    Variable(var::device_id, DisplayReadOnly),
    Variable(var::final_assembly_number, DisplayReadOnly),
    Variable(var::tag, DisplayReadOnly),
    Variable(var::date, DisplayReadOnly),
    Variable(var::descriptor, DisplayReadOnly),
    Variable(var::message, DisplayReadOnly),
    Variable(var::manufacturer_id, DisplayReadOnly),
    Variable(var::private_label_distributor, DisplayReadOnly),
    Variable(var::max_sensors, DisplayReadOnly),
};
// Shares page_labels::kDeviceInformation with the editable device-information page; beside that
// page's five fields it adds write protection, the device id, manufacturer, distributor and the
// sensor count.
constexpr Menu kDeviceInfoReview{page_labels::kDeviceInformation, kDeviceInfoReviewEntries};

// The four revision numbers appear on no other page of these menus, and here only read-only.
constexpr MenuEntry kRevisionsReviewEntries[] = {
    Variable(var::universal_revision, DisplayReadOnly),
    Variable(var::transmitter_revision, DisplayReadOnly),
    Variable(var::software_revision, DisplayReadOnly),
    Variable(var::hardware_revision, DisplayReadOnly),
};
constexpr Menu kRevisionsReview{L"Revision #'s|fr|Indices rév.|de|Revisionsnummern|kt|rebizyonn #'.b.s.e.",
                                kRevisionsReviewEntries};

// Two of the four submenus carry ReadOnly on the link itself; the alarm and meter reviews are
// linked without it, their own entries being DisplayReadOnly.
constexpr MenuEntry kDeviceOutputsReviewEntries[] = {
    SubMenu(menus::MENU_primary_variable_review, ReadOnly),
    SubMenu(menus::MENU_alarm_values_review),
    SubMenu(menus::MENU_hart_output_review, ReadOnly),
    SubMenu(menus::MENU_meter_options_review),
};
constexpr Menu kDeviceOutputsReview{L"Dev Outputs Review", kDeviceOutputsReviewEntries};

// These members use 30 as their last number, as on the range-value page, where the entry pages use
// 36 and the upload list 32.
constexpr MenuEntry kPrimaryVariableReviewEntries[] = {
    Variable(var::primary_variable_code, DisplayReadOnly),
    PrimaryMember(L"DAMPING_VALUE", 5336, 30, DisplayReadOnly),
    PrimaryMember(L"LOWER_RANGE_VALUE", 5337, 30, DisplayReadOnly),
    PrimaryMember(L"UPPER_RANGE_VALUE", 5338, 30, DisplayReadOnly),
    PrimaryMember(L"LOWER_SENSOR_LIMIT", 5339, 30, DisplayReadOnly),
    PrimaryMember(L"UPPER_SENSOR_LIMIT", 5340, 30, DisplayReadOnly),
    PrimaryMember(L"MINIMUM_SPAN", 5341, 30, DisplayReadOnly),
};
// Damping comes first here, whereas the range-value page lists the range values before damping.
constexpr Menu kPrimaryVariableReview{L"Primary Variable", kPrimaryVariableReviewEntries};

// The same five variables in the same order as the alarm/saturation page, but all read-only,
// including the alarm and saturation values that page lets the user edit.
constexpr MenuEntry kAlarmValuesReviewEntries[] = {
    Variable(var::ma_analog_output_1_alarm_select, DisplayReadOnly),
    Variable(var::low_alarm_value, DisplayReadOnly),
    Variable(var::high_alarm_value, DisplayReadOnly),
    Variable(var::low_sat_value, DisplayReadOnly),
    Variable(var::high_sat_value, DisplayReadOnly),
};
constexpr Menu kAlarmValuesReview{L"Alarm/Sat. Review", kAlarmValuesReviewEntries};

// Adds physical_signaling_code to the four settings that the editable HART output page lists.
constexpr MenuEntry kHartOutputReviewEntries[] = {
    Variable(var::polling_address, DisplayReadOnly),
    Variable(var::request_preambles, DisplayReadOnly),
    Variable(var::burst_mode_select, DisplayReadOnly),
    Variable(var::burst_command_number, DisplayReadOnly),
    Variable(var::physical_signaling_code, DisplayReadOnly),
};
// The label comes from page_labels, so this page and the HART output page it mirrors show the same
// title.
constexpr Menu kHartOutputReview{page_labels::kHartOutput, kHartOutputReviewEntries};

constexpr MenuEntry kMeterOptionsReviewEntries[] = {
    Variable(var::meter_selection, DisplayReadOnly),
    Variable(var::meter_decimal_point, DisplayReadOnly),
};
constexpr Menu kMeterOptionsReview{L"LCD Meter Review", kMeterOptionsReviewEntries};

// Links the sensor-1 and terminal-temperature reviews, both with ReadOnly, matching the two
// submenus of the sensor configuration page.
constexpr MenuEntry kSensorsReviewSingleEntries[] = {
    SubMenu(menus::MENU_snsr_1_review, ReadOnly),
    SubMenu(menus::MENU_term_temp_review, ReadOnly),
};
constexpr Menu kSensorsReviewSingle{L"Sensor Review", kSensorsReviewSingleEntries};

// Gathers in one read-only list what the sensor-1 configuration and setup pages spread over two
// pages, together with type, connection, calibration mode and the trim-point limits and values,
// which no setup page here lists.
constexpr MenuEntry kSnsr1ReviewEntries[] = {
    Variable(var::sensor_1_type, DisplayReadOnly),
    Variable(var::sensor_1_connection, DisplayReadOnly),
    Variable(var::sensor1_serial_number, DisplayReadOnly),
    Variable(var::sensor1_damping_value, DisplayReadOnly),
    Variable(var::sensor_1_calibration_mode, DisplayReadOnly),
    Variable(var::sensor_1_two_wire_offset, DisplayReadOnly),
    Variable(var::sensor_1_tc_degra_mode, DisplayReadOnly),
    Variable(var::sensor_1_tc_degra_thresh, DisplayReadOnly),
    Variable(var::sensor1_lower_sensor_limit, DisplayReadOnly),
    Variable(var::sensor1_upper_sensor_limit, DisplayReadOnly),
    Variable(var::sensor_1_lower_trim_point_limit, DisplayReadOnly),
    Variable(var::sensor_1_upper_trim_point_limit, DisplayReadOnly),
    Variable(var::sensor_1_lower_trim_point_value, DisplayReadOnly),
    Variable(var::sensor_1_upper_trim_point_value, DisplayReadOnly),
};
constexpr Menu kSnsr1Review{L"Sensor 1", kSnsr1ReviewEntries};

// The four variables of the terminal temperature page in the same order, with the units, which
// that page lets the user edit, shown read-only here.
constexpr MenuEntry kTermTempReviewEntries[] = {
    Variable(var::electronics_temperature_digital_units, DisplayReadOnly),
    Variable(var::electronics_temperature_damping_value, DisplayReadOnly),
    Variable(var::electronics_temperature_lower_sensor_limit, DisplayReadOnly),
    Variable(var::electronics_temperature_upper_sensor_limit, DisplayReadOnly),
};
constexpr Menu kTermTempReview{L"Termnl Temp", kTermTempReviewEntries};

// Mirrors the measurement filtering page entry for entry and in the same order, read-only.
constexpr MenuEntry kMeasurementFilteringReviewEntries[] = {
    Variable(var::a_to_d_conversion_info, DisplayReadOnly),
    Variable(var::calibrator_mode, DisplayReadOnly),
    Variable(var::open_sensor_holdoff_mode, DisplayReadOnly),
    Variable(var::output_response_mode, DisplayReadOnly),
    Variable(var::output_response_threshold, DisplayReadOnly),
};
// Shares its label with that page through page_labels.
constexpr Menu kMeasurementFilteringReview{page_labels::kMeasurementFiltering, kMeasurementFilteringReviewEntries};

}  // namespace

// The review page in service_menus.cpp and the device-outputs and sensor reviews above link these
// names through menus::, so each must stay registered under the same name.
ZRK_MENU(MENU_device_info_review, kDeviceInfoReview)
ZRK_MENU(MENU_revisions_review, kRevisionsReview)
ZRK_MENU(MENU_device_outputs_review, kDeviceOutputsReview)
ZRK_MENU(MENU_primary_variable_review, kPrimaryVariableReview)
ZRK_MENU(MENU_alarm_values_review, kAlarmValuesReview)
ZRK_MENU(MENU_hart_output_review, kHartOutputReview)
ZRK_MENU(MENU_meter_options_review, kMeterOptionsReview)
ZRK_MENU(MENU_sensors_review_single, kSensorsReviewSingle)
ZRK_MENU(MENU_snsr_1_review, kSnsr1Review)
ZRK_MENU(MENU_term_temp_review, kTermTempReview)
ZRK_MENU(MENU_measurement_filtering_review, kMeasurementFilteringReview)

}  // namespace zrk
