// METHOD_sensor_1_calvandu_disp: shows the Callendar-Van Dusen coefficients of sensor 1 (R0, alpha,
// delta, beta) and whether they are in use (sensor type 8). The stored A, B and C are converted to
// alpha, delta and beta, which are written to their host variables whatever the sensor type.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/cvd_conversion.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

// Only an exact match of the integer read through kType picks kActive; every other type value,
// zero included, picks kInactive.
constexpr short kCalVanDusen = 8;

// The two texts differ only in the word after CalVanDu:, and their fields carry the names of the
// locals R0, alpha, delta and beta, so statements sets all four before acknowledge; alpha alone
// uses an exponent format.
constexpr const wchar_t* kActive =
    L"CalVanDu:  Active\r\n\r\n R0   =%[8.3f]{R0}\r\n Alpha=%[12.6e]{alpha}\r\n Delta=%[9.6f]{delta}\r\n"
    L" Beta =%[9.6f]{beta}";
constexpr const wchar_t* kInactive =
    L"CalVanDu:  Inactive\r\n\r\n R0   =%[8.3f]{R0}\r\n Alpha=%[12.6e]{alpha}\r\n Delta=%[9.6f]{delta}\r\n"
    L" Beta =%[9.6f]{beta}";

// Coefficient 0 is read as R0 and coefficients 1 to 3 as A, B and C; the converted results go to
// the CVD_ALPHA, CVD_DELTA and CVD_BETA members below.
constexpr MemberRef kCoeff0 = sensor1At(L"SPECIAL_SENSOR_COEFF_0", 4629, 41, 49);
constexpr MemberRef kCoeff1 = sensor1At(L"SPECIAL_SENSOR_COEFF_1", 4629, 105, 113);
constexpr MemberRef kCoeff2 = sensor1At(L"SPECIAL_SENSOR_COEFF_2", 4629, 169, 177);
constexpr MemberRef kCoeff3 = sensor1At(L"SPECIAL_SENSOR_COEFF_3", 4629, 233, 241);
constexpr MemberRef kAlpha = sensor1At(L"CVD_ALPHA", 4629, 378, 386);
constexpr MemberRef kDelta = sensor1At(L"CVD_DELTA", 4629, 429, 437);
constexpr MemberRef kBeta = sensor1At(L"CVD_BETA", 4629, 480, 488);
constexpr MemberRef kType = sensor1At(L"SENSOR_TYPE", 4630, 37, 43);

// The body's locals and its statements.
namespace METHOD_sensor_1_calvandu_disp {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(R0, Single);
ZRK_LOCAL(alpha, Single);
ZRK_LOCAL(delta, Single);
ZRK_LOCAL(beta, Single);
ZRK_LOCAL(A, Single);
ZRK_LOCAL(B, Single);
ZRK_LOCAL(C, Single);
ZRK_LOCAL(v_ids, LongArray, 4);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    f.Single(R0) = toSingle(f.fvar_value(kCoeff0));
    f.Single(A) = toSingle(f.fvar_value(kCoeff1));
    f.Single(B) = toSingle(f.fvar_value(kCoeff2));
    f.Single(C) = toSingle(f.fvar_value(kCoeff3));
    // Example: A = 3.9083e-3, B = -5.775e-7, C = -4.183e-12 give alpha = 3.85055e-3, delta =
    // 5.775e-3 / alpha ≈ 1.4998 and beta = 4.183e-4 / alpha ≈ 0.1086. When the conversion ends the
    // body, none of the three members is written and nothing is shown.
    CvdAlphaDeltaBetaFromABC(f.Single(A), f.Single(B), f.Single(C), f.Single(alpha), f.Single(delta),
                             f.Single(beta));
    f.fassign(kAlpha, f.Single(alpha));
    f.fassign(kDelta, f.Single(delta));
    f.fassign(kBeta, f.Single(beta));
    const Bstr type = f.resolve(kType);
    f.ivar_value(type);
    const bool active = f.ivar_value(type) == kCalVanDusen;
    f.acknowledge(active ? kActive : kInactive, IDS_ARRAY(v_ids));
}

}  // namespace METHOD_sensor_1_calvandu_disp

}  // namespace

void MethodAttrs_METHOD_sensor_1_calvandu_disp(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(
            L"Displays Callendar Van Dusen coefficients; R0, Alpha, Delta, Beta. Shows whether they are active or "
            L"inactive.  NOTE:  Values are changed in Connections Method under Cal VanDusen."),
        MethodLabel(L"Cal VanDusen"),
    });
}

void MethodBody_METHOD_sensor_1_calvandu_disp(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                              IDDItem** Obj, VARIANT_BOOL* InAbort) {
    // RunBody gets the locals declared above together with the statements that use them.
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, METHOD_sensor_1_calvandu_disp::kLocals,
            METHOD_sensor_1_calvandu_disp::statements);
}

}  // namespace zrk
