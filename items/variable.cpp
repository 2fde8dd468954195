// The variable player: the blocks of a VarSpec, in its order.

#include "items/variable.h"

namespace zrk {

// data_ is a reference into the checked spec, so that spec must outlive the VarBuild. In practice
// it is constant data.
VarBuild::VarBuild(const Checked<VarSpec>& data, IDDKernel* Kernel, IComponentModel* ComponentModel,
                   IVarAttrs** Obj)
    : data_(*data), kernel_(Kernel), model_(ComponentModel), obj_(Obj) {}

IVarAttrs* VarBuild::obj() const {
    // The inner need rejects a null Obj, the outer one a null *Obj. *Obj is read again at every
    // call rather than kept.
    return need(*need(obj_));
}

// Nothing is cached: each call makes a fresh GetType, and the returned ComPtr releases the type
// when the caller drops it. The second need turns a successful call that yields no type into
// E_POINTER.
ComPtr<IVarType> TypeOf(IVarAttrs* variable) {
    ComPtr<IVarType> type;
    check(need(variable)->GetType(type.GetAddressOf()));
    need(type);
    return type;
}

ComPtr<IVarType> VarBuild::type() const {
    return TypeOf(obj());
}

ComPtr<IClassFlags> VarBuild::classFlags() const {
    ComPtr<IClassFlags> flags;
    check(obj()->GetClassFlags(flags.GetAddressOf()));
    need(flags);
    return flags;
}

namespace {

// The member pointer lets one helper serve SetHelp, SetLabel and SetConstantUnit. Bstr owns the
// text, so it is freed even when check throws.
void setText(HRESULT (STDMETHODCALLTYPE IVarAttrs::*op)(BSTR), VarBuild& build, const wchar_t* text) {
    Bstr value(text);
    check((build.obj()->*op)(value.get()));
}

void playClasses(VarBuild& build) {
    {
        ComPtr<IClassFlags> flags = build.classFlags();
        ClearClassFlags(build.kernel(), build.model(), flags.GetAddressOf());
    }
    for (long flag : build.data().classes) {
        // The loop copies the flag into a local because SetFlag takes a pointer and the list is
        // constant.
        long index = flag;
        check(build.classFlags()->SetFlag(&index, VARIANT_TRUE));
    }
}

void playHandling(VarBuild& build) {
    // ClearHandlingFlags receives the host's own Obj, not the dereferenced variable.
    ClearHandlingFlags(build.kernel(), build.model(), build.objRef());
    for (long flag : build.data().handling) {
        long index = flag;
        check(build.obj()->SetHandling(&index, VARIANT_TRUE));
    }
}

void setFormat(HRESULT (STDMETHODCALLTYPE IVarType::*op)(BSTR*), VarBuild& build, const wchar_t* format) {
    Bstr value(format);
    check((build.type().Get()->*op)(value.ref()));
}

void setLimit(HRESULT (STDMETHODCALLTYPE IVarType::*op)(long*, VARIANT*), VarBuild& build, const Number& number) {
    Variant value;
    VARIANT* v = value.get();
    // The variant type follows how the number is written. Max(20) gives VT_I2 with iVal 20,
    // Max(16777215) gives VT_I4, and Max(3.0) gives VT_R8. The SHORT cast keeps the value because
    // Number chooses VT_I2 only for values from -32768 to 32767.
    switch (number.vt) {
    case VT_I2:
        v->vt = VT_I2;
        v->iVal = static_cast<SHORT>(number.whole);
        break;
    case VT_I4:
        v->vt = VT_I4;
        v->lVal = number.whole;
        break;
    default:  // VT_R8: a limit always has a value (CheckData)
        v->vt = VT_R8;
        v->dblVal = number.real;
        break;
    }
    // Every limit goes to index 0.
    long index = 0;
    check((build.type().Get()->*op)(&index, v));
}

void playNumericDefaults(VarBuild& build) {
    {
        Variant one;
        Variant::setI2(one.get(), 1);
        check(build.type()->SetScalingFactor(one.get()));
    }
    setFormat(&IVarType::SetDisplayFormat, build, L"%G");
    setFormat(&IVarType::SetEditFormat, build, L"%G");
    short option = 0;
    check(build.type()->SetArithmeticOption(&option));
}

void installFloatType(VarBuild& build) {
    ComPtr<IVarType> floatType = create<IVarType>(CLSID_FloatType);
    check(build.obj()->SetType(floatType.Get()));
}

void playType(VarBuild& build) {
    const TypeSpec& type = build.data().type;
    // The float type is installed first, so SetTypeCode and every later type() call reach the new
    // type object.
    if (type.code == TYPE_FLOAT) installFloatType(build);
    {
        long code = type.code;
        check(build.type()->SetTypeCode(&code));
    }
    // A size of 0 means no SetSize call at all.
    if (type.size != 0) {
        short size = type.size;
        check(build.type()->SetSize(&size));
    }
    switch (type.code) {
    case TYPE_UNSIGNED_INTEGER:
    case TYPE_FLOAT:
        playNumericDefaults(build);
        for (const TypeStep& step : type.steps) {
            switch (step.kind) {
            case TypeStep::DisplayFormat: setFormat(&IVarType::SetDisplayFormat, build, step.format); break;
            case TypeStep::EditFormat: setFormat(&IVarType::SetEditFormat, build, step.format); break;
            case TypeStep::MinValue: setLimit(&IVarType::SetMinValue, build, step.value); break;
            case TypeStep::MaxValue: setLimit(&IVarType::SetMaxValue, build, step.value); break;
            }
        }
        break;
    case TYPE_ENUMERATED:
        PlayEnumeration(build);
        break;
    case TYPE_BIT_ENUMERATED:
        PlayBitEnumeration(build);
        break;
    default:
        break;
    }
    // The after hook runs last, once the numeric steps or the enumeration rows are already in
    // place.
    if (type.after) type.after(build);
}

}  // namespace

void PlayVariable(const Checked<VarSpec>& checked, IDDKernel* Kernel, IComponentModel* ComponentModel,
                  IVarAttrs** Obj) {
    VarBuild build(checked, Kernel, ComponentModel, Obj);
    const VarSpec& data = build.data();
    // Blocks run only as listed in order. The first HostError ends the build, and nothing set
    // before it is undone.
    for (Block block : data.order) {
        switch (block) {
        case Block::Validity:
            data.validity(build);
            break;
        case Block::Help: setText(&IVarAttrs::SetHelp, build, data.help); break;
        case Block::Label: setText(&IVarAttrs::SetLabel, build, data.label); break;
        case Block::Unit: setText(&IVarAttrs::SetConstantUnit, build, data.unit); break;
        case Block::Classes: playClasses(build); break;
        case Block::Handling: playHandling(build); break;
        case Block::Type: playType(build); break;
        case Block::EditActions:
            data.editActions(build);
            break;
        }
    }
}

}  // namespace zrk
