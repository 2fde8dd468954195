// The keyed collection the component hands out: what a host reads from it, and what it keeps of
// items added by reference.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;

namespace {

// Callers pass these VARIANTs by value into add and itemI4, which clear them.
VARIANT i4(long x) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = x;
    return v;
}

// The BSTR belongs to whoever receives the VARIANT, and that receiver must VariantClear it.
VARIANT text(const wchar_t* s) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(s);
    return v;
}

// VT_ERROR with DISP_E_PARAMNOTFOUND is how Automation marks an optional argument as not supplied;
// it stands for a missing key, before or after.
VARIANT omitted() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

// A new collection from the data model (as the compiler attributes), let go of before the count of
// what is still held.
struct KeyedCollectionTest : HostSetupTest {
    Held<IKeyedCollection> c;
    void prepare() override {
        ASSERT_EQ(host.dataModel->GetCompilerAttrs(c.out()), S_OK);
        ASSERT_TRUE(c.get());
    }
    void release() override { c = nullptr; }
    // add takes over its VARIANT arguments and clears them after the call.
    HRESULT add(VARIANT item, const wchar_t* key, VARIANT before = omitted(), VARIANT after = omitted()) {
        VARIANT k = key ? text(key) : omitted();
        HRESULT hr = c->Add(&item, &k, &before, &after);
        VariantClear(&k);
        VariantClear(&before);
        VariantClear(&after);
        // A by-reference item points at the caller's storage, which stays the caller's, so it is
        // left alone.
        if (!(item.vt & VT_BYREF)) VariantClear(&item);
        return hr;
    }
    long count() {
        // If get_Count fails without writing, -1 comes back and the failed EXPECT shows why.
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
        // The sentinels let a test's expected value tell the failures apart: -1000 means Item
        // failed, and -2000 means the item was neither I4 nor by-reference I4.
        long x = v.vt == VT_I4 ? v.lVal : (v.vt == (VT_BYREF | VT_I4) ? *v.plVal : -2000);
        VariantClear(&v);
        return x;
    }
};

// Positions are 1-based, and the expected order is 5, 10, 20, 99; after "ten" is removed it is 5,
// 20, 99, so position 2 holds 20.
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
    // "Ten" differs from "ten" only in case, so it collides with the existing key.
    EXPECT_EQ(add(i4(1), L"Ten"), E_INVALIDARG) << "a key is used once";

    VARIANT v;
    VariantInit(&v);
    VARIANT bad = i4(5);
    EXPECT_EQ(c->Item(&bad, &v), DISP_E_BADINDEX);
    bad = i4(0);
    // Valid positions run from 1 to 4 here, so both 5 and 0 are out of range.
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

// The pointed-at long is copied into the collection's own storage: the stored item keeps VT_BYREF,
// but it still reads 7 after local becomes 8.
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
    // The test lets go of its own reference from the slot after Add, so only the collection and
    // the Held keep the object.
    slot->Release();
    slot = nullptr;
    key = text(L"s");
    VARIANT o;
    VariantInit(&o);
    ASSERT_EQ(c->Item(&key, &o), S_OK);
    VariantClear(&key);
    ASSERT_EQ(o.vt, VT_BYREF | VT_DISPATCH);
    // hostCast compares host objects, which shows that the very same object came back and not a
    // copy.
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
    // Both flags are passed, as Automation clients do when asking for the enumerator.
    ASSERT_EQ(disp->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, &result,
                           nullptr, nullptr),
              S_OK);
    disp->Release();
    // punkVal and pdispVal share storage in the union, so punkVal serves either type.
    ASSERT_TRUE(result.vt == VT_UNKNOWN || result.vt == VT_DISPATCH);
    IEnumVARIANT* e = nullptr;
    ASSERT_EQ(result.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    VariantClear(&result);
    std::vector<long> seen;
    VARIANT v;
    ULONG fetched = 0;
    // The loop stops at S_FALSE, which marks the end, or at a fetch of zero.
    while (e->Next(1, &v, &fetched) == S_OK && fetched == 1) {
        seen.push_back(v.lVal);
        VariantClear(&v);
    }
    e->Release();
    EXPECT_EQ(seen, (std::vector<long>{1, 2, 3}));
}

// An enumerator over the items 1, 2, 3, moved forward by `start` items with Next(1).
struct EnumeratorTest : KeyedCollectionTest {
    Held<IEnumVARIANT> e;
    void prepare() override {
        KeyedCollectionTest::prepare();
        // The items have no keys and are reached only by position.
        for (long x : {1, 2, 3}) ASSERT_EQ(add(i4(x), nullptr), S_OK);
        Held<IUnknown> unknown;
        ASSERT_EQ(c->_NewEnum(unknown.out()), S_OK);
        e = unknown.as<IEnumVARIANT>();
        ASSERT_TRUE(e.get());
    }
    // Each step asserts a fetch, so start must be at most 3.
    void moveBy(ULONG start) {
        for (ULONG i = 0; i < start; ++i) {
            VARIANT v;
            ULONG n = 0;
            ASSERT_EQ(e->Next(1, &v, &n), S_OK);
            VariantClear(&v);
        }
    }
    // What the next Next(1) gives: the item, or 0 at the end.
    long following() {
        VARIANT v;
        VariantInit(&v);
        ULONG n = 0;
        e->Next(1, &v, &n);
        // The items start at 1, so 0 can only mean the end.
        long x = n == 1 && v.vt == VT_I4 ? v.lVal : 0;
        VariantClear(&v);
        return x;
    }
};

// Skip returns S_OK only when every skipped item existed. For example, starting after item 2 and
// skipping 2 leaves only item 3, so it returns S_FALSE and the enumerator sits at the end;
// 0xFFFFFFFF checks that a huge count still ends cleanly.
TEST_F(EnumeratorTest, SkipSucceedsWhenAsManyItemsAsAskedWereLeft) {
    struct {
        ULONG start, skip;
        HRESULT hr;
        long following;  // 0: at the end
    } cases[] = {
        {0, 0, S_OK, 1},    {0, 2, S_OK, 3},    {0, 3, S_OK, 0},  // the last item skipped: all were there
        {2, 1, S_OK, 0},    {3, 0, S_OK, 0},    {0, 4, S_FALSE, 0},
        {2, 2, S_FALSE, 0}, {3, 1, S_FALSE, 0}, {1, 0xFFFFFFFF, S_FALSE, 0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE("start " + std::to_string(t.start) + ", skip " + std::to_string(t.skip));
        // Reset makes each case start from the first item, independent of the case before it.
        ASSERT_EQ(e->Reset(), S_OK);
        moveBy(t.start);
        EXPECT_EQ(e->Skip(t.skip), t.hr);
        EXPECT_EQ(following(), t.following);
    }
}

// Asking for more than one item with a null fetched-count pointer is refused with E_POINTER, while
// asking for one item is allowed. For example, from start 1, Next(3) gives 2 and 3 and returns
// S_FALSE.
TEST_F(EnumeratorTest, NextWithoutACountFetchesOneItemAtMost) {
    constexpr short kUntouched = 777;
    struct {
        ULONG start, asked;
        bool counted;  // a fetched-count pointer is given
        HRESULT hr;
        std::vector<long> items;  // what Next wrote, in order
        long following;
    } cases[] = {
        {0, 2, false, E_POINTER, {}, 1},  // refused: nothing written, nothing consumed
        {0, 3, false, E_POINTER, {}, 1},
        {0, 1, false, S_OK, {1}, 2},
        {3, 1, false, S_FALSE, {}, 0},
        {0, 2, true, S_OK, {1, 2}, 3},
        {1, 3, true, S_FALSE, {2, 3}, 0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE("start " + std::to_string(t.start) + ", Next(" + std::to_string(t.asked) + ")" +
                     (t.counted ? "" : " without a count"));
        ASSERT_EQ(e->Reset(), S_OK);
        moveBy(t.start);
        VARIANT out[3];
        // The VT_I2 777 sentinel shows any slot that Next wrote past the items it returned; VT_I2
        // owns nothing, so unwritten slots need no clearing.
        for (VARIANT& v : out) v.vt = VT_I2, v.iVal = kUntouched;
        // Starting at 99 makes a Next that never writes the count fail the size check.
        ULONG fetched = 99;
        EXPECT_EQ(e->Next(t.asked, out, t.counted ? &fetched : nullptr), t.hr);
        if (t.counted) {
            EXPECT_EQ(fetched, t.items.size());
        }
        for (size_t i = 0; i < 3; ++i) {
            if (i < t.items.size()) {
                EXPECT_EQ(out[i].vt, VT_I4);
                EXPECT_EQ(out[i].lVal, t.items[i]);
                VariantClear(&out[i]);
            } else {
                EXPECT_TRUE(out[i].vt == VT_I2 && out[i].iVal == kUntouched) << "item " << i << " written";
            }
        }
        EXPECT_EQ(following(), t.following);
    }
}

}  // namespace
