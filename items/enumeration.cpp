// The enumeration and bit-enumeration players.

#include "items/enumeration.h"

#include "items/copy_enum.h"
#include "items/variable.h"

namespace zrk {
namespace {

// The row's own description, or the one copied from the source table (checked data gives a copied
// row a source).
Bstr description(VarBuild& build, const wchar_t* text, long value, const wchar_t* source) {
    if (text) return Bstr(text);
    return CopyEnumDescription(build.kernel(), source, value);
}

ComPtr<IStatusClass> statusClassOf(IBitEnumValue* bit) {
    ComPtr<IStatusClass> status;
    check(bit->GetStatusClass(status.GetAddressOf()));
    need(status);
    return status;
}

// Steps 8 to 11.
void playStatusClass(IBitEnumValue* bit, const StatusClassSpec& data) {
    {
        ComPtr<IStatusClass> created = create<IStatusClass>(CLSID_StatusClass);
        check(bit->SetStatusClass(created.Get()));
    }
    {
        ComPtr<IStatusClass> status = statusClassOf(bit);
        ComPtr<IOutputClassList> list = create<IOutputClassList>(CLSID_OutputClassList);
        check(status->SetOutputClasses(list.Get()));
    }
    for (long flag : data.flags) {
        long index = flag;
        check(statusClassOf(bit)->SetFlag(&index, VARIANT_TRUE));
    }
    ComPtr<IOutputClass> output;  // held until the next one is created or the list is complete
    for (const OutputClassSpec& out : data.outputs) {
        output = create<IOutputClass>(CLSID_OutputClass);
        check(output->SetKind(out.kind));
        long manual = OUTPUT_FLAG_MANUAL;
        check(output->SetFlag(&manual, out.manual ? VARIANT_TRUE : VARIANT_FALSE));
        long bad = OUTPUT_FLAG_BAD;
        check(output->SetFlag(&bad, out.bad ? VARIANT_TRUE : VARIANT_FALSE));
        ComPtr<IStatusClass> status = statusClassOf(bit);
        ComPtr<IOutputClassList> list;
        check(status->GetOutputClasses(list.GetAddressOf()));
        check(need(list)->Add(output.GetAddressOf()));
    }
}

void playEnumerator(VarBuild& build, const EnumRow& row, const wchar_t* source) {
    ComPtr<IEnumValue> enumerator = create<IEnumValue>(CLSID_EnumValue);
    check(enumerator->SetValue(row.value));
    {
        Bstr text = description(build, row.description, row.value, source);
        check(enumerator->SetDescription(text.get()));
    }
    {
        Bstr help(row.help);
        check(enumerator->SetHelp(help.get()));
    }
    check(build.type()->AddEnum(row.value, enumerator.GetAddressOf()));
}

void playBitEnumerator(VarBuild& build, const BitRow& row, const wchar_t* source) {
    ComPtr<IBitEnumValue> bit = create<IBitEnumValue>(CLSID_BitEnumValue);
    check(bit->SetValue(row.value));
    {
        Bstr text = description(build, row.description, row.value, source);
        check(bit->SetDescription(text.get()));
    }
    {
        Bstr help(row.help);
        check(bit->SetHelp(help.get()));
    }
    check(bit->SetActions(static_cast<IItemRef*>(nullptr)));
    check(bit->SetClass(static_cast<IClassFlags*>(nullptr)));
    if (row.status)
        playStatusClass(bit.Get(), *row.status);
    else
        check(bit->SetStatusClass(static_cast<IStatusClass*>(nullptr)));
    check(build.type()->AddBitEnum(row.value, bit.GetAddressOf()));
}

}  // namespace

void PlayEnumeration(VarBuild& build) {
    const Enumeration& list = build.data().type.enums;
    long largest = list.largest;
    check(build.type()->SetLargestEnumValue(&largest));
    for (const EnumRow& row : list.rows) playEnumerator(build, row, list.source);
}

void PlayEnumerators(VarBuild& build, const Checked<EnumList>& list) {
    for (const EnumRow& row : list->rows) playEnumerator(build, row, list->source);
}

void PlayBitEnumeration(VarBuild& build) {
    const BitEnumeration& list = build.data().type.bits;
    long largest = list.largest;
    check(build.type()->SetLargestBitValue(&largest));
    for (const BitRow& row : list.rows) playBitEnumerator(build, row, list.source);
}

void PlayBitEnumerators(VarBuild& build, const Checked<BitList>& list) {
    for (const BitRow& row : list->rows) playBitEnumerator(build, row, list->source);
}

}  // namespace zrk
