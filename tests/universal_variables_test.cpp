// The identity variables of the universal command set through ComputeVarAttrs: what each one
// leaves on the host's object, whole sequences where the order matters, the enumerator texts that
// write_protect copies from the host, and failures of any host call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

namespace {

// Type codes as the type object stores them and as SetTypeCode shows them in the trace.
enum : long { TYPE_UNSIGNED_INTEGER = 3, TYPE_ENUMERATED = 4, TYPE_PACKED_ASCII = 8, TYPE_DATE = 11 };
// Indexes into the thirteen class flags, 0 through 12, that a build clears and then sets one of.
enum : long { CLASS_HART = 7, CLASS_DEVICE = 8 };
// Keys of the handling map; NO_HANDLING only marks a variable whose build makes no SetHandling
// call and is never used as a key.
enum : long { HANDLING_WRITE = 0, HANDLING_READ = 1, NO_HANDLING = -1 };

struct Variable {
    const wchar_t* name;
    const wchar_t* label;
    // Length in wide characters of the whole help text, all sections included.
    size_t helpLength;
    std::vector<std::wstring> helpSections;  // how the default, "|fr|", "|de|" and "|kt|" sections begin
    long type;
    short size;
    long classFlag;
    long handling;
};

const Variable kVariables[] = {
    {L"polling_address", L"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu", 781,
     {L"Polling Address- ", L"Adresse- ", L"Aufrufadresse- ", L"po-ru adoresu - "}, TYPE_UNSIGNED_INTEGER, 1,
     CLASS_HART, HANDLING_WRITE},
    {L"tag", L"Tag|fr|Référence|de|Instr.kennzeichen|kt|tagu", 1311,
     {L"Tag- ", L"Référence- ", L"Instrumentenkennz.- ", L"tagu - "}, TYPE_PACKED_ASCII, 8, CLASS_DEVICE,
     NO_HANDLING},
    {L"message", L"Message|fr|Message|de|Nachricht|kt|meltuse-zi", 549,
     {L"Message- ", L"Message- ", L"Nachricht- ", L"meltuse-zi - "}, TYPE_PACKED_ASCII, 32, CLASS_DEVICE,
     NO_HANDLING},
    {L"descriptor", L"Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu", 565,
     {L"Descriptor- ", L"Descripteur- ", L"Beschreibung- ", L"kizyutu - "}, TYPE_PACKED_ASCII, 16, CLASS_DEVICE,
     NO_HANDLING},
    {L"date", L"Date|fr|Date|de|Datum|kt|hiduke", 664, {L"Date- ", L"Date- ", L"Datum- ", L"hiduke - "}, TYPE_DATE,
     3, CLASS_DEVICE, NO_HANDLING},
    {L"write_protect", L"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi", 1143,
     {L"Write Protect Mode- ", L"Mode de protection en écriture- ", L"Schreibschutz- ", L"kakikomikinnsi mo-do - "},
     TYPE_ENUMERATED, 1, CLASS_DEVICE, HANDLING_READ},
    {L"private_label_distributor", L"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-", 455,
     {L"Private Label Distributor- ", L"Distributeur- ", L"Vertreiberkennzeichen- ", L"puraibe-to raberu "},
     TYPE_ENUMERATED, 1, CLASS_DEVICE, HANDLING_READ},
    {L"final_assembly_number", L"Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou", 374,
     {L"Final Assembly Number- ", L"Numéro d'ensemble final- ", L"Werknummer- ", L"seizoubanngou - "},
     TYPE_UNSIGNED_INTEGER, 3, CLASS_DEVICE, NO_HANDLING},
};

// The sections of a multi-language text; the tags must come as "|fr|", "|de|", "|kt|".
std::vector<std::wstring> sections(const std::wstring& text) {
    std::vector<std::wstring> out;
    size_t start = 0;
    for (const wchar_t* tag : {L"|fr|", L"|de|", L"|kt|"}) {
        size_t at = text.find(tag, start);
        if (at == std::wstring::npos) return out;
        out.push_back(text.substr(start, at - start));
        start = at + 4;
    }
    out.push_back(text.substr(start));
    return out;
}

// The whole help of polling_address, expected word for word as the argument of the first SetHelp
// call.
const std::wstring kPollingAddressHelp =
    L"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User to "
    L"control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog Output "
    L"1).|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument et modifiable par "
    L"l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant.|de|"
    L"Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des "
    L"Feldgerätes, vom Anwender änderbar: Betriebsart Multikommunikation für Analogausgang 1, und "
    L"Analogausgang 1 auf Festwert.|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno "
    L"sikibetuya, marutidoroltupumo-do oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no "
    L"konntoro-runi siyousaremasu.";

// A kernel that gives, for any variable, one prepared attribute object: the host's view of
// write_protect_code with texts of the test's choice.
class SourceKernel final : public KernelSlots {
public:
    const char* className() const override { return "Kernel"; }
    // The same attribute object is handed out for every GetVariable, whatever reference is asked
    // for.
    Held<VarAttrsObj> source = makeVarAttrs(L"write_protect_code");

    // Appends an enumerator and never replaces one, so changing the texts needs the enumerator
    // list cleared first.
    void setEnumerator(long value, const wchar_t* description, const wchar_t* help) {
        Held<EnumValueObj> e = make<EnumValueObj>();
        e->value = value;
        e->description = description;
        e->help = help;
        source->typeObj()->enums.emplace_back(value, Held<IEnumValue>(e.get()));
    }

    HRESULT STDMETHODCALLTYPE GetVariable(IItemRef** ref, IDispatch** result) override {
        // The call is recorded in the trace and the reference is ignored; the prepared object is
        // returned as the result.
        return call(this, "IDDKernel.GetVariable",
                    [&] { return give(result, static_cast<IDispatch*>(source.get())); }, ref, out(result));
    }

    // The operations this kernel does not serve: recorded, E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE GetItemArray(IItemRef**, IDispatch**) override {
        return reserved(this, "IDDKernel.GetItemArray");
    }
    HRESULT STDMETHODCALLTYPE GetArrayElement(IArrayAttrs**, VARIANT*, IDispatch**) override {
        return reserved(this, "IDDKernel.GetArrayElement");
    }
    HRESULT STDMETHODCALLTYPE GetCollectionMember(ICollectionAttrs**, VARIANT*, IDispatch**) override {
        return reserved(this, "IDDKernel.GetCollectionMember");
    }
    HRESULT STDMETHODCALLTYPE GetMethod(IItemRef**, IDispatch**) override { return reserved(this, "IDDKernel.GetMethod"); }
};

class UniversalVariablesTest : public HostSetupTest {
protected:
    // One ComputeVarAttrs of `name` on `obj`, from a cleared trace, through `kernel` (the host's own
    // when null).
    HRESULT build(const wchar_t* name, Held<VarAttrsObj>& obj, IDDKernel* kernel = nullptr) {
        // A new object is made only when none is passed, so a second build can run on an object
        // that already holds results.
        if (!obj) obj = makeVarAttrs(name);
        // The trace is cleared first, so it holds only this build's calls.
        trace().clear();
        return computeAttrs(host.dataModel.get(), kernel ? kernel : host.kernel.get(), host.model.get(), name, *obj);
    }

    // The lines of the trace that contain `what`, in order.
    static std::vector<std::string> linesWith(const std::string& what) {
        std::vector<std::string> out;
        for (const std::string& line : trace().lines())
            if (line.find(what) != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(UniversalVariablesTest, EachVariableLeavesItsAttributes) {
    for (const Variable& v : kVariables) {
        SCOPED_TRACE(utf8(v.name));
        Held<VarAttrsObj> obj = makeVarAttrs(v.name);
        // Flags set before the build: a handling block clears both, no handling block leaves them.
        obj->handling = {{HANDLING_WRITE, VARIANT_TRUE}, {HANDLING_READ, VARIANT_TRUE}};
        obj->classFlags->flags = {{0, VARIANT_TRUE}, {12, VARIANT_TRUE}};
        ASSERT_EQ(build(v.name, obj), S_OK);

        EXPECT_EQ(obj->label, v.label);
        ASSERT_TRUE(obj->help.has_value());
        EXPECT_EQ(obj->help->size(), v.helpLength);
        std::vector<std::wstring> help = sections(*obj->help);
        ASSERT_EQ(help.size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_THAT(help[i], StartsWith(v.helpSections[i])) << i;

        // at() throws for a missing key, so each of the thirteen flags must have been written.
        // Only the variable's own class flag may end true.
        for (long flag = 0; flag < 13; ++flag)
            EXPECT_EQ(obj->classFlags->flags.at(flag), flag == v.classFlag ? VARIANT_TRUE : VARIANT_FALSE) << flag;
        if (v.handling == NO_HANDLING) {
            EXPECT_THAT(linesWith("SetHandling"), ElementsAre());
            EXPECT_EQ(obj->handling.at(HANDLING_WRITE), VARIANT_TRUE);
            EXPECT_EQ(obj->handling.at(HANDLING_READ), VARIANT_TRUE);
        } else {
            // With a handling block, both entries are cleared and then exactly one is set true
            // again.
            EXPECT_EQ(obj->handling.at(HANDLING_WRITE), v.handling == HANDLING_WRITE ? VARIANT_TRUE : VARIANT_FALSE);
            EXPECT_EQ(obj->handling.at(HANDLING_READ), v.handling == HANDLING_READ ? VARIANT_TRUE : VARIANT_FALSE);
        }

        VarTypeObj* type = obj->typeObj();
        EXPECT_EQ(type->typeCode, v.type);
        EXPECT_EQ(type->size, v.size);
        EXPECT_TRUE(type->minValues.empty());
        // Only unsigned-integer variables get a scaling factor, maximum and formats, as the next
        // two tests show; minimum values stay empty for every variable.
        if (v.type != TYPE_UNSIGNED_INTEGER) {  // no defaults, limits or formats
            EXPECT_FALSE(type->scalingFactor.has_value());
            EXPECT_TRUE(type->maxValues.empty());
            EXPECT_FALSE(type->displayFormat.has_value());
            EXPECT_FALSE(type->editFormat.has_value());
        }
    }
}

TEST_F(UniversalVariablesTest, PollingAddressInOrder) {
    Held<VarAttrsObj> obj;
    ASSERT_EQ(build(L"polling_address", obj), S_OK);
    std::vector<std::string> expected = {
        "#1 IVarAttrs.SetHelp(" + quote(kPollingAddressHelp) + ")",
        R"(#1 IVarAttrs.SetLabel("Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu"))",
        "#1 IVarAttrs.SetHandling(0, false)",
        "#1 IVarAttrs.SetHandling(1, false)",
        "#1 IVarAttrs.SetHandling(0, true)",
        "#1 IVarAttrs.GetClassFlags() -> #2",
    };
    // Thirteen SetFlag calls clear flags 0 to 12 before flag 7 is set on a fresh GetClassFlags.
    for (int i = 0; i <= 12; ++i) expected.push_back("#2 IClassFlags.SetFlag(" + std::to_string(i) + ", false)");
    for (const char* line : {"#1 IVarAttrs.GetClassFlags() -> #2", "#2 IClassFlags.SetFlag(7, true)"})
        expected.push_back(line);
    // Each type setter is preceded by its own GetType call, which always returns the same object
    // #3.
    for (const char* call : {"SetTypeCode(3)", "SetSize(1)", "SetScalingFactor(VT_I2 1)", R"(SetDisplayFormat("%G"))",
                             R"(SetEditFormat("%G"))", "SetArithmeticOption(0)", "SetMaxValue(0, VT_I2 15)"}) {
        expected.push_back("#1 IVarAttrs.GetType() -> #3");
        expected.push_back(std::string("#3 IVarType.") + call);
    }
    EXPECT_THAT(trace().lines(), ElementsAreArray(expected));
}

TEST_F(UniversalVariablesTest, FinalAssemblyNumberReplacesTheDefaultEditFormat) {
    Held<VarAttrsObj> obj;
    ASSERT_EQ(build(L"final_assembly_number", obj), S_OK);
    // The edit format is set twice, first "%G" and then "8u", and the later call wins. 16777215 is
    // 2^24 - 1, the largest unsigned value in the three bytes given by SetSize(3).
    EXPECT_THAT(linesWith("IVarType."),
                ElementsAre("#3 IVarType.SetTypeCode(3)", "#3 IVarType.SetSize(3)",
                            "#3 IVarType.SetScalingFactor(VT_I2 1)", R"(#3 IVarType.SetDisplayFormat("%G"))",
                            R"(#3 IVarType.SetEditFormat("%G"))", "#3 IVarType.SetArithmeticOption(0)",
                            "#3 IVarType.SetMaxValue(0, VT_I4 16777215)", R"(#3 IVarType.SetEditFormat("8u"))"));
    EXPECT_EQ(obj->typeObj()->displayFormat, Text(L"%G"));
    EXPECT_EQ(obj->typeObj()->editFormat, Text(L"8u"));
}

TEST_F(UniversalVariablesTest, PrivateLabelDistributorHasTheOneEnumerator38) {
    Held<VarAttrsObj> obj;
    ASSERT_EQ(build(L"private_label_distributor", obj), S_OK);
    // Among the IVarType lines, the largest enumerator value comes third, after the type code and
    // the size.
    EXPECT_THAT(linesWith("IVarType.")[2], testing::EndsWith("SetLargestEnumValue(38)"));
    EXPECT_THAT(linesWith("IEnumValue."),
                ElementsAre("#4 IEnumValue.SetValue(38)", R"(#4 IEnumValue.SetDescription("Brevolant|kt|bureboranto"))",
                            R"(#4 IEnumValue.SetHelp(""))"));
    VarTypeObj* type = obj->typeObj();
    ASSERT_EQ(type->enums.size(), 1u);
    EXPECT_EQ(type->enums[0].first, 38);
    EXPECT_EQ(type->largestEnumValue, 38);
}

TEST_F(UniversalVariablesTest, WriteProtectCopiesTheDescriptionsOfWriteProtectCode) {
    Held<VarAttrsObj> obj;
    ASSERT_EQ(build(L"write_protect", obj), S_OK);
    VarTypeObj* type = obj->typeObj();
    EXPECT_EQ(type->largestEnumValue, 1);
    ASSERT_EQ(type->enums.size(), 2u);
    EXPECT_EQ(type->enums[0].first, 0);
    EXPECT_EQ(type->enumAt(0)->description, L"No|fr|Non|de|Nein|kt|.b.No.e.");
    // Each copied enumerator gets an empty help, even when the source has one.
    EXPECT_EQ(type->enumAt(0)->help, L"");  // the source's help is not copied
    EXPECT_EQ(type->enums[1].first, 1);
    EXPECT_EQ(type->enumAt(1)->description, L"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.");
    EXPECT_EQ(type->enumAt(1)->help, L"");

    // The steps of one enumerator, after the largest value.
    const std::vector<std::string>& lines = trace().lines();
    // The steps are found relative to this line, so the test does not depend on how many calls
    // come before it.
    auto first = std::find(lines.begin(), lines.end(), "#3 IVarType.SetLargestEnumValue(1)");
    ASSERT_NE(first, lines.end());
    // One enumerator's full path: create it and set its value, then look up write_protect_code
    // through a new item reference. The lookup walks from the variable to its type, finds the
    // enumerator with the same value and copies its description. The new enumerator then gets an
    // empty help and is added under its value. The window ends as the next enumerator is created.
    EXPECT_THAT(std::vector<std::string>(first + 1, first + 16),
                ElementsAre("new EnumValue -> #4", "#4 IEnumValue.SetValue(0)", "new ItemRef -> #5",
                            R"(#5 IItemRef.Init("write_protect_code", 0))", "#6 IDDKernel.GetVariable(#5) -> #7",
                            "#7 IVarAttrs.GetItem() -> #8", "#8 IDDItem.GetVarAttrs() -> #9",
                            "#9 IVarAttrs.GetType() -> #10", "#10 IVarType.FindEnum(0) -> #11",
                            R"(#11 IEnumValue.GetDescription() -> "No|fr|Non|de|Nein|kt|.b.No.e.")",
                            R"(#4 IEnumValue.SetDescription("No|fr|Non|de|Nein|kt|.b.No.e."))",
                            R"(#4 IEnumValue.SetHelp(""))", "#1 IVarAttrs.GetType() -> #3",
                            "#3 IVarType.AddEnum(0, #4)", "new EnumValue -> #12"));
}

TEST_F(UniversalVariablesTest, WriteProtectShowsWhatTheHostHoldsAtEachBuild) {
    Held<SourceKernel> kernel = make<SourceKernel>();
    kernel->setEnumerator(0, L"Off|fr|Arrêt", L"help 0");
    kernel->setEnumerator(1, L"On|fr|Marche", L"help 1");
    Held<VarAttrsObj> obj;
    ASSERT_EQ(build(L"write_protect", obj, kernel.get()), S_OK);
    EXPECT_EQ(obj->typeObj()->enumAt(0)->description, L"Off|fr|Arrêt");
    EXPECT_EQ(obj->typeObj()->enumAt(1)->description, L"On|fr|Marche");
    EXPECT_EQ(obj->typeObj()->enumAt(1)->help, L"");

    // The host's texts change; a second build on the same object adds both enumerators again.
    kernel->source->typeObj()->enums.clear();
    kernel->setEnumerator(0, L"Unlocked", L"");
    kernel->setEnumerator(1, L"Locked", L"");
    ASSERT_EQ(build(L"write_protect", obj, kernel.get()), S_OK);
    VarTypeObj* type = obj->typeObj();
    // The second build adds its two enumerators after the first build's two and removes nothing.
    ASSERT_EQ(type->enums.size(), 4u);
    EXPECT_EQ(type->enumAt(2)->description, L"Unlocked");
    EXPECT_EQ(type->enumAt(3)->description, L"Locked");
    // The trace was cleared before the second build, so 14 is its 13 clears plus one set.
    EXPECT_EQ(linesWith("IClassFlags.SetFlag").size(), 14u);  // cleared and set again

    // No enumerator with the value sought: the build ends with an error, never a call through null.
    kernel->source->typeObj()->enums.resize(1);
    Held<VarAttrsObj> other;
    EXPECT_EQ(build(L"write_protect", other, kernel.get()), E_POINTER);
    EXPECT_THAT(trace().lines().back(), testing::EndsWith("IVarType.FindEnum(1) -> null"));
    EXPECT_EQ(other->typeObj()->enums.size(), 1u);
}

TEST_F(UniversalVariablesTest, WriteProtectWithoutItsSourceFails) {
    // Without write_protect_code the kernel lookup returns null, so the build fails before any
    // description is copied.
    host.kernel->missing(L"write_protect_code");
    Held<VarAttrsObj> obj;
    EXPECT_EQ(build(L"write_protect", obj), E_POINTER);
    EXPECT_THAT(trace().lines().back(), testing::EndsWith("IDDKernel.GetVariable(#5) -> null"));
}

TEST_F(UniversalVariablesTest, AnyFailingCallEndsTheBuildWithItsStatus) {
    for (const Variable& v : kVariables) {
        // Each variable's build runs in a fresh object inside sweep, and s.clean is the status of
        // the whole run.
        SweepResult s = sweep([&] {
            Held<VarAttrsObj> obj = makeVarAttrs(v.name);
            return computeAttrs(host.dataModel.get(), host.kernel.get(), host.model.get(), v.name, *obj);
        });
        EXPECT_EQ(s.clean, S_OK) << utf8(v.name);
        // At least 18 host calls are recorded for every variable, and no problems.
        EXPECT_GE(s.calls, 18) << utf8(v.name);
        EXPECT_THAT(s.problems, ElementsAre()) << utf8(v.name);
    }
}

}  // namespace
