#pragma once
// A method's attribute builder: the texts it sets on the host's attribute object, written as data
// next to the method's body and played in the order written.
//
//   void MethodAttrs_master_reset(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
//       SetMethodAttrs(Obj, {MethodHelp(L"A Master Reset ..."), MethodLabel(L"Master Reset")});
//   }

#include <ZRKHartComps.h>

#include <initializer_list>

namespace zrk {

// One call on the attribute object: SetLabel or SetHelp with a text.
struct MethodAttr {
    enum class Call { SetLabel, SetHelp } call;
    const wchar_t* text;
};
constexpr MethodAttr MethodLabel(const wchar_t* text) {
    return {MethodAttr::Call::SetLabel, text};
}
constexpr MethodAttr MethodHelp(const wchar_t* text) {
    return {MethodAttr::Call::SetHelp, text};
}

// Makes the calls on *Obj in order, each with its own copy of the text, and sets nothing else; Obj
// is neither replaced nor released. A null Obj or *Obj ends the builder with E_POINTER, a failed
// call with its status (HostError) before the next one.
void SetMethodAttrs(IMethodAttrs** Obj, std::initializer_list<MethodAttr> calls);
// The same for a builder that holds its own references to Kernel and ComponentModel while it runs
// (and uses neither): the device methods of the second group.
void SetMethodAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj,
                    std::initializer_list<MethodAttr> calls);

}  // namespace zrk
