#pragma once
// Variables: the attribute object, its type object and class flags, enumerators, bit enumerators
// with their status and output classes, and index-value lists.

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "recording_host/items.h"

namespace hosttest {

class VarTypeObj;

// A set of Boolean flags by index, as the SetFlag operations leave them.
using Flags = std::map<long, VARIANT_BOOL>;

// Successive answers to reads of a variable's value: each read takes the next value, the last one
// repeats (no value: VT_EMPTY).
struct ValueReads {
    std::vector<Var> values;
    size_t taken = 0;  // reads so far
    Var take();
};

class ClassFlagsObj final : public HostDual<IClassFlags> {
public:
    const char* className() const override { return "ClassFlags"; }
    Flags flags;
    HRESULT STDMETHODCALLTYPE SetFlag(long* index, VARIANT_BOOL value) override;
};

class VarViewObj;

// Class VarAttrs. It holds a class-flag set and a type object from its creation. Its item's
// GetVarAttrs gives the variable view, an object of its own (see VarViewObj).
class VarAttrsObj final : public AttrsObj<IVarAttrs, KIND_VARIABLE> {
public:
    VarAttrsObj();
    ~VarAttrsObj() override;
    const char* className() const override { return "VarAttrs"; }
    IDispatch* varView() override;
    void registerAll() override;

    Held<ClassFlagsObj> classFlags;
    Text help, label, constantUnit;  // null until set
    Held<IItemRefList> editActions;
    Held<IVarType> type;  // the type object GetType returns (SetType replaces it)
    std::optional<VARIANT_BOOL> validity;
    Flags handling;  // by index: 0 HANDLING_WRITE, 1 HANDLING_READ
    Var value;       // what GetValue returns (VT_EMPTY until a test sets it) unless `reads` is set
    std::shared_ptr<ValueReads> reads;  // where set (by the kernel), GetValue takes its answer here

    VarTypeObj* typeObj() const;

    HRESULT STDMETHODCALLTYPE GetClassFlags(IClassFlags** result) override { return getClassFlags(this, result); }
    HRESULT STDMETHODCALLTYPE SetConstantUnit(BSTR unit) override { return setConstantUnit(this, unit); }
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override { return setHelp(this, text); }
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR text) override { return setLabel(this, text); }
    HRESULT STDMETHODCALLTYPE SetEditActions(IItemRefList* actions) override { return setEditActions(this, actions); }
    HRESULT STDMETHODCALLTYPE GetType(IVarType** result) override { return getType(this, result); }
    HRESULT STDMETHODCALLTYPE SetType(IVarType* type) override { return setType(this, type); }
    HRESULT STDMETHODCALLTYPE SetValidity(VARIANT_BOOL valid) override { return setValidity(this, valid); }
    HRESULT STDMETHODCALLTYPE SetHandling(long* index, VARIANT_BOOL value) override {
        return setHandling(this, index, value);
    }
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override { return setItemRef(this, ref); }
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override { return getItem(this, result); }
    HRESULT STDMETHODCALLTYPE GetValue(VARIANT* result) override { return getValue(this, result); }

    // The operations above, recorded as calls on `self` (this object or its view).
    HRESULT getClassFlags(HostObject* self, IClassFlags** result);
    HRESULT setConstantUnit(HostObject* self, BSTR unit);
    HRESULT setHelp(HostObject* self, BSTR text);
    HRESULT setLabel(HostObject* self, BSTR text);
    HRESULT setEditActions(HostObject* self, IItemRefList* actions);
    HRESULT getType(HostObject* self, IVarType** result);
    HRESULT setType(HostObject* self, IVarType* type);
    HRESULT setValidity(HostObject* self, VARIANT_BOOL valid);
    HRESULT setHandling(HostObject* self, long* index, VARIANT_BOOL value);
    HRESULT setItemRef(HostObject* self, IItemRef** ref);
    HRESULT getItem(HostObject* self, IDispatch** result);
    HRESULT getValue(HostObject* self, VARIANT* result);

private:
    std::unique_ptr<VarViewObj> view_;
};

// The variable view of a variable: what the variable's item gives from IDDItem.GetVarAttrs. It is
// an object of its own, so that a trace shows whether a caller goes on with the view or with the
// attribute object the kernel's GetVariable gave; its operations act on that attribute object (the
// same texts, flags, type object, value reads, item and reference). Part of the attribute object:
// the two live as long as either has a reference.
class VarViewObj final : public HostDual<IVarAttrs> {
public:
    explicit VarViewObj(VarAttrsObj* variable) : variable_(variable) {}
    const char* className() const override { return "VarView"; }
    VarAttrsObj* variable() const { return variable_; }
    AttrsCore* attrsCore() override { return variable_; }

    HRESULT STDMETHODCALLTYPE GetClassFlags(IClassFlags** result) override {
        return variable_->getClassFlags(this, result);
    }
    HRESULT STDMETHODCALLTYPE SetConstantUnit(BSTR unit) override { return variable_->setConstantUnit(this, unit); }
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override { return variable_->setHelp(this, text); }
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR text) override { return variable_->setLabel(this, text); }
    HRESULT STDMETHODCALLTYPE SetEditActions(IItemRefList* actions) override {
        return variable_->setEditActions(this, actions);
    }
    HRESULT STDMETHODCALLTYPE GetType(IVarType** result) override { return variable_->getType(this, result); }
    HRESULT STDMETHODCALLTYPE SetType(IVarType* type) override { return variable_->setType(this, type); }
    HRESULT STDMETHODCALLTYPE SetValidity(VARIANT_BOOL valid) override { return variable_->setValidity(this, valid); }
    HRESULT STDMETHODCALLTYPE SetHandling(long* index, VARIANT_BOOL value) override {
        return variable_->setHandling(this, index, value);
    }
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override { return variable_->setItemRef(this, ref); }
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override { return variable_->getItem(this, result); }
    HRESULT STDMETHODCALLTYPE GetValue(VARIANT* result) override { return variable_->getValue(this, result); }

private:
    VarAttrsObj* variable_;
};

class EnumValueObj;
class BitEnumValueObj;

// A variable's type object: the one a VarAttrs holds from its creation ("VarType") or class
// FloatType.
class VarTypeObj final : public HostDual<IVarType> {
public:
    explicit VarTypeObj(const char* cls = "VarType") : cls_(cls) {}
    const char* className() const override { return cls_; }

    std::optional<long> typeCode;
    std::optional<short> size, arithmeticOption;
    std::map<long, Var> minValues, maxValues;  // by limit index
    std::optional<Var> scalingFactor;
    std::optional<Text> displayFormat, editFormat;
    std::optional<long> largestEnumValue, largestBitValue;
    std::vector<std::pair<long, Held<IEnumValue>>> enums;  // every AddEnum, in order
    std::vector<std::pair<long, Held<IBitEnumValue>>> bitEnums;
    Held<IArrayAttrs> indexedArray;
    Held<IIndexValueList> indexValues;

    // The enumerator last added under this value (what FindEnum returns); null if none.
    IEnumValue* findEnum(long value) const;
    EnumValueObj* enumAt(size_t i) const;
    BitEnumValueObj* bitEnumAt(size_t i) const;

    HRESULT STDMETHODCALLTYPE SetTypeCode(long* code) override;
    HRESULT STDMETHODCALLTYPE SetSize(short* size) override;
    HRESULT STDMETHODCALLTYPE SetArithmeticOption(short* value) override;
    HRESULT STDMETHODCALLTYPE SetMinValue(long* index, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetMaxValue(long* index, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetScalingFactor(VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE SetDisplayFormat(BSTR* format) override;
    HRESULT STDMETHODCALLTYPE SetEditFormat(BSTR* format) override;
    HRESULT STDMETHODCALLTYPE SetLargestEnumValue(long* value) override;
    HRESULT STDMETHODCALLTYPE SetLargestBitValue(long* value) override;
    HRESULT STDMETHODCALLTYPE FindEnum(long value, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE AddEnum(long value, IEnumValue** item) override;
    HRESULT STDMETHODCALLTYPE AddBitEnum(long value, IBitEnumValue** item) override;
    HRESULT STDMETHODCALLTYPE GetIndexedArray(IArrayAttrs** result) override;
    HRESULT STDMETHODCALLTYPE SetIndexedArray(IArrayAttrs** array) override;
    HRESULT STDMETHODCALLTYPE GetIndexValues(IIndexValueList** result) override;
    HRESULT STDMETHODCALLTYPE SetIndexValues(IIndexValueList** list) override;

private:
    const char* cls_;
};

class EnumValueObj final : public HostDual<IEnumValue> {
public:
    const char* className() const override { return "EnumValue"; }
    std::optional<long> value;
    Text description, help;
    HRESULT STDMETHODCALLTYPE SetValue(long value) override;
    HRESULT STDMETHODCALLTYPE GetDescription(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;
};

class StatusClassObj;

class BitEnumValueObj final : public HostDual<IBitEnumValue> {
public:
    const char* className() const override { return "BitEnumValue"; }
    std::optional<long> value;
    Text description, help;
    // Each "set" flag tells whether the operation was called at all (the values may be null).
    Held<IClassFlags> classFlags;
    bool classSet = false;
    Held<IStatusClass> statusClass;
    bool statusClassSet = false;
    Held<IItemRef> actions;
    bool actionsSet = false;

    StatusClassObj* statusClassObj() const;

    HRESULT STDMETHODCALLTYPE SetValue(long value) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetClass(IClassFlags* classFlags) override;
    HRESULT STDMETHODCALLTYPE GetStatusClass(IStatusClass** result) override;
    HRESULT STDMETHODCALLTYPE SetStatusClass(IStatusClass* status) override;
    HRESULT STDMETHODCALLTYPE SetActions(IItemRef* method) override;
};

class OutputClassListObj;

class StatusClassObj final : public HostDual<IStatusClass> {
public:
    const char* className() const override { return "StatusClass"; }
    Held<IOutputClassList> outputClasses;
    Flags flags;
    OutputClassListObj* outputClassesObj() const;
    HRESULT STDMETHODCALLTYPE GetOutputClasses(IOutputClassList** result) override;
    HRESULT STDMETHODCALLTYPE SetOutputClasses(IOutputClassList* list) override;
    HRESULT STDMETHODCALLTYPE SetFlag(long* index, VARIANT_BOOL value) override;
};

class OutputClassListObj final : public HostDual<IOutputClassList> {
public:
    const char* className() const override { return "OutputClassList"; }
    std::vector<Held<IOutputClass>> entries;
    HRESULT STDMETHODCALLTYPE Add(IOutputClass** entry) override;
};

class OutputClassObj final : public HostDual<IOutputClass> {
public:
    const char* className() const override { return "OutputClass"; }
    Flags flags;  // 0 OUTPUT_FLAG_MANUAL, 1 OUTPUT_FLAG_BAD
    std::optional<long> kind;
    HRESULT STDMETHODCALLTYPE SetFlag(long* index, VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE SetKind(long kind) override;
};

class IndexValueListObj final : public HostDual<IIndexValueList> {
public:
    const char* className() const override { return "IndexValueList"; }
    std::vector<Var> values;  // as added (by-reference values dereferenced)
    HRESULT STDMETHODCALLTYPE Add(VARIANT* value) override;
};

}  // namespace hosttest
