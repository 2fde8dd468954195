// The enumeration and bit-enumeration players.

#include "items/enumeration.h"

#include "items/copy_enum.h"
#include "items/variable.h"

namespace zrk {
namespace {

// The row's own description, or the one copied from the source table (checked data gives a copied
// row a source).
Bstr description(VarBuild& build, const wchar_t* text, long value, const wchar_t* source) {
    // A row's own text wins and the source is never read. Otherwise the text of the same value is
    // copied from the source table, which CheckData requires for every copied row.
    if (text) return Bstr(text);
    return CopyEnumDescription(build.kernel(), source, value);
}

// Fetched anew from the bit on every call, so each step of a status class works on the host's
// current object. The result passes through need before it is returned.
ComPtr<IStatusClass> statusClassOf(IBitEnumValue* bit) {
    ComPtr<IStatusClass> status;
    check(bit->GetStatusClass(status.GetAddressOf()));
    need(status);
    return status;
}

// IVarType.AddEnum or AddBitEnum (`add`) on a type object fetched anew, with a new reference to the
// enumerator of the call's own; both are released after the call.
template <class T, class Add>
void addToType(VarBuild& build, const ComPtr<T>& enumerator, Add&& add) {
    ComPtr<IVarType> type = build.type();
    // A second reference handed to Add through its address; type and added are both released when
    // this function returns.
    ComPtr<T> added = enumerator;
    check(add(type.Get(), added.GetAddressOf()));
}

// Steps 8 to 11.
void playStatusClass(VarBuild& build, IBitEnumValue* bit, const StatusClassSpec& data) {
    {
        // The block scope releases the new status class right after it is installed; later steps
        // read it back through statusClassOf.
        ComPtr<IStatusClass> created = create<IStatusClass>(CLSID_StatusClass);
        check(bit->SetStatusClass(created.Get()));
    }
    {
        ComPtr<IStatusClass> status = statusClassOf(bit);
        // The list is installed before the loops because each output below is added to whatever
        // GetOutputClasses returns.
        ComPtr<IOutputClassList> list = create<IOutputClassList>(CLSID_OutputClassList);
        check(status->SetOutputClasses(list.Get()));
    }
    for (long flag : data.flags) {
        // SetFlag takes the index by pointer, so it gets a local copy of the flag.
        long index = flag;
        check(statusClassOf(bit)->SetFlag(&index, VARIANT_TRUE));
    }
    for (const OutputClassSpec& out : data.outputs) {
        // build.output holds this output class until the next one replaces it, so it lives past
        // this loop step.
        build.output = create<IOutputClass>(CLSID_OutputClass);
        IOutputClass* output = build.output.Get();
        check(output->SetKind(out.kind));
        long manual = OUTPUT_FLAG_MANUAL;
        check(output->SetFlag(&manual, out.manual ? VARIANT_TRUE : VARIANT_FALSE));
        long bad = OUTPUT_FLAG_BAD;
        check(output->SetFlag(&bad, out.bad ? VARIANT_TRUE : VARIANT_FALSE));
        ComPtr<IStatusClass> status = statusClassOf(bit);
        ComPtr<IOutputClassList> list;
        check(status->GetOutputClasses(list.GetAddressOf()));
        check(need(list)->Add(build.output.GetAddressOf()));
    }
}

void playEnumerator(VarBuild& build, const EnumRow& row, const wchar_t* source) {
    build.enumerator = create<IEnumValue>(CLSID_EnumValue);
    IEnumValue* enumerator = build.enumerator.Get();
    check(enumerator->SetValue(row.value));
    {
        Bstr text = description(build, row.description, row.value, source);
        check(enumerator->SetDescription(text.get()));
    }
    {
        Bstr help(row.help);
        check(enumerator->SetHelp(help.get()));
    }
    // Added last, after the value, description and help are set, so the type receives a complete
    // enumerator.
    addToType(build, build.enumerator,
              [&](IVarType* type, IEnumValue** added) { return type->AddEnum(row.value, added); });
}

void playBitEnumerator(VarBuild& build, const BitRow& row, const wchar_t* source) {
    build.bit = create<IBitEnumValue>(CLSID_BitEnumValue);
    IBitEnumValue* bit = build.bit.Get();
    check(bit->SetValue(row.value));
    {
        Bstr text = description(build, row.description, row.value, source);
        check(bit->SetDescription(text.get()));
    }
    {
        Bstr help(row.help);
        check(bit->SetHelp(help.get()));
    }
    // Actions and class flags are set to null explicitly on every bit enumerator.
    check(bit->SetActions(static_cast<IItemRef*>(nullptr)));
    check(bit->SetClass(static_cast<IClassFlags*>(nullptr)));
    if (row.status)
        playStatusClass(build, bit, *row.status);
    else
        check(bit->SetStatusClass(static_cast<IStatusClass*>(nullptr)));
    addToType(build, build.bit,
              [&](IVarType* type, IBitEnumValue** added) { return type->AddBitEnum(row.value, added); });
}

}  // namespace

void PlayEnumeration(VarBuild& build) {
    const Enumeration& list = build.data().type.enums;
    long largest = list.largest;
    // largest is copied to a local because the setter takes it by pointer; it is set once, before
    // any row.
    check(build.type()->SetLargestEnumValue(&largest));
    for (const EnumRow& row : list.rows) playEnumerator(build, row, list.source.get());
}

// Sets no largest value; the caller's type data carries it, as kUnitType's largest value of 250
// does.
void PlayEnumerators(VarBuild& build, const Checked<EnumList>& list) {
    for (const EnumRow& row : list->rows) playEnumerator(build, row, list->source.get());
}

void PlayBitEnumeration(VarBuild& build) {
    const BitEnumeration& list = build.data().type.bits;
    long largest = list.largest;
    check(build.type()->SetLargestBitValue(&largest));
    for (const BitRow& row : list.rows) playBitEnumerator(build, row, list.source.get());
}

void PlayBitEnumerators(VarBuild& build, const Checked<BitList>& list) {
    for (const BitRow& row : list->rows) playBitEnumerator(build, row, list->source.get());
}

}  // namespace zrk
