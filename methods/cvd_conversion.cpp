// Callendar-Van Dusen conversions: alpha = A + 100 B, delta = -10^4 B / alpha, beta = -10^8 C / alpha,
// and back: A = alpha (1 + delta / 100), B = -alpha delta / 10^4, C = -alpha beta / 10^8. The grouping
// below fixes the rounding of the Single results and must be kept.

#include "methods/cvd_conversion.h"

#include "methods/body_runtime.h"

namespace zrk {

void CvdAlphaDeltaBetaFromABC(float A, float B, float C, float& alpha, float& delta, float& beta) {
    const double a = A, b = B, c = C;
    alpha = toSingle(checked::add(checked::mul(100.0, b), a));
    delta = toSingle(checked::div(checked::mul(-10000.0, b), double(alpha)));
    beta = toSingle(checked::div(checked::mul(-100000000.0, c), double(alpha)));
}

void CvdABCFromAlphaDeltaBeta(float alpha, float delta, float beta, float& A, float& B, float& C) {
    const double al = alpha, de = delta, be = beta;
    A = toSingle(checked::mul(checked::add(checked::div(de, 100.0), 1.0), al));
    B = toSingle(-checked::div(checked::mul(al, de), 10000.0));
    C = toSingle(-checked::div(checked::mul(al, be), 100000000.0));
}

}  // namespace zrk
