// The diagnostic and service page with its test and status pages, the configuration page with its
// output-configuration and device-information pages, and the review page.

#include "items/menu.h"
#include "items/menus/page_labels.h"

namespace zrk {
namespace {
using namespace menu;

constexpr MenuEntry kDiagServiceEntries[] = {
    SubMenu(L"test_device"),
    SubMenu(L"MENU_calibration_single"),
    Variable(L"write_protect_enable", Display),
};
constexpr Menu kDiagService{L"Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|zikosinndann/sa-bisu",
                            kDiagServiceEntries};

constexpr MenuEntry kTestDeviceEntries[] = {
    Method(L"loop_test"),
    Method(L"self_test"),
    Method(L"master_reset"),
    SubMenu(L"status_display"),
};
constexpr Menu kTestDevice{L"Test device|fr|Test instrument|de|Gerät testen|kt|tesuto debaisu", kTestDeviceEntries};

constexpr MenuEntry kStatusDisplayEntries[] = {
    SubMenu(L"MENU_status_byte_0", ReadOnly),
    SubMenu(L"MENU_status_byte_1", ReadOnly),
    SubMenu(L"MENU_status_byte_2", ReadOnly),
    SubMenu(L"MENU_status_byte_3", ReadOnly),
    SubMenu(L"MENU_status_byte_4", ReadOnly),
};
constexpr Menu kStatusDisplay{L"Status|fr|Etat|de|Zustand|kt|sute-tasu", kStatusDisplayEntries};

constexpr MenuEntry kBasicSetupEntries[] = {
    SubMenu(L"MENU_variable_mapping"),
    SubMenu(L"MENU_sensors_single"),
    SubMenu(L"output_conditioning"),
    SubMenu(L"device_info"),
    SubMenu(L"MENU_measurement_filtering"),
};
constexpr Menu kBasicSetup{L"Configuration", kBasicSetupEntries};

constexpr MenuEntry kOutputConditioningEntries[] = {
    SubMenu(L"MENU_range_values"),
    SubMenu(L"MENU_alarm_config"),
    SubMenu(L"hart_output"),
    SubMenu(L"MENU_meter_variables"),
};
constexpr Menu kOutputConditioning{L"Dev Output Config", kOutputConditioningEntries};

constexpr MenuEntry kDeviceInfoEntries[] = {
    Variable(L"tag", Display),
    Variable(L"date", Display),
    Variable(L"descriptor", Display),
    Variable(L"message", Display),
    Variable(L"final_assembly_number", Display),
};
constexpr Menu kDeviceInfo{page_labels::kDeviceInformation, kDeviceInfoEntries};

constexpr MenuEntry kReviewEntries[] = {
    SubMenu(L"MENU_revisions_review"),
    SubMenu(L"MENU_sensors_review_single"),
    SubMenu(L"MENU_device_outputs_review"),
    SubMenu(L"MENU_device_info_review", ReadOnly),
    SubMenu(L"MENU_measurement_filtering_review", ReadOnly),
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
