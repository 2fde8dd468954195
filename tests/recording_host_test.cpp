// The recording test host's own logic: value formats, object numbering, fault injection, reference
// accounting, enumeration, the kernel's resolution and the scripted method context. Here the test
// plays the component: it creates host objects through COM and calls them as the component would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;
using testing::ElementsAre;

namespace {

// Creates a host object through COM, as the component does; the reference is the caller's.
template <class I>
I* createRaw(const CLSID& clsid, HRESULT* hr = nullptr) {
    // p starts null, so a creation that fails without writing it still yields null; the status
    // comes out only through hr, which is how callers tell a failed creation from a success that
    // gave null.
    I* p = nullptr;
    HRESULT h = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(I), reinterpret_cast<void**>(&p));
    if (hr) *hr = h;
    return p;
}

// Hands the creation's reference to a Held through adopt, so the Held and not the caller owns it;
// nothing here checks for null, and callers that must see a failure use createRaw with hr instead.
template <class I>
Held<I> create(const CLSID& clsid) {
    return Held<I>::adopt(createRaw<I>(clsid));
}

// Builds a VT_BYREF variant whose byref points at the caller's storage; the pointee must outlive
// every use of the returned Var, which is why the tests pass addresses of locals that stay in
// scope.
Var byRef(VARTYPE vt, void* p) {
    Var v;
    v.get()->vt = VT_BYREF | vt;
    v.get()->byref = p;
    return v;
}

// Base for every test here: it checks the shared trace starts with nothing held by the component,
// and puts back the trace settings a test may change.
class HostTest : public RecordingHostTest {
protected:
    void SetUp() override {
        RecordingHostTest::SetUp();
        // The base fixture must leave no component reference outstanding, and accountReport
        // explains any that are left; live_ is a baseline rather than zero because derived
        // fixtures such as KernelTest build host objects as members before SetUp runs.
        ASSERT_EQ(outstanding(), 0) << accountReport();
        live_ = liveObjects();
    }
    void TearDown() override {
        // The sink and text mode are restored before the base TearDown, so a test that redirected
        // or silenced the trace cannot change what the next test sees.
        trace().setSink({});
        trace().setText(true);
        RecordingHostTest::TearDown();
    }
    // Live host objects at the start of the test; tests compare liveObjects() against it to show
    // that everything they made was freed.
    long live_ = 0;
};

// ---- value formats ----

TEST_F(HostTest, StringsAreQuotedWithEscapesAndUtf8) {
    // One input string and the exact quoted UTF-8 text quote must produce for it.
    struct Case {
        std::wstring in;
        std::string out;
    };
    const Case cases[] = {
        {L"plain", R"("plain")"},
        {L"a\"b\\c", R"("a\"b\\c")"},
        {L"\r\n\t", R"("\r\n\t")"},
        {L"\x01\x1F\x7F\x85", R"("\u0001\u001F\u007F\u0085")"},
        {std::wstring(L"a\0b", 3), R"("a\u0000b")"},
        {L"°C µ é ß", "\"\xC2\xB0" "C \xC2\xB5 \xC3\xA9 \xC3\x9F\""},
        {L"\xD83D\xDE00", "\"\xF0\x9F\x98\x80\""},
        {L"\xD800x\xDC00", R"("\uD800x\uDC00")"},
        {L"", R"("")"},
    };
    // Streaming c.out names the failing case, since the loop itself gives no index.
    for (const Case& c : cases) EXPECT_EQ(quote(c.in), c.out) << c.out;
    // A null BSTR prints as the bare word null, which differs from the empty string's "" above.
    EXPECT_EQ(quoteBstr(nullptr), "null");
}

// Only VARIANT_TRUE and VARIANT_FALSE get words; any other VARIANT_BOOL, such as 1, shows its raw
// value so a nonstandard true can be seen in the trace.
TEST_F(HostTest, BooleansAndNumbers) {
    EXPECT_EQ(boolText(VARIANT_TRUE), "true");
    EXPECT_EQ(boolText(VARIANT_FALSE), "false");
    EXPECT_EQ(boolText(1), "bool(1)");
    // Doubles print as the shortest text that reads back to the same value: 0.1 + 0.2 needs all 17
    // digits, integral values drop any fraction, and negative zero keeps its sign.
    EXPECT_EQ(number(0.01), "0.01");
    EXPECT_EQ(number(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(number(1.0), "1");
    EXPECT_EQ(number(-0.0), "-0");
    EXPECT_EQ(number(22.9), "22.9");
    EXPECT_EQ(number(0.1f), "0.1");  // a float is as short as a float reads back, not as a double
    // 16777215 is 2^24 − 1, which a float holds exactly, so the float path prints it whole and not
    // in exponent form.
    EXPECT_EQ(number(16777215.0f), "16777215");
}

// Each variant prints as its VT name and then its value; by-reference variants follow the pointer
// and show the same value the direct form would.
TEST_F(HostTest, VariantsShowTypeAndValue) {
    long l = 5;
    float f = 1.5f;
    // SafeArrayCreateVector zeroes the three elements, and only the middle one is set, so the
    // printed [0, 7, 0] shows that elements appear in index order.
    SAFEARRAY* ids = SafeArrayCreateVector(VT_I4, 0, 3);
    long* data = nullptr;
    SafeArrayAccessData(ids, reinterpret_cast<void**>(&data));
    data[1] = 7;
    SafeArrayUnaccessData(ids);
    Held<IItemRef> ref = makeItemRef(L"x", KIND_VARIABLE).as<IItemRef>();
    // disp is borrowed from ref without AddRef; it stays valid only as long as ref holds the
    // object.
    IDispatch* disp = ref.as<IDispatch>().get();

    Var err;
    err.get()->vt = VT_ERROR;
    err.get()->scode = DISP_E_PARAMNOTFOUND;
    Var boolean;
    boolean.get()->vt = VT_BOOL;
    boolean.get()->boolVal = VARIANT_TRUE;
    Var dispatch;
    dispatch.get()->vt = VT_DISPATCH;
    dispatch.get()->pdispVal = disp;
    // Gives the VT_DISPATCH variant a reference of its own, because a variant that holds pdispVal
    // owns it, while ref keeps its own reference.
    disp->AddRef();

    EXPECT_EQ(Var::i2(1).str(), "VT_I2 1");
    EXPECT_EQ(Var::i4(16777215).str(), "VT_I4 16777215");
    EXPECT_EQ(Var::r8(0.01).str(), "VT_R8 0.01");
    EXPECT_EQ(Var::r4(2.5f).str(), "VT_R4 2.5");
    EXPECT_EQ(Var::bstr(L"x").str(), R"(VT_BSTR "x")");
    EXPECT_EQ(Var().str(), "VT_EMPTY");
    // VT_ERROR prints its scode in hex; this value is the DISP_E_PARAMNOTFOUND set above.
    EXPECT_EQ(err.str(), "VT_ERROR 0x80020004");
    EXPECT_EQ(boolean.str(), "VT_BOOL true");
    EXPECT_EQ(byRef(VT_I4, &l).str(), "VT_BYREF|VT_I4 5");
    EXPECT_EQ(byRef(VT_R4, &f).str(), "VT_BYREF|VT_R4 1.5");
    // A by-reference array points at the SAFEARRAY pointer, hence &ids, and its elements are
    // listed.
    EXPECT_EQ(byRef(VT_ARRAY | VT_I4, &ids).str(), "VT_BYREF|VT_ARRAY|VT_I4 [0, 7, 0]");
    // A null byref prints nullptr instead of being dereferenced.
    EXPECT_EQ(byRef(VT_I4, nullptr).str(), "VT_BYREF|VT_I4 nullptr");
    // The object is numbered when it first appears in printed text; nothing was printed before, so
    // it is #1.
    EXPECT_EQ(dispatch.str(), "VT_DISPATCH #1");
    EXPECT_EQ(byRef(VT_DISPATCH, &disp).str(), "VT_BYREF|VT_DISPATCH #1");  // same object, same number
    SafeArrayDestroy(ids);
}

// A DECIMAL covers the whole variant, its type field included; it prints as a plain number,
// whatever the locale.
TEST_F(HostTest, DecimalsShowTheirWholeValue) {
    // Builds a DECIMAL from its 96-bit magnitude (Hi32 above Lo64), the count of digits after the
    // point, and the sign.
    auto decimal = [](ULONG hi, ULONGLONG lo, BYTE scale, bool negative) {
        DECIMAL d{};
        d.Hi32 = hi;
        d.Lo64 = lo;
        d.scale = scale;
        d.sign = negative ? DECIMAL_NEG : 0;
        return d;
    };
    struct Case {
        DECIMAL value;
        const char* text;
    };
    // Worked values: 12345 with scale 3 and the sign set is -12.345; Hi32 = 1 with Lo64 = 0 is
    // 2^64; all 96 bits set with the sign is -(2^96 − 1), the largest magnitude a DECIMAL holds.
    const Case cases[] = {
        {decimal(0, 250, 0, false), "250"},
        {decimal(0, 12345, 3, true), "-12.345"},
        {decimal(0, 5, 1, false), "0.5"},
        {decimal(0, 1, 28, false), "0.0000000000000000000000000001"},
        {decimal(0, 0, 0, false), "0"},
        {decimal(1, 0, 0, false), "18446744073709551616"},
        {decimal(0xFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0, true), "-79228162514264337593543950335"},
    };
    for (const Case& c : cases) {
        Var v;
        // decVal is written first because its reserved word overlays vt; setting vt afterwards is
        // what leaves the variant typed VT_DECIMAL, while the other order would reset vt to zero.
        v.get()->decVal = c.value;
        v.get()->vt = VT_DECIMAL;
        EXPECT_EQ(v.str(), std::string("VT_DECIMAL ") + c.text);
        // byRef needs a writable address and c is const, so a copy is made.
        DECIMAL copy = c.value;
        EXPECT_EQ(byRef(VT_DECIMAL, &copy).str(), std::string("VT_BYREF|VT_DECIMAL ") + c.text);
    }
}

// ---- lines, numbering, stored values ----

TEST_F(HostTest, LinesNumberObjectsByFirstAppearance) {
    // Every call on a host object adds one line, and an object takes the next number the first
    // time a line mentions it, whether as a creation, an argument or a result.
    Held<IVarAttrs> attrs = create<IVarAttrs>(CLSID_VarAttrs);
    Held<IItemRef> ref = create<IItemRef>(CLSID_ItemRef);
    Bstr name(L"units_code");
    long kind = KIND_VARIABLE;
    // Init takes the name and kind by pointer; KIND_VARIABLE prints as 0 in the line that follows.
    ASSERT_EQ(ref->Init(name.ref(), &kind), S_OK);
    // inout passes the address of the held pointer, so the callee could put another object in its
    // place.
    ASSERT_EQ(attrs->SetItemRef(ref.inout()), S_OK);
    Held<IVarType> type;
    // The type object is new at this point, so the GetType line gives it the next number, #3.
    ASSERT_EQ(attrs->GetType(type.out()), S_OK);
    long code = 4;
    type->SetTypeCode(&code);
    Var one = Var::i2(1);
    type->SetScalingFactor(one.get());
    long read = 1;
    attrs->SetHandling(&read, VARIANT_TRUE);
    // A null label prints as null and stores nothing, which the has_value check below confirms.
    attrs->SetLabel(nullptr);
    Held<IDispatch> item;
    attrs->GetItem(item.out());
    Held<IDispatch> view;
    item.as<IDDItem>()->GetVarAttrs(view.out());

    // The item from GetItem (#4) and the view it gives (#5) are separate objects, so each takes
    // its own number.
    EXPECT_THAT(trace().lines(), ElementsAre("new VarAttrs -> #1", "new ItemRef -> #2",
                                             R"(#2 IItemRef.Init("units_code", 0))", "#1 IVarAttrs.SetItemRef(#2)",
                                             "#1 IVarAttrs.GetType() -> #3", "#3 IVarType.SetTypeCode(4)",
                                             "#3 IVarType.SetScalingFactor(VT_I2 1)",
                                             "#1 IVarAttrs.SetHandling(1, true)", "#1 IVarAttrs.SetLabel(null)",
                                             "#1 IVarAttrs.GetItem() -> #4", "#4 IDDItem.GetVarAttrs() -> #5"));
    // Creations count as calls: 2 creations and 9 method calls make 11.
    EXPECT_EQ(trace().calls(), 11);
    // text() joins the lines with newlines: "new VarAttrs -> #1" is 18 characters, the newline is
    // the 19th, and "new I" brings the total to 24.
    EXPECT_EQ(trace().text().substr(0, 24), "new VarAttrs -> #1\nnew I");

    // What was set is held by the objects.
    auto* v = attrs.host<VarAttrsObj>();
    // host<> gives the implementation behind the interface; the assertion comes before any member
    // is read.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ref().name, L"units_code");
    EXPECT_EQ(v->ref().kind, KIND_VARIABLE);
    EXPECT_EQ(v->typeObj()->typeCode, 4);
    EXPECT_EQ(v->typeObj()->scalingFactor->str(), "VT_I2 1");
    // at() also checks that read code 1 is present, since it throws when the key is missing.
    EXPECT_EQ(v->handling.at(1), VARIANT_TRUE);
    EXPECT_FALSE(v->label.has_value());

    // Numbering starts again after clear().
    trace().clear();
    // After clear(), attrs is the first object written, so it is #1 by that fact and not because
    // of its earlier number.
    attrs->SetHelp(nullptr);
    EXPECT_THAT(trace().lines(), ElementsAre("#1 IVarAttrs.SetHelp(null)"));
}

TEST_F(HostTest, LinesGoToASinkOrAreNotMadeAtAll) {
    std::vector<std::string> sent;
    // With a sink set, each line goes to the sink as it is made and is not kept, so lines() stays
    // empty.
    trace().setSink([&](const std::string& line) { sent.push_back(line); });
    Held<IVarAttrs> attrs = create<IVarAttrs>(CLSID_VarAttrs);
    Bstr x(L"x");
    attrs->SetHelp(x.get());
    EXPECT_THAT(sent, ElementsAre("new VarAttrs -> #1", R"(#1 IVarAttrs.SetHelp("x"))"));
    EXPECT_TRUE(trace().lines().empty());

    // Without text the calls and creations still count and an injected failure still happens.
    trace().setSink({});
    // With text off, no lines are made even for a sink, yet calls, creations and injected failures
    // keep working.
    trace().setText(false);
    trace().clear();
    // Counting starts at clear(): the ItemRef creation is call 1, so Init is call 2 and fails.
    trace().failAt(2, E_FAIL);
    Held<IItemRef> ref = create<IItemRef>(CLSID_ItemRef);
    Bstr name(L"a");
    long kind = KIND_VARIABLE;
    EXPECT_EQ(ref->Init(name.ref(), &kind), E_FAIL);
    // SetItemRef is still counted and succeeds, which makes three calls in total.
    EXPECT_EQ(attrs->SetItemRef(ref.inout()), S_OK);
    EXPECT_EQ(trace().calls(), 3);
    // Only the ItemRef was created after clear(); attrs came before it.
    EXPECT_EQ(trace().creations(), 1);
    EXPECT_TRUE(trace().lines().empty());
    // The sink was removed before text was turned off, so it still holds only its first two lines.
    EXPECT_EQ(sent.size(), 2u);
    // The failed Init did not reach the object, so its count of Init calls stays 0.
    EXPECT_EQ(ref.host<ItemRefObj>()->inits, 0);

    // Numbering starts with the first object written once text is back.
    trace().setText(true);
    // attrs was #1 in the sink's lines, but numbering begins again with the first object written
    // once text is back, and it happens to be #1 again.
    attrs->SetHelp(x.get());
    EXPECT_THAT(trace().lines(), ElementsAre(R"(#1 IVarAttrs.SetHelp("x"))"));
}

// The second argument to Add picks the position: 1 inserts at the front and 0 appends.
TEST_F(HostTest, ListsInsertFirstOrAppend) {
    Held<IDataItemList> list = create<IDataItemList>(CLSID_DataItemList);
    Held<IDataItem> a = create<IDataItem>(CLSID_DataItem), b = create<IDataItem>(CLSID_DataItem),
                    c = create<IDataItem>(CLSID_DataItem);
    long first = 1, atEnd = 0, zero = 0;
    list->Add(a.inout(), &first, &zero);
    list->Add(b.inout(), &first, &zero);
    list->Add(c.inout(), &atEnd, &zero);
    auto* l = list.host<DataItemListObj>();
    ASSERT_EQ(l->entries.size(), 3u);
    // b was inserted before a, and c was appended after both.
    EXPECT_EQ(l->entries[0].get(), b.get());
    EXPECT_EQ(l->entries[1].get(), a.get());
    EXPECT_EQ(l->entries[2].get(), c.get());
    EXPECT_EQ(trace().lines()[4], "#1 IDataItemList.Add(#2, 1, 0)");
}

// ---- fault injection ----

TEST_F(HostTest, TheChosenCallFailsOnceAndChangesNothing) {
    // The creation is call 1, so the first SetHelp is call 2 and fails; later calls run normally.
    trace().failAt(2, E_FAIL);
    Held<IVarAttrs> attrs = create<IVarAttrs>(CLSID_VarAttrs);
    Bstr x(L"x"), y(L"y");
    EXPECT_EQ(attrs->SetHelp(x.get()), E_FAIL);
    // The failing call does not reach the object, so help stays unset.
    EXPECT_FALSE(attrs.host<VarAttrsObj>()->help.has_value());
    EXPECT_EQ(attrs->SetHelp(y.get()), S_OK);
    // A failed call's line ends with "failed" and the status in hex, here E_FAIL.
    EXPECT_THAT(trace().lines(), ElementsAre("new VarAttrs -> #1", R"(#1 IVarAttrs.SetHelp("x") failed 0x80004005)",
                                             R"(#1 IVarAttrs.SetHelp("y"))"));

    // A failed call's result is cleared.
    trace().failAt(1, E_ACCESSDENIED);
    // type starts non-null, so the check below shows that the host really wrote null into the
    // result.
    IVarType* type = reinterpret_cast<IVarType*>(attrs.get());
    EXPECT_EQ(attrs->GetType(&type), E_ACCESSDENIED);
    EXPECT_EQ(type, nullptr);

    // QueryInterface, AddRef and Release are no host calls.
    int calls = trace().calls();
    // as<> queries the interface and releases it; neither step moves the call count.
    attrs.as<IDispatch>();
    EXPECT_EQ(trace().calls(), calls);
}

TEST_F(HostTest, AFailedCreationReturnsTheStatusAndMakesNoObject) {
    // The creation itself is call 1, so it fails with E_OUTOFMEMORY.
    trace().failAt(1, E_OUTOFMEMORY);
    HRESULT hr = S_OK;
    IItemRef* ref = createRaw<IItemRef>(CLSID_ItemRef, &hr);
    EXPECT_EQ(hr, E_OUTOFMEMORY);
    EXPECT_EQ(ref, nullptr);
    // The failed creation left no object alive.
    EXPECT_EQ(liveObjects(), live_);
    ref = createRaw<IItemRef>(CLSID_ItemRef, &hr);
    EXPECT_EQ(hr, S_OK);
    // The failed creation took no number, so the next creation is #1.
    EXPECT_THAT(trace().lines(), ElementsAre("new ItemRef failed 0x8007000E", "new ItemRef -> #1"));
    // ref is a raw pointer and not a Held, so its reference is released by hand.
    ref->Release();
}

// Each kind of object result answers success with null when its turn comes, once: a call's result,
// a creation, a QueryInterface of the component's, an enumeration and its elements. The calls are
// counted as before; the host's own queries are no object results.
TEST_F(HostTest, TheChosenObjectResultAnswersSuccessWithNullOnce) {
    // Each query, result and creation that hands out an object counts as one object result;
    // nullAt(n) picks the nth from that point on.
    Held<ComponentModelObj> model = makeComponentModel();
    IComponentModel* m = model.get();
    IDDItemList* items = nullptr;
    // The first GetItems result is object result 1; the second is made null.
    trace().nullAt(2);
    EXPECT_EQ(m->GetItems(&items), S_OK);
    ASSERT_NE(items, nullptr);
    items->Release();
    EXPECT_EQ(m->GetItems(&items), S_OK);
    EXPECT_EQ(items, nullptr);
    // nulled() gives the line of the result that was made null.
    EXPECT_EQ(trace().nulled(), "#1 IComponentModel.GetItems() -> null");

    trace().nullAt(2);  // the class factory that COM fetches, then the object it creates
    long live = liveObjects();
    HRESULT hr = E_FAIL;
    // COM reports success with no object, and the live count shows that nothing was built and left
    // behind.
    EXPECT_EQ(createRaw<IItemRef>(CLSID_ItemRef, &hr), nullptr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(liveObjects(), live);

    // The next object result is the test's own QueryInterface on the model, which plays the
    // component's part here.
    trace().nullAt(1);
    IDispatch* d = nullptr;
    EXPECT_EQ(m->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d)), S_OK);
    EXPECT_EQ(d, nullptr);
    int counted = trace().objectResults();
    // Held's as<> does not move the object-result count, so this query is neither made null nor
    // counted.
    EXPECT_TRUE(model.as<IDispatch>());
    EXPECT_EQ(trace().objectResults(), counted);

    Held<IArrayElementList> list = create<IArrayElementList>(CLSID_ArrayElementList);
    Held<IArrayElement> element = create<IArrayElement>(CLSID_ArrayElement);
    long atEnd = 0, zero = 0;
    list->Add(element.inout(), &atEnd, &zero);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    Var enumerator;
    trace().nullAt(1);
    // With nullAt(1), the enumerator itself is the object result made null, so the result is a
    // VT_UNKNOWN holding null.
    EXPECT_EQ(list->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_METHOD, &none, enumerator.get(), nullptr, nullptr),
              S_OK);
    EXPECT_EQ(enumerator.str(), "VT_UNKNOWN null");
    trace().nullAt(2);  // the enumerator, then the component's query for IEnumVARIANT
    EXPECT_EQ(list->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_METHOD, &none, enumerator.get(), nullptr, nullptr),
              S_OK);
    // e starts non-null so the check below shows the nulled query wrote null.
    IEnumVARIANT* e = reinterpret_cast<IEnumVARIANT*>(&none);
    EXPECT_EQ(enumerator->punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    EXPECT_EQ(e, nullptr);
    // The second query is not made null, so e is a live enumerator from here on.
    ASSERT_EQ(enumerator->punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    Var first;
    ULONG fetched = 0;
    trace().nullAt(1);
    // With nullAt(1) the first element is made null, yet Next still reports one element fetched.
    EXPECT_EQ(e->Next(1, first.get(), &fetched), S_OK);
    e->Release();
    EXPECT_EQ(fetched, 1u);
    EXPECT_EQ(first.str(), "VT_DISPATCH null");
    // 14 object results: 2 GetItems, 2 for each of the three CoCreateInstance calls (factory and
    // object), 2 enumerators, 2 queries for IEnumVARIANT, and 1 element.
    EXPECT_EQ(trace().objectResults(), 14);

    EXPECT_THAT(trace().lines(),
                ElementsAre("#1 IComponentModel.GetItems() -> #2", "#1 IComponentModel.GetItems() -> null",
                            "new ItemRef -> null", "# #1 QueryInterface -> null", "new ArrayElementList -> #3",
                            "new ArrayElement -> #4", "#3 IArrayElementList.Add(#4, 0, 0)",
                            "#3 IDispatch.Invoke(DISPID_NEWENUM) -> null", "#3 IDispatch.Invoke(DISPID_NEWENUM) -> #5",
                            "# #5 QueryInterface -> null", "#5 IEnumVARIANT.Next(1) -> VT_DISPATCH null"));
    // Lines starting with "# " are notes and not calls: 11 lines minus 2 notes leave 9 calls.
    EXPECT_EQ(trace().calls(), 9);
}

// ---- accounting ----

TEST_F(HostTest, OutstandingCountsWhatTheComponentHolds) {
    // outstanding() counts the references the component side holds; this raw creation is one.
    IVarAttrs* attrs = createRaw<IVarAttrs>(CLSID_VarAttrs);
    EXPECT_EQ(outstanding(), 1);
    IVarType* type = nullptr;
    attrs->GetType(&type);
    IDispatch* item = nullptr;
    attrs->GetItem(&item);
    // attrs, type and item make three.
    EXPECT_EQ(outstanding(), 3);
    attrs->Release();
    type->Release();
    // After attrs and type are released, only item is left; the live count shows the attribute
    // object is still alive.
    EXPECT_EQ(outstanding(), 1);

    // The item keeps its attribute object alive and still leads to it (through its view).
    IDispatch* view = nullptr;
    // hostCast reaches ItemObj directly and calls GetVarAttrs on it.
    hostCast<ItemObj>(item)->GetVarAttrs(&view);
    ASSERT_NE(view, nullptr);
    // attrsOf leads from the view to the attribute object it shows.
    EXPECT_NE(dynamic_cast<VarAttrsObj*>(attrsOf(view)), nullptr);
    view->Release();
    item->Release();
    EXPECT_EQ(outstanding(), 0);
    // Releasing item was the last hold on the attribute object, so the live count is back to the
    // baseline.
    EXPECT_EQ(liveObjects(), live_);
}

TEST_F(HostTest, HeldFollowsAnObjectTheCalleeReplaces) {
    Held<IVarAttrs> slot = makeVarAttrs().as<IVarAttrs>();
    // p is the Held's own slot; the next two lines do what a callee does with an in-out pointer.
    IVarAttrs** p = slot.inout();
    IVarAttrs* replacement = createRaw<IVarAttrs>(CLSID_VarAttrs);
    (*p)->Release();
    *p = replacement;  // the callee hands its reference over to the host's variable
    EXPECT_EQ(outstanding(), 0) << accountReport();
    // slot now holds the replacement, so slot.reset() releases it and the live count returns to
    // the baseline.
    EXPECT_EQ(hostCast<VarAttrsObj>(slot.get()), hostCast<VarAttrsObj>(replacement));
    slot.reset();
    EXPECT_EQ(liveObjects(), live_);
}

TEST_F(HostTest, AReleaseTooManyShowsInTheCountInsteadOfFreeingAHeldObject) {
    Held<IVarAttrs> attrs = makeVarAttrs().as<IVarAttrs>();
    attrs.get()->Release();  // a reference the component never had
    // The extra Release shows as -1 instead of freeing the object, which is still used on the next
    // lines.
    EXPECT_EQ(outstanding(), -1);
    Bstr help(L"still here");
    EXPECT_EQ(attrs->SetHelp(help.get()), S_OK);
    // Puts back the reference taken above, so the Held's release at the end of the test balances.
    attrs.get()->AddRef();
}

TEST_F(HostTest, AGoneObjectsSerialFindsNothingWhenANewObjectTakesItsPlace) {
    Held<ItemRefObj> first = makeItemRef(L"a", KIND_VARIABLE);
    // The serial's upper 32 bits name the registry place, and the rest tells apart the objects
    // that use that place in turn.
    std::uint64_t gone = first->serial();
    first.reset();
    Held<ItemRefObj> next = makeItemRef(L"b", KIND_VARIABLE);
    ASSERT_EQ(next->serial() >> 32, gone >> 32);  // the registry place the first one left
    EXPECT_NE(next->serial(), gone);
    // The stale serial finds nothing even though its place now holds another object.
    EXPECT_EQ(findHostBySerial(gone), nullptr);
    EXPECT_EQ(findHostBySerial(next->serial()), static_cast<HostObject*>(next.get()));
}

// A stand-in operation with three host calls that passes every failure on. With `leak` it keeps
// its type object when SetTypeCode fails, as a faulty component would (kept in `leaked`).
IVarType* leaked = nullptr;

// Runs three counted calls (creation, GetType, SetTypeCode) and stops at the first failure,
// returning its status.
HRESULT threeCalls(bool leak) {
    HRESULT hr = S_OK;
    IVarAttrs* attrs = createRaw<IVarAttrs>(CLSID_VarAttrs, &hr);
    if (FAILED(hr)) return hr;
    IVarType* type = nullptr;
    hr = attrs->GetType(&type);
    if (SUCCEEDED(hr)) {
        long code = 3;
        hr = type->SetTypeCode(&code);
        // On a failed SetTypeCode with leak set, the type reference is kept, so one reference
        // stays outstanding.
        if (FAILED(hr) && leak)
            leaked = type;
        else
            type->Release();
    }
    attrs->Release();
    return hr;
}

TEST_F(HostTest, ASweepFailsEachCallOnceAndReportsLeaks) {
    // sweep runs the operation once as it is, then once for each call with that call failed; calls
    // is the count from the plain run, and clean is its status.
    SweepResult good = sweep([] { return threeCalls(false); });
    EXPECT_EQ(good.calls, 3);
    EXPECT_EQ(good.clean, S_OK);
    EXPECT_THAT(good.problems, ElementsAre());

    SweepResult bad = sweep([] { return threeCalls(true); }, E_ACCESSDENIED);
    // Only failing call 3, SetTypeCode, takes the path that keeps the type, so it is the single
    // problem, reported with its status and what is left outstanding.
    EXPECT_THAT(bad.problems, ElementsAre("call 3: status 0x80070005, outstanding 1"));
    ASSERT_NE(leaked, nullptr);
    // Releases the kept reference so the test ends balanced.
    leaked->Release();
}

// A stand-in operation that takes a variable's type as a careful component does: a null object
// ends it with E_POINTER. With `leak` it keeps the attribute object on that path (in `kept`).
IVarAttrs* kept = nullptr;

// Uses CoGetClassObject directly, so fetching the factory is an object result of its own, and it
// checks each result for null as well as for failure.
HRESULT typeCode(bool leak) {
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(CLSID_VarAttrs, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                  reinterpret_cast<void**>(&factory));
    if (FAILED(hr)) return hr;
    // A factory given as null with success ends the operation with E_POINTER.
    if (!factory) return E_POINTER;
    IVarAttrs* attrs = nullptr;
    hr = factory->CreateInstance(nullptr, __uuidof(IVarAttrs), reinterpret_cast<void**>(&attrs));
    factory->Release();
    if (FAILED(hr)) return hr;
    if (!attrs) return E_POINTER;
    IVarType* type = nullptr;
    hr = attrs->GetType(&type);
    // A null type with success also ends with E_POINTER; attrs is released unless leak keeps it.
    if (SUCCEEDED(hr) && !type) {
        if (leak)
            kept = attrs;
        else
            attrs->Release();
        return E_POINTER;
    }
    if (SUCCEEDED(hr)) {
        long code = 3;
        hr = type->SetTypeCode(&code);
        type->Release();
    }
    attrs->Release();
    return hr;
}

TEST_F(HostTest, ANullSweepAnswersEachObjectResultWithNullOnceAndReportsLeaks) {
    SweepResult good = sweepNulls([] { return typeCode(false); });
    EXPECT_EQ(good.calls, 3);  // the factory, the new object, its type
    EXPECT_EQ(good.clean, S_OK);
    EXPECT_THAT(good.problems, ElementsAre());

    SweepResult bad = sweepNulls([] { return typeCode(true); });
    // Making result 3 (GetType) null with leak set keeps attrs: the status is E_POINTER and one
    // reference stays outstanding.
    EXPECT_THAT(bad.problems, ElementsAre("object result 3 (#1 IVarAttrs.GetType() -> null): status 0x80004003, "
                                          "outstanding 1"));
    ASSERT_NE(kept, nullptr);
    kept->Release();

    SweepResult judged = sweepNulls([] { return typeCode(false); },
                                    [](const std::string& nulled, HRESULT hr) {
                                        // The judge gets the line of the nulled result and the
                                        // status, and returns true to accept them; here it accepts
                                        // only E_POINTER for results whose line starts with "new "
                                        // (rfind at 0 tests the start).
                                        return nulled.rfind("new ", 0) == 0 && hr == E_POINTER;
                                    });
    // Without a leak, the nulled factory query and the nulled GetType do not start with "new ", so
    // they are reported; result 2, the nulled creation, is accepted.
    EXPECT_THAT(judged.problems,
                ElementsAre("object result 1 (# VarAttrs factory QueryInterface -> null): status 0x80004003, "
                            "outstanding 0",
                            "object result 3 (#1 IVarAttrs.GetType() -> null): status 0x80004003, outstanding 0"));
}

// ---- enumeration ----

TEST_F(HostTest, AnArrayItemGivesAViewOfItsOwnOverTheSameArray) {
    // The item's view (#3) is an object apart from the array (#1), but both lead to the same
    // attributes.
    Held<ArrayAttrsObj> array = makeArrayAttrs(L"arr");
    Held<IDispatch> item, itemOfView;
    array->GetItem(item.out());
    Held<IArrayAttrs> view;
    item.as<IDDItem>()->GetArrayAttrs(view.out());
    Held<IArrayElementList> list = create<IArrayElementList>(CLSID_ArrayElementList), got;
    // The list is set through the view and read back through the array as the same #4.
    view->SetElements(list.get());
    array->GetElements(got.out());
    view->GetItem(itemOfView.out());
    EXPECT_THAT(trace().lines(), ElementsAre("#1 IArrayAttrs.GetItem() -> #2", "#2 IDDItem.GetArrayAttrs() -> #3",
                                             "new ArrayElementList -> #4", "#3 IArrayAttrs.SetElements(#4)",
                                             "#1 IArrayAttrs.GetElements() -> #4", "#3 IArrayAttrs.GetItem() -> #2"));
    // attrsOf shows that both objects share one core.
    EXPECT_EQ(attrsOf(view.get()), static_cast<AttrsCore*>(array.get()));
}

TEST_F(HostTest, AVariableItemGivesAViewOfItsOwnOverTheSameVariable) {
    Held<VarAttrsObj> variable = makeVarAttrs(L"v");
    // reads is shared, so the queued values go out in turn to whichever object is read: the view
    // gets 1 and the variable gets 2.
    variable->reads = std::make_shared<ValueReads>();
    variable->reads->values = {Var::i2(1), Var::i2(2)};
    Held<IDispatch> item, itemOfView;
    variable->GetItem(item.out());
    Held<IDispatch> viewObject;
    item.as<IDDItem>()->GetVarAttrs(viewObject.out());
    Held<IVarAttrs> view = viewObject.as<IVarAttrs>();
    ASSERT_TRUE(view);
    Held<IVarType> typeOfView, type;
    // Both objects give back the same type object, #4.
    view->GetType(typeOfView.out());
    variable->GetType(type.out());
    Bstr help(L"h");
    view->SetHelp(help.get());
    Var first, second;
    view->GetValue(first.get());
    variable->GetValue(second.get());
    view->GetItem(itemOfView.out());
    EXPECT_THAT(trace().lines(),
                ElementsAre("#1 IVarAttrs.GetItem() -> #2", "#2 IDDItem.GetVarAttrs() -> #3",
                            "#3 IVarAttrs.GetType() -> #4", "#1 IVarAttrs.GetType() -> #4",
                            R"(#3 IVarAttrs.SetHelp("h"))", "#3 IVarAttrs.GetValue() -> VT_I2 1",
                            "#1 IVarAttrs.GetValue() -> VT_I2 2", "#3 IVarAttrs.GetItem() -> #2"));
    // Help set through the view is stored on the variable.
    EXPECT_EQ(variable->help, L"h");
    EXPECT_EQ(attrsOf(view.get()), static_cast<AttrsCore*>(variable.get()));
    // The view keeps the variable alive.
    variable.reset();
    item.reset();
    itemOfView.reset();
    viewObject.reset();
    // After every other holder is gone, the view still leads to the attributes.
    EXPECT_NE(attrsOf(view.get()), nullptr);
}

TEST_F(HostTest, ElementListsEnumerateThroughDispatch) {
    Held<IArrayElementList> list = create<IArrayElementList>(CLSID_ArrayElementList);
    long end = 0, zero = 0;
    // Each element is appended, and its creation's reference goes out of scope at the end of each
    // pass.
    for (int i = 0; i < 2; ++i) {
        Held<IArrayElement> e = create<IArrayElement>(CLSID_ArrayElement);
        list->Add(e.inout(), &end, &zero);
    }
    // Clearing makes the list #1 in what follows.
    trace().clear();
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    Var result;
    // DISPID_NEWENUM is answered when METHOD and PROPERTYGET are both set.
    ASSERT_EQ(list->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, result.get(),
                           nullptr, nullptr),
              S_OK);
    ASSERT_EQ(result.vt(), VT_UNKNOWN);
    Held<IEnumVARIANT> e = Held<IUnknown>(result->punkVal).as<IEnumVARIANT>();
    // Three Next calls on two elements: the third finds nothing and prints "none".
    for (int i = 0; i < 3; ++i) {
        Var v;
        ULONG got = 0;
        e->Next(1, v.get(), &got);
    }
    // Any other DISPID fails with DISP_E_MEMBERNOTFOUND, and the failure is traced; a null result
    // pointer is allowed here.
    EXPECT_EQ(list->Invoke(5, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_THAT(trace().lines(),
                ElementsAre("#1 IDispatch.Invoke(DISPID_NEWENUM) -> #2", "#2 IEnumVARIANT.Next(1) -> VT_DISPATCH #3",
                            "#2 IEnumVARIANT.Next(1) -> VT_DISPATCH #4", "#2 IEnumVARIANT.Next(1) -> none",
                            "#1 IDispatch.Invoke(5) failed 0x80020003"));
}

// ---- the kernel ----

// A stand-in for the component: fills variables with their name as help, the array "arr" with
// element 2 -> collection "coll", and "coll" with member "M" -> variable "var1"; leaves other
// objects as they are. The variable "broken" fails.
class FakeModel final : public IDDDataModel {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Answers only IUnknown, IDispatch and IDDDataModel, each with this object itself.
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch) && !IsEqualIID(iid, IID_IDDDataModel))
            return E_NOINTERFACE;
        *out = this;
        AddRef();
        return S_OK;
    }
    // The counts only go up and down; the object is a fixture member and is never deleted through
    // Release.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IKeyedCollection**) override { return E_NOTIMPL; }
// Init methods the kernel tests do not reach return E_NOTIMPL.
#define FAKE_INIT(N) \
    HRESULT STDMETHODCALLTYPE N(IComponentModel*, IItemRefList*, IItemRefList*) override { return E_NOTIMPL; }
    FAKE_INIT(InitVariables)
    FAKE_INIT(InitCommands)
    FAKE_INIT(InitCollections)
    FAKE_INIT(InitMenus)
    FAKE_INIT(InitEditDisplays)
    FAKE_INIT(InitMethods)
    FAKE_INIT(InitRelations)
    FAKE_INIT(InitArrays)
#undef FAKE_INIT
#define FAKE_COMPUTE(N, I) \
    HRESULT STDMETHODCALLTYPE N(IDDKernel*, IComponentModel*, BSTR*, I** obj, I** result) override { \
        return give(result, *obj);                                                                      \
    }
    FAKE_COMPUTE(ComputeCmdAttrs, ICmdAttrs)
    FAKE_COMPUTE(ComputeEditDisplayAttrs, IEditDisplayAttrs)
    FAKE_COMPUTE(ComputeMenuAttrs, IMenuAttrs)
    FAKE_COMPUTE(ComputeMethodAttrs, IMethodAttrs)
    FAKE_COMPUTE(ComputeRefreshSpecifier, IRefreshRelation)
    FAKE_COMPUTE(ComputeUnitSpecifier, IUnitRelation)
    FAKE_COMPUTE(ComputeWriteAsOneSpecifier, IWriteAsOneRelation)
    FAKE_COMPUTE(ComputeVarType, IVarAttrs)
#undef FAKE_COMPUTE
    HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IDDKernel*, IComponentModel*, BSTR*, IDDItem**,
                                                VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IDDKernel*, IComponentModel*, BSTR*, IMethodAttrs**,
                                                    VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComputeVarValidity(IDDKernel*, IComponentModel*, BSTR*, IVarAttrs**,
                                                 VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE ComputeVarAttrs(IDDKernel*, IComponentModel*, BSTR* name, IVarAttrs** obj,
                                              IVarAttrs** result) override {
        // computes counts every request from the kernel, including ones that fail.
        ++computes;
        // "broken" fails before the object is touched.
        if (std::wstring(*name) == L"broken") return E_FAIL;
        HRESULT hr = (*obj)->SetHelp(*name);
        // A failed SetHelp ends the computation with its status.
        return hr == S_OK ? give(result, *obj) : hr;
    }
    HRESULT STDMETHODCALLTYPE ComputeArrayAttrs(IDDKernel*, IComponentModel*, BSTR* name, IArrayAttrs** obj,
                                                IArrayAttrs** result) override {
        ++computes;
        // "arr" gets one element, at index 2, referring to the collection "coll".
        if (std::wstring(*name) == L"arr") {
            Held<IArrayElementList> list = create<IArrayElementList>(CLSID_ArrayElementList);
            Held<IArrayElement> element = create<IArrayElement>(CLSID_ArrayElement);
            element->SetIndex(2);
            // The temporary Held from ref() lives until the end of the full expression, so the
            // pointer stays valid for SetReference.
            element->SetReference(ref(L"coll", KIND_COLLECTION).get());
            long end = 0, zero = 0;
            list->Add(element.inout(), &end, &zero);
            (*obj)->SetElements(list.get());
        }
        return give(result, *obj);
    }
    HRESULT STDMETHODCALLTYPE ComputeCollectionAttrs(IDDKernel*, IComponentModel*, BSTR* name,
                                                     ICollectionAttrs** obj, ICollectionAttrs** result) override {
        ++computes;
        // "coll" gets one member, "M", referring to the variable "var1".
        if (std::wstring(*name) == L"coll") {
            Held<ICollectionMemberList> list = create<ICollectionMemberList>(CLSID_CollectionMemberList);
            Held<ICollectionMember> member = create<ICollectionMember>(CLSID_CollectionMember);
            Bstr m(L"M");
            member->SetName(m.get());
            member->SetReference(ref(L"var1", KIND_VARIABLE).get());
            list->Add(member.inout());
            (*obj)->SetMembers(list.get());
        }
        return give(result, *obj);
    }

    // Makes an item reference with the given name and kind, which the Compute methods above attach
    // to elements and members.
    static Held<IItemRef> ref(const wchar_t* name, long kind) {
        Held<IItemRef> r = create<IItemRef>(CLSID_ItemRef);
        Bstr n(name);
        r->Init(n.ref(), &kind);
        return r;
    }

    // Starts at 1 for the fixture's own ownership.
    ULONG refs = 1;
    int computes = 0;
};

class KernelTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The kernel asks the model during resolution, so both are attached before any test body
        // runs.
        kernel->attach(&model, componentModel.get());
    }
    void TearDown() override {
        // Detaches before the base TearDown, so the kernel no longer points at the member model
        // when the fixture is destroyed.
        kernel->attach(nullptr, nullptr);
        HostTest::TearDown();
    }
    // The kernel call a component makes, with a reference of its own.
    Held<IDispatch> variable(const wchar_t* name, HRESULT* hr = nullptr) {
        Held<IItemRef> r = makeItemRef(name, KIND_VARIABLE).as<IItemRef>();
        Held<IDispatch> result;
        // inout lets the kernel replace the reference, as the component's call allows.
        HRESULT h = kernel->GetVariable(r.inout(), result.out());
        if (hr) *hr = h;
        return result;
    }
    // Element `index` of "arr", then its member `member`; the member's item reference (null if
    // either is not found). *collection tells whether the element had a collection view.
    RefInfo member(short index, const wchar_t* memberName, bool* collection = nullptr) {
        Held<IItemRef> r = makeItemRef(L"arr", KIND_ARRAY).as<IItemRef>();
        Held<IDispatch> array;
        kernel->GetItemArray(r.inout(), array.out());
        Held<IDispatch> arrayItem;
        array.as<IArrayAttrs>()->GetItem(arrayItem.out());
        Held<IArrayAttrs> view;
        arrayItem.as<IDDItem>()->GetArrayAttrs(view.out());
        Var i = Var::i2(index);
        Held<IDispatch> element;
        kernel->GetArrayElement(view.inout(), i.get(), element.out());
        // A missing element gives a default RefInfo, whose known is false.
        if (!element) return {};
        Held<ICollectionAttrs> coll;
        element.as<IDDItem>()->GetCollectionAttrs(coll.out());
        // collection is set before the member lookup, so it shows whether the element had a
        // collection view even when the member is missing.
        if (collection) *collection = coll.get() != nullptr;
        Var name = Var::bstr(memberName);
        Held<IDispatch> m;
        kernel->GetCollectionMember(coll.inout(), name.get(), m.out());
        if (!m) return {};
        Held<IItemRef> own;
        m.as<IDDItem>()->GetItemRef(own.out());
        return refInfo(own.get());
    }

    // Members are built in this order before SetUp, so SetUp finds all three ready to attach.
    FakeModel model;
    Held<ComponentModelObj> componentModel = makeComponentModel();
    Held<KernelObj> kernel = makeKernel();
};

TEST_F(KernelTest, ResolvesAVariableByAskingTheComponentWithTheTraceSuspended) {
    Held<IDispatch> v = variable(L"units_code");
    // The model set the help inside the call, but the trace was suspended, so only the kernel call
    // itself appears.
    EXPECT_THAT(trace().lines(), ElementsAre("#1 IDDKernel.GetVariable(#2) -> #3"));
    EXPECT_EQ(trace().calls(), 1);
    EXPECT_EQ(model.computes, 1);
    auto* attrs = v.host<VarAttrsObj>();
    ASSERT_NE(attrs, nullptr);
    EXPECT_EQ(attrs->help, L"units_code");
    EXPECT_EQ(attrs->ref().name, L"units_code");
    EXPECT_EQ(attrs->ref().kind, KIND_VARIABLE);

    // The calls the component makes inside are not counted: the second top-level call fails.
    trace().failAt(2, E_FAIL);
    HRESULT first = E_FAIL, second = S_OK;
    variable(L"a", &first);
    variable(L"b", &second);
    EXPECT_EQ(first, S_OK);
    EXPECT_EQ(second, E_FAIL);
    // computes went from 1 to 2 only for "a", so the failed call for "b" never reached the
    // component.
    EXPECT_EQ(model.computes, 2);

    // A failing Compute is the kernel call's failure.
    HRESULT broken = S_OK;
    // A failing Compute gives no object and passes its status on.
    EXPECT_FALSE(variable(L"broken", &broken));
    EXPECT_EQ(broken, E_FAIL);
}

TEST_F(KernelTest, VariableFixtures) {
    // A variable marked missing resolves to null.
    kernel->missing(L"gone");
    EXPECT_FALSE(variable(L"gone"));
    kernel->setValue(L"pv_code", *Var::i2(250));
    Held<IDispatch> v = variable(L"pv_code");
    Var value;
    v.as<IVarAttrs>()->GetValue(value.get());
    EXPECT_EQ(value.str(), "VT_I2 250");
    // The earlier call for "gone" numbered the kernel #1 and its reference #2; this call numbers
    // the new reference #3 and the result #4.
    EXPECT_EQ(trace().lines().back(), "#4 IVarAttrs.GetValue() -> VT_I2 250");

    // Successive reads, through any object the kernel gives for the variable, take the values in
    // turn; the last one repeats.
    kernel->setValues(L"pv_code", {Var::i2(1), Var::r8(2.5)});
    Held<IDispatch> first = variable(L"pv_code"), second = variable(L"pv_code");
    std::vector<std::string> seen;
    for (IDispatch* d : {first.get(), second.get(), first.get()}) {
        Held<IDispatch>(d).as<IVarAttrs>()->GetValue(value.get());
        seen.push_back(value.str());
    }
    EXPECT_THAT(seen, ElementsAre("VT_I2 1", "VT_R8 2.5", "VT_R8 2.5"));
}

TEST_F(KernelTest, ElementsAndMembersFollowWhatTheComponentSet) {
    RefInfo m = member(2, L"M");
    EXPECT_EQ(m.name, L"var1");
    EXPECT_EQ(m.kind, KIND_VARIABLE);
    // Element 3 and member N are not found, so each gives known false.
    EXPECT_FALSE(member(3, L"M").known);  // no element 3
    EXPECT_FALSE(member(2, L"N").known);  // no member N
    // Each member() call released everything it took.
    EXPECT_EQ(outstanding(), 0);
}

TEST_F(KernelTest, ElementAndMemberFixtures) {
    // Fixtures override what the component set; clearFixtures between steps keeps them from piling
    // up.
    kernel->missingElement(L"arr", 2);
    EXPECT_FALSE(member(2, L"M").known);

    kernel->clearFixtures();
    kernel->elementNotCollection(L"arr", 2);
    bool collection = true;
    EXPECT_FALSE(member(2, L"M", &collection).known);
    // Element 2 is found but has no collection view, so the member cannot be found either.
    EXPECT_FALSE(collection);

    kernel->clearFixtures();
    kernel->missingMember(L"coll", L"M");
    EXPECT_FALSE(member(2, L"M").known);

    kernel->clearFixtures();
    kernel->memberOfKind(L"coll", L"M", KIND_METHOD);
    RefInfo wrong = member(2, L"M");
    EXPECT_EQ(wrong.name, L"var1");
    // memberOfKind changes only the reported kind; the name is still the one the component set.
    EXPECT_EQ(wrong.kind, KIND_METHOD);

    kernel->clearFixtures();
    kernel->setElement(L"arr", 7, L"coll", KIND_COLLECTION);
    kernel->setMember(L"coll", L"X", L"other", KIND_VARIABLE);
    // New elements and members are added beside what the component set.
    EXPECT_EQ(member(7, L"X").name, L"other");
}

TEST_F(KernelTest, TheItemListFindsRegisteredItemsByNameAndKind) {
    Held<IDDItemList> items = componentModel->items.as<IDDItemList>();
    Held<IDispatch> item;
    makeMethodAttrs(L"return_to_normal")->GetItem(item.out());
    // The list takes its own reference, so the item can be dropped right after.
    items->Add(item.inout());
    item.reset();
    Held<IItemRef> same = makeItemRef(L"return_to_normal", KIND_METHOD).as<IItemRef>();
    Held<IItemRef> otherKind = makeItemRef(L"return_to_normal", KIND_VARIABLE).as<IItemRef>();
    Held<IDispatch> found, notFound;
    items->Find(same.inout(), found.out());
    // The same name with another kind finds nothing: the lookup matches both name and kind.
    items->Find(otherKind.inout(), notFound.out());
    ASSERT_TRUE(found);
    EXPECT_EQ(attrsOf(found.get())->name(), L"return_to_normal");
    EXPECT_FALSE(notFound);
}

// ---- the method context ----

TEST_F(HostTest, TheContextAnswersFromItsScript) {
    Script script;
    std::string error;
    // Lines starting with # are comments; each directive feeds its own builtin.
    ASSERT_TRUE(parseScript("# answers\n"
                            "select 2\n"
                            "send 0x20 0x40 129\n"
                            "value pv 1.5\n"
                            "abort-after 3\n"
                            "language de\n",
                            script, &error))
        << error;
    Held<MethodContextObj> context = make<MethodContextObj>();
    context->setScript(script);
    Held<MethodStringObj> status = makeMethodString();
    Bstr prompt(L"p"), options(L"a;b;c"), pv(L"pv");
    Var none = Var::i2(0);
    long choice = -1, sent = -1;
    short aborted = -1;
    double value = 0;

    context->select_from_list(prompt.get(), none.get(), options.get(), &choice);
    // The first selection comes from the select queue; once the queue is used up the answer is 0.
    EXPECT_EQ(choice, 2);
    context->select_from_list(prompt.get(), none.get(), options.get(), &choice);
    EXPECT_EQ(choice, 0);  // queue used up
    context->IsAborted(&aborted);
    // IsAborted is not counted as a builtin: after the two selections the count is 2 of the 3 that
    // abort-after needs.
    EXPECT_EQ(aborted, 0);
    IMethodString* s = status.get();
    // send returns its first number, 0x20, and writes the rest into the status string's bytes.
    context->send(3, &s, &sent);
    EXPECT_EQ(sent, 0x20);
    context->IsAborted(&aborted);
    // send was the third counted builtin, so the flag is now up.
    EXPECT_EQ(aborted, 1);  // raised after the third builtin
    context->fvar_value(pv.get(), &value);
    EXPECT_EQ(value, 1.5);

    // b2 starts at 9, so reading 0 shows the byte is present and was never written.
    unsigned char b0 = 0, b1 = 0, b2 = 9;
    status->GetByte(0, &b0);
    status->GetByte(1, &b1);
    status->GetByte(2, &b2);
    EXPECT_EQ(b0, 0x40);
    EXPECT_EQ(b1, 129);
    EXPECT_EQ(b2, 0);

    Bstr text(L"Yes|fr|Oui|de|Ja|kt|.b.Yes.e."), englishOnly(L"Hi|fr|Haut");
    Bstr out1, out2;
    // The text holds language tags, each followed by its translation; "language de" picks the de
    // part, and with no de part the leading untagged text is given.
    context->GetLocalizedText(text.get(), out1.ref());
    context->GetLocalizedText(englishOnly.get(), out2.ref());
    EXPECT_EQ(out1.text(), L"Ja");
    EXPECT_EQ(out2.text(), L"Hi");
    EXPECT_EQ(trace().lines()[3], "#1 IMethodContext.send(3, #2) -> 32");
}

TEST_F(KernelTest, ScriptValuesAreVariantsAsTheTraceWritesThem) {
    // Read back as written; what cannot be read is refused.
    for (const char* written : {"VT_I2 -1", "VT_I4 16", "VT_UI1 255", "VT_R4 0.1", "VT_R8 16.5", "VT_R8 -inf",
                                R"(VT_BSTR "5")", R"(VT_BSTR "a \"b\" \u0001°")", "VT_BOOL true", "VT_BOOL bool(1)",
                                "VT_EMPTY", "VT_NULL", "VT_I4 -2147483648"}) {
        Var v;
        // Each text must parse and print back unchanged, which shows the reader and the printer
        // agree.
        EXPECT_TRUE(readVariant(written, v)) << written;
        EXPECT_EQ(v.str(), written);
    }
    Var hex;
    // Hex and surrounding spaces are accepted, but the value prints in decimal.
    EXPECT_TRUE(readVariant("  VT_I4 0x10 ", hex));
    EXPECT_EQ(hex.str(), "VT_I4 16");
    // The refused forms: a value out of range for VT_I2, a missing value, a fraction for an
    // integer type, an unclosed string, trailing text, a value after VT_EMPTY, an unsupported
    // type, an unknown boolean word, and a number with no type.
    for (const char* refused : {"VT_I2 32768", "VT_I2", "VT_I2 1.5", R"(VT_BSTR "x)", R"(VT_BSTR "x" y)",
                                "VT_EMPTY 0", "VT_DATE 1", "VT_BOOL yes", "16"}) {
        Var v;
        EXPECT_FALSE(readVariant(refused, v)) << refused;
    }

    // The kernel's variables and the context's value builtins answer from the same directives.
    Script script;
    std::string error;
    // Without a type, a number becomes VT_R8; "gone" has both a value and missing, which the
    // default repeat rule accepts, and missing decides.
    ASSERT_TRUE(parseScript("value a VT_I2 -1\n"
                            "value b VT_BSTR \"5\"\n"
                            "value c VT_NULL\n"
                            "value d 16.7\n"
                            "value e VT_I4 40000\n"
                            "value gone 1\n"
                            "missing gone\n",
                            script, &error))
        << error;
    // A typed value that is not a number fails the whole parse.
    EXPECT_FALSE(parseScript("value a VT_I2 x\n", script, &error));
    HostSetup host;
    host.kernel = kernel;
    host.model = componentModel;
    // One script sets up the kernel's variables and the method context's values.
    host.useScript(script);
    struct Case {
        const wchar_t* name;
        const char* held;  // what GetValue gives
        HRESULT fvarStatus;
        double fvar;
        HRESULT ivarStatus;
        short ivar;
    };
    // fvar and ivar convert the held value: the BSTR "5" gives 5, VT_NULL is a type mismatch, 16.7
    // gives 16 for ivar, 40000 overflows a short, and an unset variable gives 0.
    const Case cases[] = {
        {L"a", "VT_I2 -1", S_OK, -1, S_OK, -1},
        {L"b", R"(VT_BSTR "5")", S_OK, 5, S_OK, 5},
        {L"c", "VT_NULL", DISP_E_TYPEMISMATCH, 0, DISP_E_TYPEMISMATCH, 0},
        {L"d", "VT_R8 16.7", S_OK, 16.7, S_OK, 16},
        {L"e", "VT_I4 40000", S_OK, 40000, DISP_E_OVERFLOW, 0},
        {L"unset", "VT_EMPTY", S_OK, 0, S_OK, 0},
    };
    MethodContextObj& context = *componentModel->context;
    for (const Case& c : cases) {
        Var value;
        variable(c.name).as<IVarAttrs>()->GetValue(value.get());
        EXPECT_EQ(value.str(), c.held);
        Bstr name(c.name);
        double f = 0;
        short i = 0;
        EXPECT_EQ(context.fvar_value(name.get(), &f), c.fvarStatus) << c.held;
        EXPECT_EQ(context.ivar_value(name.get(), &i), c.ivarStatus) << c.held;
        if (SUCCEEDED(c.fvarStatus)) {
            EXPECT_EQ(f, c.fvar) << c.held;
        }
        if (SUCCEEDED(c.ivarStatus)) {
            EXPECT_EQ(i, c.ivar) << c.held;
        }
    }
    EXPECT_FALSE(variable(L"gone"));
    Bstr gone(L"gone");
    double f = 0;
    // For the context, too, a missing variable is an unknown name.
    EXPECT_EQ(context.fvar_value(gone.get(), &f), DISP_E_UNKNOWNNAME);

    // An assignment is what the context gives from then on; the kernel's variable keeps its value.
    Bstr a(L"a");
    VARIANT_BOOL ok = VARIANT_FALSE;
    // Assigning changes only what the context gives; the kernel's variable still gives -1.
    context.iassign(a.get(), 7, &ok);
    short i = 0;
    context.ivar_value(a.get(), &i);
    EXPECT_EQ(i, 7);
    Var value;
    variable(L"a").as<IVarAttrs>()->GetValue(value.get());
    EXPECT_EQ(value.str(), "VT_I2 -1");
}

TEST_F(HostTest, TheCallBoundRaisesTheAbortFlagThenFailsTheBuiltins) {
    Held<MethodContextObj> context = make<MethodContextObj>();
    // With a bound of 2, the trace shows the abort raised after 2 counted builtins and the
    // builtins failing with E_ABORT after 4; IsAborted is not counted.
    context->callBound = 2;
    long r = -1;
    short aborted = -1;
    for (long command : {1, 2, 3, 4, 5}) {
        context->send_command(command, &r);
        context->IsAborted(&aborted);
    }
    EXPECT_THAT(trace().lines(),
                ElementsAre("#1 IMethodContext.send_command(1) -> 0", "#1 IMethodContext.IsAborted() -> 0",
                            "#1 IMethodContext.send_command(2) -> 0", "# abort raised after 2 builtin calls",
                            "#1 IMethodContext.IsAborted() -> 1", "#1 IMethodContext.send_command(3) -> 0",
                            "#1 IMethodContext.IsAborted() -> 1", "#1 IMethodContext.send_command(4) -> 0",
                            "#1 IMethodContext.IsAborted() -> 1", "# builtin calls fail with E_ABORT after 4 builtin calls",
                            "#1 IMethodContext.send_command(5) failed 0x80004004",
                            "#1 IMethodContext.IsAborted() -> 1"));
}

TEST_F(HostTest, ScriptErrorsNameTheScriptAndTheLine) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string error;  // what the message starts with
    };
    const Case cases[] = {
        {"select 1\nsend 0 256\n", "script:2: number out of range (0 to 255): send 0 256"},
        {"jump 3\n", "script:1: unknown directive: jump 3"},
        {"select x\n", "script:1: not a number: select x"},
        // A number beyond what its directive takes is refused, never clamped.
        {"select 2147483648\n", "script:1: number out of range (-2147483648 to 2147483647)"},
        {"ack -2147483649\n", "script:1: number out of range (-2147483648 to 2147483647)"},
        {"devvalue 99999999999999999999\n", "script:1: number out of range (-2147483648 to 2147483647)"},
        {"command 0x100000000\n", "script:1: number out of range (-2147483648 to 2147483647)"},
        {"send 4294967296 0\n", "script:1: number out of range (-2147483648 to 2147483647)"},
        {"more 0 1 2 3 -1\n", "script:1: number out of range (0 to 255)"},
        {"varid x 32768\n", "script:1: number out of range (-32768 to 32767)"},
        {"abort-value -32769\n", "script:1: number out of range (-32768 to 32767)"},
        {"abort-after -1\n", "script:1: number out of range (0 to 2147483647)"},
        {"abort-after 2147483648\n", "script:1: number out of range (0 to 2147483647)"},
        {"local 1e39\n", "script:1: number out of range (a Single)"},
        {"value v 1e999\n", "script:1: number out of range (a Double)"},
        // A typed value beyond its type names the type's range.
        {"value v VT_I2 70000\n", "script:1: out of range for VT_I2 (-32768 to 32767): value v VT_I2 70000"},
        {"value v VT_I4 0x80000000\n", "script:1: out of range for VT_I4 (-2147483648 to 2147483647)"},
        {"value v VT_UI1 -1\n", "script:1: out of range for VT_UI1 (0 to 255)"},
        {"value v VT_R4 -1e39\n", "script:1: out of range for VT_R4 (a Single)"},
        {"value v VT_R8 1e999\n", "script:1: out of range for VT_R8 (a Double)"},
        {"value v VT_I2 1.5\n", "script:1: not a value"},
        // A script file gives a variable once; the second line is refused, naming the first.
        {"value v 1\nselect 1\nmissing v\n", "script:3: variable v is given on line 1 already: missing v"},
        {"missing v\nvalue v 1\n", "script:2: variable v is given on line 1 already"},
        {"value v 1\nvalue v 2\n", "script:2: variable v is given on line 1 already"},
        // A NUL byte ends nothing: the whole line is refused, shown with the byte as \x00.
        {"select 1\nselect 2\0 junk\n"s, R"(script:2: embedded NUL byte: select 2\x00 junk)"},
        {"varid x\0y 3\n"s, R"(script:1: embedded NUL byte: varid x\x00y 3)"},
        {"# note\0\n"s, R"(script:1: embedded NUL byte: # note\x00)"},
        // The line is quoted in short: its first 40 characters, control bytes and bytes that are no
        // UTF-8 text escaped; a comment cut from the directive is still quoted.
        {"select 1\x01\xff\xc3\xa9\n", "script:1: not a number: select 1\\x01\\xFF\xc3\xa9"},
        {"jump " + std::string(60, 'x') + "\n", "script:1: unknown directive: jump " + std::string(35, 'x') + "..."},
        // A directive with more or fewer words than its form takes names the form, as the help writes it.
        {"select 1 2 # two\n", "script:1: not of the form 'select N': select 1 2 # two"},
        {"aborted now\n", "script:1: not of the form 'aborted': aborted now"},
        {"varid x\n", "script:1: not of the form 'varid VAR N': varid x"},
        {"more 0 1 2 3 4 5 6 7\n", "script:1: not of the form 'more R [S0 [M0 ... M4]]'"},
        {"language en\n", "script:1: no such language (fr, de, kt or default): language en"},
    };
    for (const Case& c : cases) {
        Script script;
        std::string error;
        // Repeats::refused makes a variable given twice an error, which the repeat cases below
        // rely on.
        EXPECT_FALSE(parseScript(c.text, script, &error, Repeats::refused)) << c.error;
        // Only the start of each message is compared, so the quoted line may follow.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
    Script refused;
    std::string whole;
    // "jump " plus 35 characters is exactly 40, so the line is quoted whole; the 65-character line
    // above was cut to 40 characters and "...".
    EXPECT_FALSE(parseScript("jump " + std::string(35, 'x'), refused, &whole));
    EXPECT_EQ(whole, "script:1: unknown directive: jump " + std::string(35, 'x')) << "40 characters: not cut";
    // The message names the script as the caller does.
    EXPECT_FALSE(parseScript("select 1\nselect x\n", refused, &whole, Repeats::refused, "standard input"));
    EXPECT_EQ(whole, "standard input:2: not a number: select x");
    // The help lists each form on a line of its own, after two spaces and followed by a space.
    for (const char* form : {"select N", "aborted", "varid VAR N", "more R [S0 [M0 ... M4]]"})
        EXPECT_NE(scriptHelp().find(std::string("\n  ") + form + " "), std::string::npos) << form << " in the help";

    // The bounds themselves are taken, the largest Single as the trace writes it included.
    Script script;
    std::string error;
    // Each bound is accepted as written, including the most negative long, hex input, and the
    // largest Single.
    ASSERT_TRUE(parseScript("select -2147483648\nack 0x7FFFFFFF\nvarid x -32768\nabort-value 32767\n"
                            "abort-after 2147483647\nlocal 3.4028235e38\nlocal -inf\nvalue v VT_R4 3.4028235e38\n"
                            "value w 1.7976931348623157e308\nmore 0 255\ndevvalue 010\n",
                            script, &error))
        << error;
    EXPECT_EQ(script.selections.front(), std::numeric_limits<long>::min());
    EXPECT_EQ(script.acknowledgements.front(), 0x7FFFFFFFL);
    // 010 reads as ten, not as an octal eight.
    EXPECT_EQ(script.devValues.front(), 10) << "decimal, whatever its leading zeros";
    EXPECT_EQ(script.varIds[L"x"], -32768);
    EXPECT_EQ(script.abortValue, 32767);
    EXPECT_EQ(script.abortAfter, 2147483647);
    // The Single written as 3.4028235e38 reads back as exactly the largest float.
    EXPECT_EQ(script.localValues.front(), std::numeric_limits<float>::max());
    EXPECT_EQ(script.variables[L"v"].str(), "VT_R4 3.4028235e+38");
    EXPECT_EQ(script.variables[L"w"].str(), "VT_R8 1.7976931348623157e+308");
}

TEST_F(HostTest, ScriptCommentsFollowDirectivesOutsideQuotes) {
    Script script;
    std::string error;
    // Comments may follow a directive with or without a space, but a # inside quotes, even after
    // an escaped quote, is text.
    ASSERT_TRUE(parseScript("\xEF\xBB\xBFselect 2 # second entry\n"
                            "value a VT_I4 16 # note\n"
                            "value b VT_BSTR \"a # b\"  # the # in quotes is text\n"
                            "value c VT_BSTR \"q\\\" # r\"\n"
                            "value d 1.5#tight\n"
                            "missing e\t# tab\n"
                            "  # a line of comment only\n"
                            "abort-method m # x\n",
                            script, &error))
        << error;
    // A byte-order mark only at the very start is skipped.
    EXPECT_THAT(script.selections, ElementsAre(2)) << "the byte-order mark is no part of the directive";
    EXPECT_EQ(script.variables[L"a"].str(), "VT_I4 16");
    EXPECT_EQ(script.variables[L"b"].str(), R"(VT_BSTR "a # b")");
    EXPECT_EQ(script.variables[L"c"].str(), R"(VT_BSTR "q\" # r")");
    EXPECT_EQ(script.variables[L"d"].str(), "VT_R8 1.5");
    EXPECT_THAT(script.missing, ElementsAre(L"e"));
    EXPECT_THAT(script.abortMethods, ElementsAre(L"m"));
    // A mark anywhere but at the start is text, and refused as such.
    EXPECT_FALSE(parseScript("select 1\n\xEF\xBB\xBFselect 2\n", script, &error));
    // "script:2: " is 10 characters and "unknown directive: " is 19, which makes the 29 compared.
    EXPECT_EQ(error.substr(0, 29), "script:2: unknown directive: ");
}

TEST_F(HostTest, ATableTheContextLetsGoOfIsForgottenByTheTrace) {
    // Two keyed collections of the component: the trace knows them by address only.
    HostSetup host = HostSetup::create();
    // The setup gives access to the component's data model, from which the two keyed collections
    // are fetched.
    ASSERT_EQ(host.status, S_OK);
    IKeyedCollection* a = nullptr;
    IKeyedCollection* b = nullptr;
    ASSERT_EQ(host.dataModel->GetCompilerAttrs(&a), S_OK);
    ASSERT_EQ(host.dataModel->GetCompilerAttrs(&b), S_OK);
    Held<MethodContextObj> keeping = make<MethodContextObj>(), latest = make<MethodContextObj>();
    // This context keeps only the table it was given last.
    latest->keepEveryTable = false;

    // A context that keeps every table: a table handed over again is the one already numbered.
    trace().clear();
    // While a context holds a table, handing it over again gives its number back.
    for (IKeyedCollection* t : {a, b, a}) keeping->SetLocalVariables(&t);
    EXPECT_THAT(trace().lines(), ElementsAre("#1 IMethodContext.SetLocalVariables(#2)",
                                             "#1 IMethodContext.SetLocalVariables(#3)",
                                             "#1 IMethodContext.SetLocalVariables(#2)"));
    // Lets the keeping context go of its tables before the next part.
    keeping->tables.clear();

    // A context that keeps only the latest lets go of the one before: what comes later at its
    // address (here the same table) gets a new number; the table it still holds keeps its own.
    trace().clear();
    // Passes a, b, a, a, b: b lets a go, so a at the same address becomes #4; a is still held the
    // next time and stays #4; b was let go meanwhile and becomes #5.
    for (IKeyedCollection* t : {a, b, a, a, b}) latest->SetLocalVariables(&t);
    EXPECT_THAT(trace().lines(), ElementsAre("#1 IMethodContext.SetLocalVariables(#2)",
                                             "#1 IMethodContext.SetLocalVariables(#3)",
                                             "#1 IMethodContext.SetLocalVariables(#4)",
                                             "#1 IMethodContext.SetLocalVariables(#4)",
                                             "#1 IMethodContext.SetLocalVariables(#5)"));

    // The trace took no reference of its own: once the context lets go, ours are the last.
    latest->tables.clear();
    // Release returning 0 shows that our references were the last and the trace held none.
    EXPECT_EQ(a->Release(), 0u);
    EXPECT_EQ(b->Release(), 0u);
}

TEST_F(HostTest, AbortMethodsAreListedInRegistrationOrder) {
    Held<MethodContextObj> context = make<MethodContextObj>();
    Bstr a(L"a"), b(L"b"), c(L"c"), none(L"none");
    VARIANT_BOOL ok = VARIANT_FALSE;
    context->add_abort_method(a.get(), &ok);
    context->add_abort_method(b.get(), &ok);
    context->add_abort_method(c.get(), &ok);
    // Removing a registered name succeeds and reports VARIANT_TRUE; removing an unknown one
    // reports VARIANT_FALSE.
    context->remove_abort_method(b.get(), &ok);
    EXPECT_EQ(ok, VARIANT_TRUE);
    context->remove_abort_method(none.get(), &ok);
    EXPECT_EQ(ok, VARIANT_FALSE);
    // Removal keeps the order of the names that are left.
    EXPECT_THAT(context->abortMethodNames(), ElementsAre(L"a", L"c"));

    trace().clear();
    Held<IDispatch> list;
    context->GetAbortMethods(list.out());
    DISPPARAMS noArgs{nullptr, nullptr, 0, 0};
    Var result;
    ASSERT_EQ(list->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_METHOD, &noArgs, result.get(), nullptr, nullptr),
              S_OK);
    Held<IEnumVARIANT> e = Held<IUnknown>(result->punkVal).as<IEnumVARIANT>();
    std::vector<RefInfo> seen;
    for (;;) {
        Var v;
        ULONG got = 0;
        // Next answers something other than S_OK once the list is done, which ends the loop.
        if (e->Next(1, v.get(), &got) != S_OK) break;
        seen.push_back(refInfo(Held<IDispatch>(v->pdispVal).as<IItemRef>().get()));
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, L"a");
    EXPECT_EQ(seen[1].name, L"c");
    // Each entry comes as an item reference of kind KIND_METHOD.
    EXPECT_EQ(seen[1].kind, KIND_METHOD);
    // trace() was cleared just before, so the context is #1 and the list it gives is #2.
    EXPECT_EQ(trace().lines()[0], "#1 IMethodContext.GetAbortMethods() -> #2");
}

}  // namespace
