// Registration of the catalogue, the name dispatchers and the data model's frame, as a host sees
// them through the recording test host.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/catalogue_counts.h"
#include "frame/catalogue_tables.h"
#include "frame/host_constants.h"
#include "frame/com.h"
#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;

namespace {

using Lines = std::vector<std::string>;

struct Fixture : HostSetupTest {
    IDDDataModel* dm() { return host.dataModel.get(); }
};

using NamedItem = std::pair<std::wstring, long>;  // name and kind

// The catalogue's counts of items by kind (frame/catalogue_counts.h): written apart from its lists,
// so that what registration enters is compared with figures that no list gives.
namespace counts = zrk::catalogue_counts;

// Where each kind starts in the order of the Init operations: variables, commands, collections,
// menus, edit displays, methods, relations, arrays.
constexpr size_t kCommandsAt = counts::kVariables;
constexpr size_t kCollectionsAt = kCommandsAt + counts::kCommands;
constexpr size_t kMenusAt = kCollectionsAt + counts::kCollections;
constexpr size_t kMethodsAt = kMenusAt + counts::kMenus + counts::kEditDisplays;
constexpr size_t kRelationsAt = kMethodsAt + counts::kMethods;
constexpr size_t kArraysAt = kRelationsAt + counts::kRelations;

// Host calls that registering one item takes (new attribute object, new item reference, Init,
// SetItemRef, GetItems, GetItem, Add), one more where its reference also goes to CommandList or
// RelationList.
constexpr size_t kCallsPerItem = 7;
constexpr size_t kCallsPerListedItem = kCallsPerItem + 1;

// Each host item of the list as its item reference names it (a foreign item as "<foreign>", -1),
// checking that its attribute object is of the kind its reference gives.
std::vector<NamedItem> itemNames(ItemListObj& list) {
    std::vector<NamedItem> names;
    for (auto& item : list.items) {
        AttrsCore* attrs = attrsOf(item.get());
        if (attrs) {
            EXPECT_EQ(attrs->kind(), attrs->ref().kind) << utf8(attrs->name());
        }
        names.push_back(attrs ? NamedItem{attrs->name(), attrs->ref().kind} : NamedItem{L"<foreign>", -1});
    }
    return names;
}

// The component's catalogue, kind by kind in the order of the Init operations.
std::vector<NamedItem> catalogueInInitOrder() {
    std::vector<NamedItem> all;
    auto add = [&](const auto& entries, long kind) {
        for (const auto& entry : entries) all.emplace_back(entry.name, kind);
    };
    add(zrk::catalogue::variables(), zrk::KIND_VARIABLE);
    add(zrk::catalogue::commands(), zrk::KIND_COMMAND);
    add(zrk::catalogue::collections(), zrk::KIND_COLLECTION);
    add(zrk::catalogue::menus(), zrk::KIND_MENU);
    add(zrk::catalogue::methods(), zrk::KIND_METHOD);
    add(zrk::catalogue::unitRelations(), zrk::KIND_UNIT);
    add(zrk::catalogue::refreshRelations(), zrk::KIND_REFRESH);
    add(zrk::catalogue::writeAsOneRelations(), zrk::KIND_WRITE_AS_ONE);
    add(zrk::catalogue::arrays(), zrk::KIND_ARRAY);
    return all;
}

// --- registration -------------------------------------------------------------------------------

using CatalogueTest = Fixture;

TEST_F(CatalogueTest, FullRegistrationEntersEveryItemOnce) {
    for (auto& [operation, status] : host.registerAll()) EXPECT_EQ(status, S_OK) << operation;
    ItemListObj& items = *host.model->items;
    ASSERT_EQ(items.items.size(), counts::kItems);

    // Every item of the catalogue is entered with its kind, in the order of the Init operations,
    // and no name of a kind is entered twice.
    const auto names = itemNames(items);
    EXPECT_EQ(names, catalogueInInitOrder());
    EXPECT_EQ(std::set<NamedItem>(names.begin(), names.end()).size(), names.size()) << "an item entered twice";

    // The first and the last item of each kind, at their place in the Init order.
    const std::vector<std::pair<size_t, std::wstring>> spots = {
        {0, L"unique_device_type_code"},
        {5, L"units_code"},
        {kCommandsAt - 1, L"open_sensor_holdoff_mode"},
        {kCommandsAt, L"read_unique_identifier"},
        {kCollectionsAt - 1, L"write_write_protect_flag"},
        {kCollectionsAt, L"not_used_measurement"},
        {kMenusAt, L"upload_variables"},
        {kMethodsAt - 1, L"MENU_status_byte_4"},
        {kMethodsAt, L"dac_trim"},
        {kRelationsAt - 1, L"METHOD_variable_remapping"},
        {kRelationsAt, L"sensor1_measurement_relation"},
        {kArraysAt - 1, L"sensor_connect_1"},
        {kArraysAt, L"transmitter_variables"},
        {counts::kItems - 1, L"factory_protection_array"},
    };
    for (const auto& [at, name] : spots) EXPECT_EQ(names[at].first, name) << at;

    const auto commands = host.commands->infos();
    ASSERT_EQ(commands.size(), counts::kCommands);
    EXPECT_EQ(commands.front().name, L"read_unique_identifier");
    EXPECT_EQ(commands[14].name, L"read_transmitter_variables");
    EXPECT_EQ(commands.back().name, L"write_write_protect_flag");
    for (const auto& c : commands) EXPECT_EQ(c.kind, 1);

    const std::vector<std::pair<std::wstring, long>> relations = {
        {L"sensor1_measurement_relation", 6}, {L"sensor_1_trim_relation", 6}, {L"ambient_temp_relation", 6},
        {L"sensor_1_connection_relation", 5}, {L"write_protect_relation", 5}};
    const auto got = host.relations->infos();
    ASSERT_EQ(got.size(), relations.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, relations[i].first);
        EXPECT_EQ(got[i].kind, relations[i].second);
    }

    // A command's list entry is the very reference its attribute object received.
    for (size_t i = 0; i < counts::kCommands; ++i) {
        AttrsCore* attrs = attrsOf(items.items[kCommandsAt + i].get());
        ASSERT_TRUE(attrs);
        EXPECT_EQ(attrs->itemRef.get(), host.commands->entries[i].get()) << i;
    }
}

TEST_F(CatalogueTest, OneItemOfEachKindTakesTheStepsInOrder) {
    // CommandList and RelationList are passed in; they get numbers when first seen.
    EXPECT_EQ(host.init("InitCommands"), S_OK);
    const Lines firstCommand = {
        "new CmdAttrs -> #1",
        "new ItemRef -> #2",
        "#2 IItemRef.Init(\"read_unique_identifier\", 1)",
        "#3 IItemRefList.Add(#2, 0, 0)",
        "#1 ICmdAttrs.SetItemRef(#2)",
        "#4 IComponentModel.GetItems() -> #5",
        "#1 ICmdAttrs.GetItem() -> #6",
        "#5 IDDItemList.Add(#6)",
        "new CmdAttrs -> #7",
    };
    ASSERT_GE(trace().lines().size(), firstCommand.size());
    EXPECT_EQ(Lines(trace().lines().begin(), trace().lines().begin() + firstCommand.size()), firstCommand);
    EXPECT_EQ(trace().lines().size(), counts::kCommands * kCallsPerListedItem);

    struct Case {
        const char* init;
        Lines steps;
    } cases[] = {
        {"InitVariables",
         {"new VarAttrs -> #1", "new ItemRef -> #2", "#2 IItemRef.Init(\"unique_device_type_code\", 0)",
          "#1 IVarAttrs.SetItemRef(#2)", "#3 IComponentModel.GetItems() -> #4", "#1 IVarAttrs.GetItem() -> #5",
          "#4 IDDItemList.Add(#5)"}},
        {"InitMenus",
         {"new MenuAttrs -> #1", "new ItemRef -> #2", "#2 IItemRef.Init(\"upload_variables\", 2)",
          "#1 IMenuAttrs.SetItemRef(#2)", "#3 IComponentModel.GetItems() -> #4", "#1 IMenuAttrs.GetItem() -> #5",
          "#4 IDDItemList.Add(#5)"}},
        {"InitMethods",
         {"new MethodAttrs -> #1", "new ItemRef -> #2", "#2 IItemRef.Init(\"dac_trim\", 4)",
          "#1 IMethodAttrs.SetItemRef(#2)", "#3 IComponentModel.GetItems() -> #4", "#1 IMethodAttrs.GetItem() -> #5",
          "#4 IDDItemList.Add(#5)"}},
        {"InitArrays",
         {"new ArrayAttrs -> #1", "new ItemRef -> #2", "#2 IItemRef.Init(\"transmitter_variables\", 8)",
          "#1 IArrayAttrs.SetItemRef(#2)", "#3 IComponentModel.GetItems() -> #4", "#1 IArrayAttrs.GetItem() -> #5",
          "#4 IDDItemList.Add(#5)"}},
        {"InitCollections",
         {"new CollectionAttrs -> #1", "new ItemRef -> #2", "#2 IItemRef.Init(\"not_used_measurement\", 9)",
          "#1 ICollectionAttrs.SetItemRef(#2)", "#3 IComponentModel.GetItems() -> #4",
          "#1 ICollectionAttrs.GetItem() -> #5", "#4 IDDItemList.Add(#5)"}},
    };
    for (const auto& c : cases) {
        trace().clear();
        EXPECT_EQ(host.init(c.init), S_OK);
        ASSERT_GE(trace().lines().size(), c.steps.size()) << c.init;
        EXPECT_EQ(Lines(trace().lines().begin(), trace().lines().begin() + c.steps.size()), c.steps) << c.init;
    }

    // Relations: three unit relations and two refresh relations go to RelationList; the
    // write-as-one relation goes to no list.
    trace().clear();
    EXPECT_EQ(host.init("InitRelations"), S_OK);
    const Lines& lines = trace().lines();
    const size_t refreshAt = counts::kUnitRelations * kCallsPerListedItem;
    const size_t writeAsOneAt = refreshAt + counts::kRefreshRelations * kCallsPerListedItem;
    ASSERT_EQ(lines.size(), writeAsOneAt + counts::kWriteAsOneRelations * kCallsPerItem);
    const Lines unit = {"new UnitRelation -> #1", "new ItemRef -> #2",
                        "#2 IItemRef.Init(\"sensor1_measurement_relation\", 6)", "#3 IItemRefList.Add(#2, 0, 0)",
                        "#1 IUnitRelation.SetItemRef(#2)", "#4 IComponentModel.GetItems() -> #5",
                        "#1 IUnitRelation.GetItem() -> #6", "#5 IDDItemList.Add(#6)"};
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8), unit);
    // Each item brings three new objects: attribute object, item reference, host item.
    EXPECT_EQ(lines[refreshAt], "new RefreshRelation -> #13");
    EXPECT_EQ(lines[refreshAt + 2], "#14 IItemRef.Init(\"sensor_1_connection_relation\", 5)");
    EXPECT_EQ(lines[refreshAt + 3], "#3 IItemRefList.Add(#14, 0, 0)");
    EXPECT_EQ(lines[writeAsOneAt], "new WriteAsOneRelation -> #19");
    EXPECT_EQ(lines[writeAsOneAt + 2], "#20 IItemRef.Init(\"sensor_connect_1\", 7)");
    EXPECT_EQ(lines[writeAsOneAt + 3], "#19 IWriteAsOneRelation.SetItemRef(#20)");

    trace().clear();
    EXPECT_EQ(host.init("InitEditDisplays"), S_OK);
    EXPECT_TRUE(trace().lines().empty());
}

TEST_F(CatalogueTest, AFailedHostCallEndsRegistrationAndLeavesWhatWasRegistered) {
    // The tenth command's IDDItemList.Add is the 80th host call of InitCommands.
    trace().failAt(80, E_FAIL);
    EXPECT_EQ(host.init("InitCommands"), E_FAIL);
    EXPECT_EQ(host.commands->entries.size(), 10u);
    EXPECT_EQ(host.model->items->items.size(), 9u);
    EXPECT_EQ(trace().calls(), 80);
}

TEST_F(CatalogueTest, EveryFailingHostCallIsReturnedAndNothingIsLeaked) {
    // Every host call of InitRelations: the unit and refresh relations go to RelationList, the
    // write-as-one relation to no list.
    const size_t calls = (counts::kUnitRelations + counts::kRefreshRelations) * kCallsPerListedItem +
                         counts::kWriteAsOneRelations * kCallsPerItem;
    for (int n = 1; n <= static_cast<int>(calls); ++n) {
        HostSetup fresh = HostSetup::create();
        trace().clear();
        trace().failAt(n, static_cast<HRESULT>(0x80040000 + n));
        EXPECT_EQ(fresh.init("InitRelations"), static_cast<HRESULT>(0x80040000 + n)) << n;
        EXPECT_EQ(trace().calls(), n);
        trace().failAt(0, S_OK);
        EXPECT_EQ(outstanding(), 0) << "call " << n << "\n" << accountReport();
    }
}

TEST_F(CatalogueTest, ListsThatAreNotCalledUponMayBeNull) {
    EXPECT_EQ(dm()->InitVariables(host.model.get(), nullptr, nullptr), S_OK);
    EXPECT_EQ(dm()->InitCommands(host.model.get(), host.commands.get(), nullptr), S_OK);
    EXPECT_EQ(dm()->InitRelations(host.model.get(), nullptr, host.relations.get()), S_OK);
    EXPECT_EQ(dm()->InitEditDisplays(nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(host.model->items->items.size(), counts::kVariables + counts::kCommands + counts::kRelations);

    // A list or component model that must be called upon and is null fails the operation.
    EXPECT_EQ(dm()->InitCommands(host.model.get(), nullptr, host.relations.get()), E_POINTER);
    EXPECT_EQ(dm()->InitRelations(host.model.get(), host.commands.get(), nullptr), E_POINTER);
    EXPECT_EQ(dm()->InitMenus(nullptr, nullptr, nullptr), E_POINTER);
}

TEST_F(CatalogueTest, ASecondRegistrationAddsEverythingAgain) {
    EXPECT_EQ(host.init("InitCommands"), S_OK);
    EXPECT_EQ(host.init("InitCommands"), S_OK);
    ASSERT_EQ(host.commands->entries.size(), 2 * counts::kCommands);
    EXPECT_NE(host.commands->entries[0].get(), host.commands->entries[counts::kCommands].get());
    EXPECT_EQ(host.model->items->items.size(), 2 * counts::kCommands);
}

// --- dispatch -------------------------------------------------------------------------------------

using DispatchTest = Fixture;

TEST_F(DispatchTest, NamesThatMatchNoItemLeaveTheObjectAsItWas) {
    const std::vector<Bstr> names = {Bstr(L"Units_code"), Bstr(L"units_code "), Bstr(L"units_cod"), Bstr(L""),
                                     Bstr(), Bstr(std::wstring_view(L"units_code\0x", 12)), Bstr(L"read_pv"),
                                     Bstr(L"__ZRK__status_display")};
    for (auto name : names) {
        Held<IVarAttrs> obj = makeVarAttrs().as<IVarAttrs>();
        IVarAttrs* before = obj.get();
        Held<IVarAttrs> result;
        EXPECT_EQ(dm()->ComputeVarAttrs(host.kernel.get(), host.model.get(), name.ref(), obj.inout(), result.out()),
                  S_OK);
        EXPECT_EQ(obj.get(), before);
        EXPECT_EQ(result.get(), before);
    }
    EXPECT_TRUE(trace().lines().empty());

    // A null object: with an unknown name the result is null and the call succeeds; with the name
    // of an item there is nothing to fill and the call fails.
    struct Case {
        const wchar_t* name;
        HRESULT status;
    } cases[] = {{L"no_such_item", S_OK}, {L"units_code", E_POINTER}};
    for (const auto& c : cases) {
        Bstr name(c.name);
        IVarAttrs* none = nullptr;
        Held<IVarAttrs> result;
        EXPECT_EQ(dm()->ComputeVarAttrs(host.kernel.get(), host.model.get(), name.ref(), &none, result.out()),
                  c.status);
        EXPECT_EQ(result.get(), nullptr);
    }
    Bstr name(L"units_code");
    EXPECT_EQ(dm()->ComputeVarAttrs(host.kernel.get(), host.model.get(), name.ref(), nullptr, nullptr), E_POINTER);
}

TEST_F(DispatchTest, EditDisplaysAndUnknownMethodsDoNothing) {
    Held<IEditDisplayAttrs> obj = makeEditDisplayAttrs().as<IEditDisplayAttrs>();
    IEditDisplayAttrs* before = obj.get();
    for (const wchar_t* n : {L"root_menu", L"units_code", L""}) {
        Bstr name(n);
        Held<IEditDisplayAttrs> result;
        EXPECT_EQ(dm()->ComputeEditDisplayAttrs(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                result.out()),
                  S_OK);
        EXPECT_EQ(result.get(), before);
    }
    Bstr method(L"no_such_method");
    VARIANT_BOOL inAbort = VARIANT_FALSE;
    IDDItem* item = nullptr;
    EXPECT_EQ(dm()->ExecuteMethodBody(host.kernel.get(), host.model.get(), method.ref(), &item, &inAbort), S_OK);
    EXPECT_TRUE(host.model->contextRequests.empty());
    EXPECT_TRUE(trace().lines().empty());
}

TEST_F(DispatchTest, VarTypeAnswersAsVarAttrs) {
    for (const wchar_t* n : {L"units_code", L"device_status", L"no_such_item"}) {
        Lines traces[2];
        HRESULT statuses[2];
        for (int i = 0; i < 2; ++i) {
            Held<IVarAttrs> obj = makeVarAttrs().as<IVarAttrs>();
            Held<IVarAttrs> result;
            Bstr name(n);
            trace().clear();
            statuses[i] = i == 0 ? dm()->ComputeVarAttrs(host.kernel.get(), host.model.get(), name.ref(),
                                                         obj.inout(), result.out())
                                 : dm()->ComputeVarType(host.kernel.get(), host.model.get(), name.ref(),
                                                        obj.inout(), result.out());
            traces[i] = trace().lines();
            EXPECT_EQ(result.get(), obj.get());
        }
        EXPECT_EQ(statuses[0], statuses[1]);
        EXPECT_EQ(traces[0], traces[1]);
    }
}

TEST_F(DispatchTest, ValidityIsTrueWithoutHostCalls) {
    Bstr name(L"units_code");
    Held<IVarAttrs> var = makeVarAttrs().as<IVarAttrs>();
    Held<IMethodAttrs> method = makeMethodAttrs().as<IMethodAttrs>();
    VARIANT_BOOL valid = VARIANT_FALSE;
    EXPECT_EQ(dm()->ComputeVarValidity(host.kernel.get(), host.model.get(), name.ref(), var.inout(), &valid), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    valid = VARIANT_FALSE;
    EXPECT_EQ(dm()->ComputeMethodValidity(nullptr, nullptr, nullptr, method.inout(), &valid), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    EXPECT_EQ(dm()->ComputeVarValidity(nullptr, nullptr, nullptr, nullptr, nullptr), E_POINTER);
    EXPECT_TRUE(trace().lines().empty());
}

TEST_F(DispatchTest, CompilerAttributesAreANewEmptyCollectionEachTime) {
    Held<IKeyedCollection> first, second;
    ASSERT_EQ(dm()->GetCompilerAttrs(first.out()), S_OK);
    ASSERT_EQ(dm()->GetCompilerAttrs(second.out()), S_OK);
    ASSERT_TRUE(first.get() && second.get());
    EXPECT_NE(first.get(), second.get());
    long count = -1;
    EXPECT_EQ(first->get_Count(&count), S_OK);
    EXPECT_EQ(count, 0);
    // The host holds the only reference to each.
    EXPECT_EQ(first->AddRef(), 2u);
    EXPECT_EQ(first->Release(), 1u);
}

// Every operation through IDispatch, with the dispatch id of its position.
TEST_F(DispatchTest, EveryOperationIsReachedThroughIDispatch) {
    IDispatch* disp = nullptr;
    ASSERT_EQ(dm()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp)), S_OK);
    Held<IDispatch> held = Held<IDispatch>::adopt(disp);

    auto object = [](IUnknown* p) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_DISPATCH;
        p->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&v.pdispVal));
        return v;
    };
    const wchar_t* names[] = {L"GetCompilerAttrs", L"InitVariables", L"InitCommands", L"InitCollections",
                              L"InitMenus", L"InitEditDisplays", L"InitMethods", L"InitRelations", L"InitArrays",
                              L"ComputeArrayAttrs", L"ComputeCmdAttrs", L"ComputeCollectionAttrs",
                              L"ComputeEditDisplayAttrs", L"ComputeMenuAttrs", L"ComputeMethodAttrs",
                              L"ComputeRefreshSpecifier", L"ComputeUnitSpecifier", L"ComputeVarAttrs",
                              L"ComputeWriteAsOneSpecifier", L"ExecuteMethodBody", L"ComputeMethodValidity",
                              L"ComputeVarType", L"ComputeVarValidity"};
    for (int position = 1; position <= 23; ++position) {
        const DISPID id = 0x60030000 + position - 1;
        DISPID looked = 0;
        LPOLESTR name = const_cast<LPOLESTR>(names[position - 1]);
        ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, 0, &looked), S_OK) << position;
        EXPECT_EQ(looked, id);

        HostSetup fresh = HostSetup::create();
        Held<IDispatch> attrs;
        BSTR itemName = SysAllocString(L"no_such_item");
        IDispatch* objSlot = nullptr;
        VARIANT_BOOL inAbort = VARIANT_FALSE;
        std::vector<VARIANT> args;  // in reverse order
        if (position >= 2 && position <= 9) {
            args = {object(fresh.relations.get()), object(fresh.commands.get()), object(fresh.model.get())};
        } else if (position >= 10) {
            static const long kinds[] = {8, 1, 9, 3, 2, 4, 5, 6, 0, 7, -1, 4, 0, 0};
            long kind = kinds[position - 10];
            if (kind >= 0) {
                attrs = makeAttrsOfKind(kind);
                attrs->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&objSlot));
            }
            VARIANT n, o, a;
            VariantInit(&n);
            VariantInit(&o);
            VariantInit(&a);
            n.vt = VT_BYREF | VT_BSTR;
            n.pbstrVal = &itemName;
            o.vt = VT_BYREF | VT_DISPATCH;
            o.ppdispVal = &objSlot;
            a.vt = VT_BYREF | VT_BOOL;
            a.pboolVal = &inAbort;
            if (position == 20) args.push_back(a);
            args.push_back(o);
            args.push_back(n);
            args.push_back(object(fresh.model.get()));
            args.push_back(object(fresh.kernel.get()));
        }
        DISPPARAMS params{args.empty() ? nullptr : args.data(), nullptr, static_cast<UINT>(args.size()), 0};
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(disp->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK)
            << names[position - 1];
        if (position == 2) {
            EXPECT_EQ(fresh.model->items->items.size(), counts::kVariables);
        }
        if (position == 21 || position == 23) {
            EXPECT_EQ(result.vt, VT_BOOL);
        }
        if (position == 1) {
            EXPECT_EQ(result.vt, VT_DISPATCH);
        }
        VariantClear(&result);
        for (auto& v : args)
            if (!(v.vt & VT_BYREF)) VariantClear(&v);
        if (objSlot) objSlot->Release();
        SysFreeString(itemName);
    }
}

}  // namespace

// --- robustness --------------------------------------------------------------------------------

namespace {

// Whatever a host leaves out (no kernel, no component model), every item's request ends with a
// status, never a crash, and leaves no reference behind.
TEST_F(DispatchTest, MissingHostObjectsNeverCrashABuilderOrBody) {
    auto sweep = [&](auto entries, long kind) {
        for (const auto& entry : entries) {
            Held<IDispatch> obj = makeAttrsOfKind(kind);
            AttrsCore* attrs = attrsOf(obj.get());
            ASSERT_TRUE(attrs);
            HRESULT hr = computeAttrs(dm(), nullptr, nullptr, entry.name, *attrs);
            EXPECT_TRUE(hr == S_OK || FAILED(hr)) << testing::PrintToString(std::wstring(entry.name));
            EXPECT_EQ(outstanding(), 0) << testing::PrintToString(std::wstring(entry.name)) << accountReport();
        }
    };
    sweep(zrk::catalogue::variables(), 0);
    sweep(zrk::catalogue::commands(), 1);
    sweep(zrk::catalogue::menus(), 2);
    sweep(zrk::catalogue::methods(), 4);
    sweep(zrk::catalogue::refreshRelations(), 5);
    sweep(zrk::catalogue::unitRelations(), 6);
    sweep(zrk::catalogue::writeAsOneRelations(), 7);
    sweep(zrk::catalogue::arrays(), 8);
    sweep(zrk::catalogue::collections(), 9);

    for (const auto& entry : zrk::catalogue::methods()) {
        hosttest::Bstr name(entry.name);
        HRESULT hr = dm()->ExecuteMethodBody(nullptr, nullptr, name.ref(), nullptr, nullptr);
        EXPECT_TRUE(hr == S_OK || FAILED(hr));
        EXPECT_EQ(outstanding(), 0) << testing::PrintToString(std::wstring(entry.name)) << accountReport();
    }
}

}  // namespace

// --- host class factories ------------------------------------------------------------------------

namespace {

// Every host class's factory use since the last resetFactoryUse(), checked as after one request:
// each class used was fetched once, and no factory is held or locked. The classes that break it.
std::vector<std::string> factoryProblems() {
    std::vector<std::string> problems;
    size_t count = 0;
    const HostClass* classes = hostClasses(&count);
    for (size_t i = 0; i < count; ++i) {
        FactoryUse u = factoryUse(classes[i].name);
        if (u.handedOut == (u.created > 0 ? 1 : 0) && u.held == 0 && u.locks == 0) continue;
        problems.push_back(std::string(classes[i].name) + ": handed out " + std::to_string(u.handedOut) +
                           ", created " + std::to_string(u.created) + ", held " + std::to_string(u.held) +
                           ", locks " + std::to_string(u.locks));
    }
    return problems;
}

int createdInAll() {
    size_t count = 0;
    const HostClass* classes = hostClasses(&count);
    int created = 0;
    for (size_t i = 0; i < count; ++i) created += factoryUse(classes[i].name).created;
    return created;
}

long newLines() {
    long n = 0;
    for (const auto& line : trace().lines()) n += line.rfind("new ", 0) == 0;
    return n;
}

using FactoryTest = Fixture;

// Registration and every item's request (the kernel asking the component again inside many of
// them) fetch each class they use once and hold nothing afterwards.
TEST_F(FactoryTest, EachRequestFetchesAClassOnceAndReleasesItAtItsEnd) {
    for (const char* init : {"InitVariables", "InitCommands", "InitCollections", "InitMenus", "InitMethods",
                             "InitRelations", "InitArrays"}) {
        resetFactoryUse();
        ASSERT_EQ(host.init(init), S_OK);
        EXPECT_THAT(factoryProblems(), testing::ElementsAre()) << init;
        EXPECT_GT(factoryUse("ItemRef").created, 1) << init;
    }

    long nested = 0;  // objects created by the requests the kernel made inside
    auto request = [&](const wchar_t* name, long kind) {
        Held<IDispatch> obj = makeAttrsOfKind(kind);
        AttrsCore* attrs = attrsOf(obj.get());
        ASSERT_TRUE(attrs);
        resetFactoryUse();
        trace().clear();
        EXPECT_EQ(host.compute(name, *attrs), S_OK) << utf8(name);
        EXPECT_THAT(factoryProblems(), testing::ElementsAre()) << utf8(name);
        nested += createdInAll() - newLines();
    };
    for (const auto& e : zrk::catalogue::variables()) request(e.name, 0);
    for (const auto& e : zrk::catalogue::commands()) request(e.name, 1);
    for (const auto& e : zrk::catalogue::menus()) request(e.name, 2);
    for (const auto& e : zrk::catalogue::methods()) request(e.name, 4);
    for (const auto& e : zrk::catalogue::refreshRelations()) request(e.name, 5);
    for (const auto& e : zrk::catalogue::unitRelations()) request(e.name, 6);
    for (const auto& e : zrk::catalogue::writeAsOneRelations()) request(e.name, 7);
    for (const auto& e : zrk::catalogue::arrays()) request(e.name, 8);
    for (const auto& e : zrk::catalogue::collections()) request(e.name, 9);
    EXPECT_GT(nested, 0) << "no request of the kernel created host objects";

    int bodiesCreated = 0;
    for (const auto& e : zrk::catalogue::methods()) {
        Held<IDDItem> item(host.model->items->find(e.name, KIND_METHOD));
        Bstr name(e.name);
        VARIANT_BOOL inAbort = VARIANT_FALSE;
        resetFactoryUse();
        // With the context's default answers some bodies end in a fault of their own: still one request.
        dm()->ExecuteMethodBody(host.kernel.get(), host.model.get(), name.ref(), item.inout(), &inAbort);
        bodiesCreated += createdInAll();
        EXPECT_THAT(factoryProblems(), testing::ElementsAre()) << utf8(e.name);
        host.model->context->tables.clear();
    }
    EXPECT_GT(bodiesCreated, 0);
}

// Nothing is kept from one request to the next: the second fetches again.
TEST_F(FactoryTest, EveryRequestFetchesAfresh) {
    resetFactoryUse();
    ASSERT_EQ(host.init("InitCommands"), S_OK);
    ASSERT_EQ(host.init("InitCommands"), S_OK);
    FactoryUse refs = factoryUse("ItemRef");
    EXPECT_EQ(refs.handedOut, 2);
    EXPECT_EQ(refs.created, static_cast<int>(2 * counts::kCommands));  // one item reference per command
    EXPECT_EQ(refs.held, 0);
}

// A request that a failing host call ends, wherever it fails, still fetched each class at most
// once and released everything it fetched (the sweep checks the references itself).
TEST_F(FactoryTest, ARequestEndedByAFailingHostCallReleasesItsFactories) {
    for (const wchar_t* name : {L"read_unique_identifier", L"write_pv_damping_value"}) {
        std::vector<std::string> fetchedTwice;
        int classes = 0;
        auto s = sweep([&] {
            Held<ICmdAttrs> obj = makeCmdAttrs().as<ICmdAttrs>();
            Held<ICmdAttrs> result;
            Bstr n(name);
            resetFactoryUse();
            HRESULT hr = dm()->ComputeCmdAttrs(host.kernel.get(), host.model.get(), n.ref(), obj.inout(),
                                               result.out());
            size_t count = 0;
            const HostClass* all = hostClasses(&count);
            int used = 0;
            for (size_t i = 0; i < count; ++i) {
                FactoryUse u = factoryUse(all[i].name);
                used += u.handedOut > 0;
                if (u.handedOut > 1) fetchedTwice.push_back(all[i].name);
            }
            classes = std::max(classes, used);
            return hr;
        });
        EXPECT_EQ(s.clean, S_OK);
        EXPECT_GE(classes, 4) << utf8(name);
        EXPECT_THAT(s.problems, testing::ElementsAre()) << utf8(name);
        EXPECT_THAT(fetchedTwice, testing::ElementsAre()) << utf8(name);
    }
}

// A class whose factory cannot be fetched ends the request with the platform's status; once the
// host registers its classes again, the next request is served by them.
TEST_F(FactoryTest, AFactoryThatCannotBeFetchedEndsTheRequestWithItsStatus) {
    shutdown();
    HRESULT withoutClasses = host.init("InitCommands");
    ASSERT_TRUE(SUCCEEDED(startup()));
    EXPECT_EQ(withoutClasses, REGDB_E_CLASSNOTREG);
    EXPECT_TRUE(trace().lines().empty());
    EXPECT_TRUE(host.commands->entries.empty());

    resetFactoryUse();
    EXPECT_EQ(host.init("InitCommands"), S_OK);
    EXPECT_EQ(factoryUse("CmdAttrs").handedOut, 1);
    EXPECT_EQ(host.commands->entries.size(), counts::kCommands);
}

// The request scope itself: the outermost one on the thread holds the factories, a nested one
// shares them, and outside any scope each object's factory is fetched and released at once.
TEST_F(FactoryTest, TheOutermostRequestHoldsTheFactoriesUntilItEnds) {
    auto createRef = [] {
        return zrk::guarded([] { zrk::create<IItemRef>(CLSID_ItemRef); });
    };
    resetFactoryUse();
    EXPECT_EQ(createRef(), S_OK);
    EXPECT_EQ(createRef(), S_OK);
    EXPECT_EQ(factoryUse("ItemRef").handedOut, 2);
    EXPECT_EQ(factoryUse("ItemRef").held, 0);

    resetFactoryUse();
    {
        zrk::HostRequest outer;
        EXPECT_EQ(createRef(), S_OK);
        {
            zrk::HostRequest nested;
            EXPECT_EQ(createRef(), S_OK);
        }
        EXPECT_EQ(factoryUse("ItemRef").held, 1) << "the nested request released the outer one's factory";
        trace().failAt(1, E_ACCESSDENIED);
        EXPECT_EQ(createRef(), E_ACCESSDENIED);
        EXPECT_EQ(createRef(), S_OK);
        FactoryUse inside = factoryUse("ItemRef");
        EXPECT_EQ(inside.handedOut, 1);
        EXPECT_EQ(inside.created, 4);
        EXPECT_EQ(inside.held, 1);
    }
    EXPECT_EQ(factoryUse("ItemRef").held, 0);
    EXPECT_EQ(factoryUse("ItemRef").locks, 0);
}

}  // namespace
