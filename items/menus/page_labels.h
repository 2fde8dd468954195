#pragma once
// Labels of the pages that have a review page: the review page carries the label of the page that
// it shows read-only.

namespace zrk::page_labels {

inline constexpr const wchar_t* kDeviceInformation =
    L"Device information|fr|Infos instrument|de|Geräteinformation|kt|debaisu zyouhou";
inline constexpr const wchar_t* kHartOutput = L"HART output|fr|Sortie HART|de|HART Ausgang|kt|.b.HART .e.syuturyoku";
inline constexpr const wchar_t* kMeasurementFiltering = L"Measuremnt Fltring";

}  // namespace zrk::page_labels
