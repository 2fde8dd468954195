#pragma once
// The two Callendar-Van Dusen conversions of sensor coefficients, as the method bodies carry them
// out on their Single locals: A, B, C (the device's storage form) to alpha, delta, beta, and back.
//
// Each formula is evaluated in Double from its Single operands and rounded to Single once, when its
// result is stored; the results are stored in the order alpha, delta, beta (A, B, C), and delta and
// beta divide by the stored Single alpha. An invalid operation, a division by zero or a result
// beyond the Single range ends the body at once (ComponentFault: DISP_E_OVERFLOW or DISP_E_DIVBYZERO);
// the results from the faulting one on are not stored. Underflow is no fault.

namespace zrk {

void CvdAlphaDeltaBetaFromABC(float A, float B, float C, float& alpha, float& delta, float& beta);
void CvdABCFromAlphaDeltaBeta(float alpha, float delta, float beta, float& A, float& B, float& C);

}  // namespace zrk
