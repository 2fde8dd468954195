// The diagnostic and service page with its test and status pages, the configuration page with its
// output-configuration and device-information pages, and the review page.

#include "frame/catalogue.h"
#include "items/menu.h"
#include "items/menus/page_labels.h"

namespace zrk {
namespace {
using namespace menu;

// The test and calibration submenus come first; write-protect enable is the one variable on this
// page and is editable.
constexpr MenuEntry kDiagServiceEntries[] = {
    SubMenu(menus::test_device),
    SubMenu(menus::MENU_calibration_single),
    Variable(var::write_protect_enable, Display),
};
constexpr Menu kDiagService{L"Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|zikosinndann/sa-bisu",
                            kDiagServiceEntries};

// Mixes Method entries from the methods:: catalogue with a link to the status page registered
// below.
constexpr MenuEntry kTestDeviceEntries[] = {
    Method(methods::loop_test),
    Method(methods::self_test),
    Method(methods::master_reset),
    SubMenu(menus::status_display),
};
constexpr Menu kTestDevice{L"Test device|fr|Test instrument|de|Gerät testen|kt|tesuto debaisu", kTestDeviceEntries};

// Each of the five status-byte pages is linked with ReadOnly; each of those pages holds a single
// read-only status variable.
constexpr MenuEntry kStatusDisplayEntries[] = {
    SubMenu(menus::MENU_status_byte_0, ReadOnly),
    SubMenu(menus::MENU_status_byte_1, ReadOnly),
    SubMenu(menus::MENU_status_byte_2, ReadOnly),
    SubMenu(menus::MENU_status_byte_3, ReadOnly),
    SubMenu(menus::MENU_status_byte_4, ReadOnly),
};
constexpr Menu kStatusDisplay{L"Status|fr|Etat|de|Zustand|kt|sute-tasu", kStatusDisplayEntries};

// Links the configuration pages of setup_menus.cpp and the two pages below, so those names must
// stay registered under the same names.
constexpr MenuEntry kBasicSetupEntries[] = {
    SubMenu(menus::MENU_variable_mapping),
    SubMenu(menus::MENU_sensors_single),
    SubMenu(menus::output_conditioning),
    SubMenu(menus::device_info),
    SubMenu(menus::MENU_measurement_filtering),
};
constexpr Menu kBasicSetup{L"Configuration", kBasicSetupEntries};

// hart_output is the editable HART page of entry_menus.cpp; the other three come from
// setup_menus.cpp.
constexpr MenuEntry kOutputConditioningEntries[] = {
    SubMenu(menus::MENU_range_values),
    SubMenu(menus::MENU_alarm_config),
    SubMenu(menus::hart_output),
    SubMenu(menus::MENU_meter_variables),
};
constexpr Menu kOutputConditioning{L"Dev Output Config", kOutputConditioningEntries};

// The five identification fields the user may edit; the device-information review shows them
// read-only along with five more.
constexpr MenuEntry kDeviceInfoEntries[] = {
    Variable(var::tag, Display),
    Variable(var::date, Display),
    Variable(var::descriptor, Display),
    Variable(var::message, Display),
    Variable(var::final_assembly_number, Display),
};
constexpr Menu kDeviceInfo{page_labels::kDeviceInformation, kDeviceInfoEntries};

// Only the device-information and measurement-filtering reviews are linked with ReadOnly.
constexpr MenuEntry kReviewEntries[] = {
    SubMenu(menus::MENU_revisions_review),
    SubMenu(menus::MENU_sensors_review_single),
    SubMenu(menus::MENU_device_outputs_review),
    SubMenu(menus::MENU_device_info_review, ReadOnly),
    SubMenu(menus::MENU_measurement_filtering_review, ReadOnly),
};
constexpr Menu kReview{L"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-", kReviewEntries};

}  // namespace

ZRK_MENU(diag_service, kDiagService)
ZRK_MENU(test_device, kTestDevice)
ZRK_MENU(status_display, kStatusDisplay)
ZRK_MENU(basic_setup, kBasicSetup)
ZRK_MENU(output_conditioning, kOutputConditioning)
ZRK_MENU(device_info, kDeviceInfo)
ZRK_MENU(review, kReview)

}  // namespace zrk
