// The builders of the big standard code tables: units_code,
// transfer_function_code, material_code, alarm_selection_code, write_protect_code and
// company_identification_code. Each must be the code-table frame over its rows: the
// whole call sequence, what the host's type object holds afterwards, the facts the description states of
// each table, the texts that other builders copy from them (through the kernel, end to end), and
// every host call failing once. The rows themselves are compared with the description's row lists by
// units_code_test and standard_tables_test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/copy_enum.h"
#include "items/tables/code_tables.h"
#include "tests/support/host_fixture.h"
#include "tests/support/var_expect.h"

using namespace hosttest;
using namespace vartest;
using zrk::EnumRow;
using zrk::EnumRows;
namespace tables = zrk::tables;

namespace {

struct BigTable {
    const wchar_t* name;
    EnumRows rows;
    size_t count;  // rows, as the description states
};

const BigTable kTables[] = {
    {L"units_code", tables::kUnitsCode, 174},
    {L"transfer_function_code", tables::kTransferFunctionCode, 14},
    {L"material_code", tables::kMaterialCode, 47},
    {L"alarm_selection_code", tables::kAlarmSelectionCode, 7},
    {L"write_protect_code", tables::kWriteProtectCode, 6},
    {L"company_identification_code", tables::kCompanyIdentificationCode, 144},
};

std::vector<Row> rowsOf(EnumRows rows) {
    std::vector<Row> out;
    for (const EnumRow& r : rows) out.push_back({r.value, r.description, r.help});
    return out;
}

class CodeTablesTest : public HostSetupTest {
protected:
    HRESULT compute(const wchar_t* name, const Held<VarAttrsObj>& obj) {
        Held<IVarAttrs> in(static_cast<IVarAttrs*>(obj.get()));
        IVarAttrs* passed = in.get();
        Held<IVarAttrs> result;
        Bstr n(name);
        HRESULT hr = host.dataModel->ComputeVarAttrs(host.kernel.get(), host.model.get(), n.ref(), in.inout(),
                                                     result.out());
        EXPECT_EQ(in.get(), passed);
        EXPECT_EQ(result.get(), SUCCEEDED(hr) ? passed : nullptr);
        return hr;
    }
};

TEST_F(CodeTablesTest, EachTableIsTheCodeTableFrameOverItsRows) {
    for (const BigTable& t : kTables) {
        Held<VarAttrsObj> obj = makeVarAttrs(t.name);
        trace().clear();
        ASSERT_EQ(compute(t.name, obj), S_OK) << utf8(t.name);
        VarExpect x;
        x.codeTable(253, rowsOf(t.rows));  // type 4, size 1, largest 253, the rows; then CLASS_LOCAL
        EXPECT_EQ(trace().lines(), number(x.lines)) << utf8(t.name);

        // What the host holds: exactly the listed rows in order, the value given to AddEnum equal
        // to the enumerator's own; no help, label or handling of the variable.
        VarTypeObj* type = obj->typeObj();
        EXPECT_EQ(type->largestEnumValue, 253);
        ASSERT_EQ(type->enums.size(), t.count) << utf8(t.name);
        ASSERT_EQ(t.rows.size(), t.count) << utf8(t.name);
        for (size_t i = 0; i < t.count; ++i) {
            EXPECT_EQ(type->enums[i].first, t.rows[i].value);
            EXPECT_EQ(type->enumAt(i)->value, t.rows[i].value);
        }
        EXPECT_EQ(type->enums.back().first, 253);
        EXPECT_FALSE(obj->help || obj->label || obj->constantUnit) << utf8(t.name);
        EXPECT_TRUE(obj->handling.empty()) << utf8(t.name);
        for (long i = 0; i <= 12; ++i)
            EXPECT_EQ(obj->classFlags->flags.at(i), i == 12 ? VARIANT_TRUE : VARIANT_FALSE);
    }
}

TEST_F(CodeTablesTest, UnitsCodeIsAddedInItsGroupOrder) {
    Held<VarAttrsObj> obj = makeVarAttrs(L"units_code");
    ASSERT_EQ(compute(L"units_code", obj), S_OK);
    VarTypeObj* type = obj->typeObj();
    std::vector<long> first;
    for (size_t i = 0; i < 8; ++i) first.push_back(type->enums[i].first);
    EXPECT_EQ(first, (std::vector<long>{32, 33, 34, 35, 1, 2, 3, 4}));  // temperature, then pressure
    std::vector<long> energy;
    for (size_t i = 129; i < 135; ++i) energy.push_back(type->enums[i].first);
    EXPECT_EQ(energy, (std::vector<long>{89, 126, 128, 164, 165, 162}));  // the one group not ascending
    std::vector<long> last;
    for (size_t i = 170; i < 174; ++i) last.push_back(type->enums[i].first);
    EXPECT_EQ(last, (std::vector<long>{250, 251, 252, 253}));
}

TEST_F(CodeTablesTest, RowsThatOtherBuildersCopyReadThroughTheKernel) {
    // Read through the kernel, which asks the component for the source table, as a host would.
    struct Copy {
        const wchar_t* source;
        long value;
        const wchar_t* text;
    };
    const Copy copies[] = {
        // the unit codes that the unit variables copy from units_code.
        {L"units_code", 32, L"degC|fr|°C|de|°C|kt|.b.degC.e."},
        {L"units_code", 33, L"degF|fr|°F|de|°F|kt|.b.degF.e."},
        {L"units_code", 34, L"degR|fr|°R|de|°R|kt|.b.degR.e."},
        {L"units_code", 35, L"Kelvin|de|Kelvin|kt|.b.Kelvin.e."},
        {L"units_code", 36, L"mV|kt|.b.mV.e."},
        {L"units_code", 37, L"ohm|de|Ohm|kt|.b.ohm.e."},
        {L"units_code", 250, L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
        // what write_protect shows.
        {L"write_protect_code", 0, L"No|fr|Non|de|Nein|kt|.b.No.e."},
        {L"write_protect_code", 1, L"Yes|fr|Oui|de|Ja|kt|.b.Yes.e."},
        // row 38 is the text of manufacturer_id's own enumerator.
        {L"company_identification_code", 38, L"Brevolant|kt|bureboranto"},
    };
    for (const Copy& c : copies) {
        trace().clear();
        zrk::Bstr text = zrk::CopyEnumDescription(host.kernel.get(), c.source, c.value);
        EXPECT_EQ(text.view(), std::wstring_view(c.text)) << utf8(c.source) << " " << c.value;
        VarExpect x;
        x.copy(c.source, c.value, c.text);
        EXPECT_EQ(trace().lines(), number(x.lines));
    }
}

TEST_F(CodeTablesTest, RowsThatMustNotExistAreAbsent) {
    struct Absent {
        const wchar_t* name;
        std::vector<long> values;
    };
    const Absent cases[] = {
        {L"units_code", {0, 156, 157, 158, 159, 170, 200, 234, 240, 249, 254, 255}},
        {L"transfer_function_code", {6, 100, 229}},
        {L"material_code", {29, 238}},
        {L"company_identification_code", {0, 141, 200, 249, 254, 255}},
    };
    for (const Absent& c : cases) {
        Held<VarAttrsObj> obj = makeVarAttrs(c.name);
        ASSERT_EQ(compute(c.name, obj), S_OK);
        for (long v : c.values) EXPECT_EQ(obj->typeObj()->findEnum(v), nullptr) << utf8(c.name) << " " << v;
    }
}

TEST_F(CodeTablesTest, EveryHostCallFailingEndsTheBuildWithItsStatus) {
    const HRESULT injected = static_cast<HRESULT>(0x8004DEAD);
    for (const BigTable& t : kTables) {
        Held<VarAttrsObj> first = makeVarAttrs(t.name);
        trace().clear();
        ASSERT_EQ(compute(t.name, first), S_OK);
        const int calls = trace().calls();
        for (int i = 1; i <= calls; ++i) {
            Held<VarAttrsObj> obj = makeVarAttrs(t.name);
            trace().clear();
            trace().failAt(i, injected);
            HRESULT hr = compute(t.name, obj);
            trace().failAt(0, S_OK);
            ASSERT_EQ(hr, injected) << utf8(t.name) << " call " << i;
            ASSERT_EQ(trace().calls(), i) << utf8(t.name) << " call " << i;
            ASSERT_EQ(outstanding(), 0) << utf8(t.name) << " call " << i << "\n" << accountReport();
        }
    }
}

}  // namespace
