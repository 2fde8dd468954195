// The keyed collection the component hands out: what a host reads from it, and what it keeps of
// items added by reference.

#include <gtest/gtest.h>

#include <string>

#include "tests/recording_host/host.h"

using namespace hosttest;

namespace {

VARIANT i4(long x) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = x;
    return v;
}

VARIANT text(const wchar_t* s) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(s);
    return v;
}

VARIANT omitted() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

struct KeyedCollectionTest : testing::Test {
    HostSetup host = HostSetup::create();
    Held<IKeyedCollection> c;
    void SetUp() override {
        ASSERT_EQ(host.status, S_OK);
        ASSERT_EQ(host.dataModel->GetCompilerAttrs(c.out()), S_OK);
        ASSERT_TRUE(c.get());
    }
    HRESULT add(VARIANT item, const wchar_t* key, VARIANT before = omitted(), VARIANT after = omitted()) {
        VARIANT k = key ? text(key) : omitted();
        HRESULT hr = c->Add(&item, &k, &before, &after);
        VariantClear(&k);
        VariantClear(&before);
        VariantClear(&after);
        if (!(item.vt & VT_BYREF)) VariantClear(&item);
        return hr;
    }
    long count() {
        long n = -1;
        EXPECT_EQ(c->get_Count(&n), S_OK);
        return n;
    }
    long itemI4(VARIANT index) {
        VARIANT v;
        VariantInit(&v);
        HRESULT hr = c->Item(&index, &v);
        VariantClear(&index);
        if (FAILED(hr)) return -1000;
        long x = v.vt == VT_I4 ? v.lVal : (v.vt == (VT_BYREF | VT_I4) ? *v.plVal : -2000);
        VariantClear(&v);
        return x;
    }
};

TEST_F(KeyedCollectionTest, FindsItemsByKeyAndPositionCountsAndRemoves) {
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(add(i4(10), L"ten"), S_OK);
    EXPECT_EQ(add(i4(20), L"twenty"), S_OK);
    EXPECT_EQ(add(i4(5), L"five", text(L"ten")), S_OK);  // before "ten"
    EXPECT_EQ(add(i4(99), nullptr), S_OK);               // no key
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(itemI4(i4(1)), 5);
    EXPECT_EQ(itemI4(i4(2)), 10);
    EXPECT_EQ(itemI4(text(L"TWENTY")), 20) << "keys compare without case";
    EXPECT_EQ(itemI4(i4(4)), 99);
    EXPECT_EQ(add(i4(1), L"Ten"), E_INVALIDARG) << "a key is used once";

    VARIANT v;
    VariantInit(&v);
    VARIANT bad = i4(5);
    EXPECT_EQ(c->Item(&bad, &v), DISP_E_BADINDEX);
    bad = i4(0);
    EXPECT_EQ(c->Item(&bad, &v), DISP_E_BADINDEX);
    VARIANT unknown = text(L"nine");
    EXPECT_TRUE(FAILED(c->Item(&unknown, &v)));
    VariantClear(&unknown);

    VARIANT ten = text(L"ten");
    EXPECT_EQ(c->Remove(&ten), S_OK);
    VariantClear(&ten);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(itemI4(i4(2)), 20);
}

TEST_F(KeyedCollectionTest, KeepsItsOwnCopyOfWhatAByReferenceItemPointsAt) {
    long local = 7;
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_I4;
    byRef.plVal = &local;
    ASSERT_EQ(add(byRef, L"n"), S_OK);
    local = 8;
    VARIANT key = text(L"n");
    VARIANT v;
    VariantInit(&v);
    ASSERT_EQ(c->Item(&key, &v), S_OK);
    VariantClear(&key);
    EXPECT_EQ(v.vt, VT_BYREF | VT_I4);
    EXPECT_NE(v.plVal, &local);
    EXPECT_EQ(*v.plVal, 7);

    // An object referred to is shared, not copied.
    Held<MethodStringObj> s = makeMethodString();
    IDispatch* slot = nullptr;
    s->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&slot));
    VARIANT objRef;
    VariantInit(&objRef);
    objRef.vt = VT_BYREF | VT_DISPATCH;
    objRef.ppdispVal = &slot;
    ASSERT_EQ(add(objRef, L"s"), S_OK);
    slot->Release();
    slot = nullptr;
    key = text(L"s");
    VARIANT o;
    VariantInit(&o);
    ASSERT_EQ(c->Item(&key, &o), S_OK);
    VariantClear(&key);
    ASSERT_EQ(o.vt, VT_BYREF | VT_DISPATCH);
    EXPECT_EQ(hostCast<MethodStringObj>(*o.ppdispVal), s.get());
}

TEST_F(KeyedCollectionTest, EnumeratesInOrderThroughIDispatch) {
    ASSERT_EQ(add(i4(1), L"a"), S_OK);
    ASSERT_EQ(add(i4(2), L"b"), S_OK);
    ASSERT_EQ(add(i4(3), L"c"), S_OK);
    IDispatch* disp = nullptr;
    ASSERT_EQ(c->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp)), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(disp->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, &result,
                           nullptr, nullptr),
              S_OK);
    disp->Release();
    ASSERT_TRUE(result.vt == VT_UNKNOWN || result.vt == VT_DISPATCH);
    IEnumVARIANT* e = nullptr;
    ASSERT_EQ(result.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    VariantClear(&result);
    std::vector<long> seen;
    VARIANT v;
    ULONG fetched = 0;
    while (e->Next(1, &v, &fetched) == S_OK && fetched == 1) {
        seen.push_back(v.lVal);
        VariantClear(&v);
    }
    e->Release();
    EXPECT_EQ(seen, (std::vector<long>{1, 2, 3}));
}

}  // namespace
