// The common-practice variables and commands through ComputeVarAttrs and ComputeCmdAttrs: the
// whole host-call sequence of every item, written as data from the description; the index block
// over arrays with chosen elements; code-indexed members that follow the host's current values;
// unresolved references; and a failure of any host call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <map>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/command_expect.h"
#include "tests/support/command_rows.h"
#include "tests/support/host_fixture.h"
#include "tests/support/var_expect.h"

using namespace hosttest;
using namespace vartest;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// ---- the five additional status bytes ----

// xmtr_specific_status_0
const std::vector<Bit> k_xmtr_specific_status_0 = {
    {1, L"Invalid EEPROM Configuration",
     L"Invalid EEPROM Configuration - The DATA in the EEPROM is not valid. Return the device to the manufacturer.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {2, L"RAM failure|fr|Défaut RAM|de|RAM Fehler|kt|.b.RAM .e.kosyou",
     L"The device software has detected a RAM failure. Cycle the power on the device and if the problem persists, return the device to the manufacturer.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {4, L"ROM Checksum Error",
     L"ROM Checksum Error - The device software has detected a problem with the onboard ROM. Return the device to the manufacturer.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {8, L"CPU EEPROM Failure",
     L"CPU EEPROM Failure - The device software has detected a problem with the onboard EEPROM. Return the device to the manufacturer.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {16, L"Status Bit 0-4",
     L"The device has detected a problem in the Micro Hardware Errors Byte.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {32, L"Status Bit 0-5",
     L"The device has detected a problem in the Micro Hardware Errors Byte.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {64, L"Status Bit 0-6",
     L"The device has detected a problem in the Micro Hardware Errors Byte.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {128, L"EEPROM Checksum Failure",
     L"A User Area or Factory Area Checksum Failure has occured. Return the device to the manufacturer.",
     true, {0, 7, 10, 11}, {{3, false, true}}},
};
// xmtr_specific_status_1
const std::vector<Bit> k_xmtr_specific_status_1 = {
    {1, L"A/D ASIC Receive Error",
     L"The device software detected an error in the A/D ASIC communications.",
     true, {0, 7, 8, 12}, {{3, false, true}}},
    {2, L"A/D ASIC Transmission Error",
     L"The device software detected an error in the A/D ASIC communications.",
     true, {0, 7, 8, 12}, {{3, false, true}}},
    {4, L"A/D ASIC Conversion Error",
     L"The device software detected that the A/Dconverter detected a conversion overflow.",
     true, {0, 7, 8, 12}, {{3, false, true}}},
    {8, L"A/D ASIC Reference Error",
     L"The device software detected that the A/D converter reference is out of range.",
     true, {0, 7, 8, 12}, {{3, false, true}}},
    {16, L"A/D ASIC Interrupt Error",
     L"The A/D ASIC interupt timing was invalid.",
     true, {0, 7, 8, 12}, {{3, false, true}}},
    {32, L"Status Bit 1-5",
     L"The device has detected a problem in the A/D Hardware Errors Byte.",
     true, {0, 7, 8, 12}, {{3, false, true}}},
    {64, L"A/D ASIC Calibration Error",
     L"The device software detected an error in the A/D ASIC auto calibration.",
     true, {0, 7, 8, 12}, {{3, false, true}}},
    {128, L"A/D ASIC General Failure",
     L"The device software has detected an A/D ASIC error.",
     true, {0, 7, 8, 11}, {{3, false, true}}},
};
// xmtr_specific_status_2
const std::vector<Bit> k_xmtr_specific_status_2 = {
    {1, L"Status Bit 2-0",
     L"The device has detected a problem in the Operation Status Byte.",
     true, {3, 7, 9}, {}},
    {2, L"Status Bit 2-1",
     L"The device has detected a problem in the Operation Status Byte.",
     true, {3, 7, 9}, {}},
    {4, L"T/C Degradation Detected",
     L"The T/C Degradation Threshold has been exceeded.",
     true, {3, 7, 9}, {}},
    {8, L"Excess Correction",
     L"The device software detected an attempt to apply too much correction during a trim. The trim did not complete.",
     true, {4, 6, 9, 12}, {}},
    {16, L"Trim Update Failure",
     L"The trim could not be completed due to missed sensor updates.",
     true, {0, 7, 8, 12}, {}},
    {32, L"Status Bit 2-5",
     L"The device has detected a problem in the Operation Status Byte.",
     true, {3, 7, 9}, {}},
    {64, L"Status Bit 2-6",
     L"The device has detected a problem in the Operation Status Byte.",
     true, {3, 7, 9}, {}},
    {128, L"Excessive EMFs",
     L"The sensor(s) has an excessive amount of thermal EMFs.",
     true, {3, 7, 9}, {}},
};
// xmtr_specific_status_3
const std::vector<Bit> k_xmtr_specific_status_3 = {
    {1, L"Electronics Failure",
     L"The device has detected an electronics hardware failure.",
     true, {0, 7, 10, 11}, {{3, false, true}}},
    {2, L"Status Bit 3-1",
     L"The device has detected a problem in the Errors Summary Byte.",
     true, {4, 7, 9, 11}, {}},
    {4, L"Operation Status",
     L"One or more bits in the Operation Status byte are set.",
     true, {4, 7, 9, 11}, {}},
    {8, L"Sensor failure|fr|Défaut capteur|de|Ausfall Sensor|kt|sennsa- kosyou",
     L"The device software detected an open, shorted or an incorrectly connected sensor. Check the connections of the sensor.",
     true, {0, 7, 10, 11}, {{3, false, true}}},
    {16, L"Housing Failure",
     L"The device software detected that the sensor in the device terminal block has failed.",
     true, {0, 7, 10, 11}, {{3, false, true}}},
    {32, L"Status Bit 3-5",
     L"The device has detected a problem in the Errors Summary Byte.",
     true, {4, 7, 9, 11}, {}},
    {64, L"Status Bit 3-6",
     L"The device has detected a problem in the Errors Summary Byte.",
     true, {4, 7, 9, 11}, {}},
    {128, L"Status Bit 3-7",
     L"The device has detected a problem in the Errors Summary Byte.",
     true, {4, 7, 9, 11}, {}},
};
// xmtr_specific_status_4
const std::vector<Bit> k_xmtr_specific_status_4 = {
    {1, L"Sensor 1 Failed",
     L"The device software detected a failure in the attached sensor. Check the connections and verify the sensor integrity.",
     true, {0, 7, 9, 12}, {{1, false, true}}},
    {2, L"Sensor 1 Shorted",
     L"The device software detected a failure in the attached sensor. Check the connections and verify the sensor integrity.",
     true, {0, 7, 9, 12}, {{1, false, true}}},
    {4, L"Snsr 1 Out of Range",
     L"The computed sensor value is outside the sensor limits.",
     true, {2, 7, 9}, {}},
    {8, L"Sensor 2 Failed",
     L"The device software detected a failure in the attached sensor. Check the connections and verify the sensor integrity.",
     true, {0, 7, 9, 12}, {{1, false, true}}},
    {16, L"Sensor 2 Shorted",
     L"The device software detected a failure in the attached sensor. Check the connections and verify the sensor integrity.",
     true, {0, 7, 9, 12}, {{1, false, true}}},
    {32, L"Snsr 2 Out of Range",
     L"The computed sensor value is outside the sensor limits.",
     true, {2, 7, 9}, {}},
    {64, L"Terminal PRT Failure",
     L"The terminal block sensor has failed.",
     true, {0, 7, 10, 12}, {{3, false, true}}},
    {128, L"Terminal PRT Out of Range",
     L"The computed terminal temperature is outside the device operating limits.",
     true, {2, 7, 9}, {}},
};

// One row per additional status byte: the variable name that is built, the label and help the
// trace must carry, and the bit table its enumeration is checked against. The pointer refers to
// one of the namespace-scope tables above, so it stays valid for the whole run.
struct StatusByte {
    const wchar_t* name;
    const wchar_t* label;
    const wchar_t* help;
    const std::vector<Bit>* bits;
};

// The five status bytes in byte order. StatusBytesMakeTheirWholeSequences walks every row, so a
// row added here is also checked by that test.
const StatusByte kStatusBytes[] = {
    {L"xmtr_specific_status_0", L"Micro Bd Status",
     L"Field Device status information relating to: Failures, Warnings, or Status of Micro Board.",
     &k_xmtr_specific_status_0},
    {L"xmtr_specific_status_1", L"A/D ASIC Status",
     L"Field Device status information relating to: Failures, Warnings, or Status of the A/D ASIC.",
     &k_xmtr_specific_status_1},
    {L"xmtr_specific_status_2", L"Operation Status",
     L"Field Device status information relating to: Failures, Warnings, or Status of the Operation of the field "
     L"device.",
     &k_xmtr_specific_status_2},
    {L"xmtr_specific_status_3", L"Status Summary", L"Summary of other status bytes.", &k_xmtr_specific_status_3},
    {L"xmtr_specific_status_4", L"Sensor Status",
     L"Field Device status information relating to: Failures, Warnings, or Status of the sensor(s).",
     &k_xmtr_specific_status_4},
};

// Builds the expected host-call lines for one status byte, in the order the component makes them:
// help, label, handling, classes, type and size, then the bit enumeration over the byte's table.
// Each VarExpect call appends its lines, so the order of these steps is the order of the
// expectation, and moving one breaks the match with trace().lines(). The collected lines pass
// through number() before the comparison.
std::vector<std::string> statusByteCalls(const StatusByte& s) {
    VarExpect x;
    x.help(s.help);
    x.label(s.label);
    x.handling({1});
    x.classes({8, 10, 9});
    x.typeAndSize(5, 1);
    x.bitEnumeration(128, *s.bits);
    return number(x.lines);
}

// ---- the nine index variables ----

struct IndexVariable {
    // The variable's name. It is passed to Compute and used as the scoped trace text.
    const wchar_t* name;
    const wchar_t* label;  // null: the transmitter-variable codes set none
    // The expected help text. It is set on every row and is the first step of both expected
    // sequences.
    const wchar_t* help;
};

// The nine index variables. The four with a label take the labelled sequence in
// indexVariableCalls: classes, type, index block and edit action. The five transmitter-variable
// codes have a null label and take the unlabelled sequence.
const IndexVariable kIndexVariables[] = {
    {L"primary_variable_code", L"PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha",
     L"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
     L"variable has been mapped into the Primary Variable dynamic variable.|fr|Index primaire de groupe de "
     L"variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable "
     L"dynamique primaire.|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt "
     L"welche dynamische Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable."},
    {L"secondary_variable_code", L"SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha",
     L"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device "
     L"dynamic variable has been mapped into the Secondary Variable dynamic variable.|fr|Index secondaire de "
     L"groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la "
     L"variable dynamique secondaire.|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, "
     L"der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als zweite dynamische "
     L"Variable."},
    {L"tertiary_variable_code", L"TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha",
     L"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
     L"variable has been mapped into the Tertiary Variable dynamic variable.|fr|Index tertiaire de groupe de "
     L"variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable "
     L"dynamique tertiaire.|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der "
     L"anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable."},
    {L"fourth_variable_code", L"QV is",
     L"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
     L"variable has been mapped into the Fourth Variable dynamic variable.|fr|Index quatrième de groupe de "
     L"variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable "
     L"dynamique quatrième.|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der "
     L"anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable."},
    {L"transmitter_variable_code", nullptr,
     L"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic "
     L"with respect to time, with no user input.|fr|Index de groupe de variables dynamiques- Index identifiant "
     L"une variable d'instrument qui varie en fonction du temps sans intervention de l'utilisateur.|de|Index in "
     L"Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldgeräte Variablen, die ohne "
     L"Zutun des Bedieners sich ändern kann."},
    {L"transmitter_variable_code_1", nullptr,
     L"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the "
     L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La première d'un groupe "
     L"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
     L"dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code "
     L"erkannt wird."},
    {L"transmitter_variable_code_2", nullptr,
     L"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the "
     L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe "
     L"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
     L"dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code "
     L"erkannt wird."},
    {L"transmitter_variable_code_3", nullptr,
     L"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the "
     L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La troisième d'un groupe "
     L"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
     L"dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code "
     L"erkannt wird."},
    {L"transmitter_variable_code_4", nullptr,
     L"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the "
     L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe "
     L"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
     L"dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code "
     L"erkannt wird."},
};

// The index block over an array whose element list yields `indices`.
void indexBlock(VarExpect& x, const std::vector<short>& indices) {
    // The block has three phases. It resolves transmitter_variables through a fresh ItemRef,
    // fetches the item array from the kernel and installs its view as the type's indexed array. It
    // then installs a new IndexValueList. Finally it reads the elements back from the installed
    // view, not from the kernel, and enumerates them.
    x.add("new ItemRef -> $arrayref");
    x.add("$arrayref IItemRef.Init(\"transmitter_variables\", 8)");
    x.add("$kernel IDDKernel.GetItemArray($arrayref) -> $array");
    x.add("$array IArrayAttrs.GetItem() -> $arrayitem");
    x.add("$obj IVarAttrs.GetType() -> $type");
    x.add("$arrayitem IDDItem.GetArrayAttrs() -> $view");
    x.add("$type IVarType.SetIndexedArray($view)");
    x.add("$obj IVarAttrs.GetType() -> $type");
    x.add("new IndexValueList -> $values");
    x.add("$type IVarType.SetIndexValues($values)");
    x.add("$obj IVarAttrs.GetType() -> $type");
    x.add("$type IVarType.GetIndexedArray() -> $view");
    x.add("$view IArrayAttrs.GetElements() -> $elements");
    x.add("$elements IDispatch.Invoke(DISPID_NEWENUM) -> $enumerator");
    // Each element costs four calls after its Next: a fresh GetType, GetIndexValues, the element's
    // GetIndex, then Add of that index as VT_I2. The values therefore land in enumeration order,
    // with no sorting or merging. For {2, 250, 1} this gives three rounds adding VT_I2 2, VT_I2
    // 250 and VT_I2 1.
    for (size_t i = 0; i < indices.size(); ++i) {
        std::string e = "$element" + std::to_string(i);
        // Each element gets its own $elementN name, so every GetIndex line is tied to the element
        // its Next returned.
        x.add("$enumerator IEnumVARIANT.Next(1) -> VT_DISPATCH " + e);
        x.add("$obj IVarAttrs.GetType() -> $type");
        x.add("$type IVarType.GetIndexValues() -> $values");
        x.add(e + " IArrayElement.GetIndex() -> " + std::to_string(indices[i]));
        x.add("$values IIndexValueList.Add(VT_I2 " + std::to_string(indices[i]) + ")");
    }
    // The enumeration ends with one Next that returns none. With an empty index list this line
    // follows the Invoke directly, and no Add is expected.
    x.add("$enumerator IEnumVARIANT.Next(1) -> none");
}

// Expected sequence for one index variable. Help comes first in both branches. A labelled variable
// then sets label, class 7, and type 6 of size 1, runs the index block, and finishes with an
// edit-action list.
std::vector<std::string> indexVariableCalls(const IndexVariable& v, const std::vector<short>& indices) {
    VarExpect x;
    x.help(v.help);
    if (v.label) {
        x.label(v.label);
        x.classes({7});
        x.typeAndSize(6, 1);
        indexBlock(x, indices);
        // The edit actions are a new list holding one reference to warning_message, added with the
        // arguments 1 and 0. EachRequestInstallsItsOwnLists checks that this single entry is of
        // kind KIND_METHOD.
        x.add("new ItemRefList -> $actions");
        x.add("new ItemRef -> $methodref");
        x.add("$methodref IItemRef.Init(\"warning_message\", 4)");
        x.add("$actions IItemRefList.Add($methodref, 1, 0)");
        x.add("$obj IVarAttrs.SetEditActions($actions)");
    } else {
        // An unlabelled variable sets no label and no edit action. Its type comes before the index
        // block.
        x.typeAndSize(6, 1);
        indexBlock(x, indices);
        // Here the classes come after the index block. A failed array lookup therefore leaves them
        // unset, and NoArrayEndsTheRequestBeforeTheEditAction checks that
        // transmitter_variable_code_3's class flags stay empty.
        x.classes({12});
    }
    return number(x.lines);
}

// A kernel that gives one prepared item array, with elements of the test's choice, for any name.
class ArrayKernel final : public KernelSlots {
public:
    const char* className() const override { return "Kernel"; }
    // One array-attributes object for the kernel's whole life. Every GetItemArray hands out this
    // same object, and IndexVariablesMakeTheirWholeSequences checks that the type's indexed array
    // is its arrayView().
    Held<ArrayAttrsObj> array = makeArrayAttrs(L"transmitter_variables");

    // Replaces the array's element list with a new one holding one element per index, in the given
    // order, duplicates kept. An empty vector installs an empty list. Calling it between builds
    // changes what the next build enumerates while the array object stays the same.
    void elements(const std::vector<short>& indices) {
        Held<ArrayElementListObj> list = make<ArrayElementListObj>();
        for (short i : indices) {
            Held<ArrayElementObj> e = make<ArrayElementObj>();
            e->index = i;
            list->entries.push_back(Held<IArrayElement>(e.get()));
        }
        array->elements = Held<IArrayElementList>(list.get());
    }

    // Records the call with its reference and result, and answers with the prepared array as
    // IDispatch, going through IArrayAttrs. The reference is not inspected, so any name yields the
    // same array.
    HRESULT STDMETHODCALLTYPE GetItemArray(IItemRef** ref, IDispatch** result) override {
        return call(this, "IDDKernel.GetItemArray",
                    [&] { return give(result, static_cast<IDispatch*>(static_cast<IArrayAttrs*>(array.get()))); },
                    ref, out(result));
    }
    // The operations this kernel does not serve: recorded, E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE GetVariable(IItemRef**, IDispatch**) override {
        return reserved(this, "IDDKernel.GetVariable");
    }
    HRESULT STDMETHODCALLTYPE GetArrayElement(IArrayAttrs**, VARIANT*, IDispatch**) override {
        return reserved(this, "IDDKernel.GetArrayElement");
    }
    HRESULT STDMETHODCALLTYPE GetCollectionMember(ICollectionAttrs**, VARIANT*, IDispatch**) override {
        return reserved(this, "IDDKernel.GetCollectionMember");
    }
    HRESULT STDMETHODCALLTYPE GetMethod(IItemRef**, IDispatch**) override { return reserved(this, "IDDKernel.GetMethod"); }
};

// The valid values a variable ended with, as text.
std::vector<std::string> validValues(const Held<VarAttrsObj>& obj) {
    // Reads the IndexValueList the build installed on the variable's type and renders each value
    // with str(), giving entries such as "VT_I2 2". The result is empty when hostCast yields null,
    // either because there is no list or because the list is of another class.
    std::vector<std::string> out;
    auto* list = hostCast<IndexValueListObj>(obj->typeObj()->indexValues.get());
    if (list)
        for (const Var& v : list->values) out.push_back(v.str());
    return out;
}

// ---- the burst variables ----

const wchar_t kBurstCommandHelp[] =
    L"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled.|fr|Option de mode "
    L"rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si celui-ci est "
    L"activé.|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet "
    L"werden.|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno opusyonnwo "
    L"senntakudekimasu.";
// Label and help of burst_command_number. They are split from the rows below so the test can build
// its expectation from them.
const wchar_t kBurstCommandLabel[] = L"Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn";
// The three enumeration rows of burst_command_number as value, label and help. They are passed to
// enumeration(3, ...) in this order, which is the order the trace must show.
const std::vector<Row> kBurstCommandRows = {
    {1, L"PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.",
     L"Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu"},
    {2, L"% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu",
     L"Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage d'étendue de mesure "
     L"de la variable primaire et courant de la sortie analogique 1.|de|Prozent der Meßspanne der "
     L"Hauptvariablen und Strom Analogausgang 1|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 "
     L"dennryuu"},
    {3, L"Process vars/crnt|fr|Var proc/courant|de|Proz.variab/Strom|kt|purosesu bariaburu/dennryuu",
     L"All Dynamic Process Variables and Analog Output 1 Current|fr|Toutes les variables de procédé dynamiques "
     L"et courant de la sortie analogique 1.|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. "
     L"1|kt|subeteno dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."},
};
// Help of burst_mode_select. Its enumeration rows are written in the test itself because they come
// from burst_mode_control_code.
const wchar_t kBurstModeHelp[] =
    L"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field Device "
    L"will generate HART messages on the Link without individual requests from the Host.|fr|Sélection de mode "
    L"rafale- Sélection du mode rafale. Si le mode rafale est activé, l'instrument transmettra sur la liaison "
    L"des messages HART sans y être invité par l'hôte.|de|Burst-Betriebsart- aktiviert die Burst-Betriebsart. "
    L"Bei aktivierter Burst-Betriebsart sendet das Feldgerät HART Informationen aus, ohne Anforderung vom "
    L"Abfragemedium.|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. "
    L"ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.HART.e.no "
    L"meltuse-ziwo sousinnsimasu.";
const wchar_t kBurstModeLabel[] = L"Burst mode|fr|Mode rafale|de|Burst-Betriebsart|kt|ba-sutomo-do";

// ---- the commands ----

// A data item: a variable, or a member of an element of an item array whose index is the constant
// 1 (dynamic_variables) or a code variable's current value (transmitter_variables).
struct Item {
    // For a plain variable, the variable's name. For a member, the member name that is looked up
    // in the element's collection.
    std::wstring name;  // variable or member
    std::wstring code;  // member: the code variable, or empty for dynamic_variables[1]
    // Source position of the reference. It is only used to build the expected diagnostic text,
    // such as "162,132".
    int line = 0, column = 0;
    // `member` routes the item through member(), which resolves an array element. `info` and
    // `index` are passed unchanged to referenceItem.
    bool member = false, info = false, index = false;
};
// A plain variable reference with no flags.
Item V(const wchar_t* name) { return {name, L"", 0, 0, false, false, false}; }
// A variable reference with both the info and index flags set. Command 33's request items use it.
Item VInfoIndex(const wchar_t* name) { return {name, L"", 0, 0, false, true, true}; }
// A member of dynamic_variables[1]. The empty code is what tells member() to use the constant
// index 1.
Item PV(const wchar_t* member, int line, int column, bool info = false) {
    return {member, L"", line, column, true, info, false};
}
// A member of transmitter_variables whose index is the current value of `code`. The column is
// fixed at 76, which is why its diagnostics read "95, 76" and "96, 76".
Item TV(const wchar_t* code, const wchar_t* member, int line) { return {member, code, line, 76, true, false, false}; }

using Command = CommandRow<Item>;

// Response codes shared by several rows, each given as number, class and text. The text is looked
// up in kWholeDescriptions to form the expected SetDescription line, so every text used here must
// be a key there.
const Code kSuccess{0, RC_SUCCESS, L"No specific error"};
const Code kTooHigh{3, RC_DATA_ENTRY_ERROR, L"Value was too high"};
const Code kTooLow{4, RC_DATA_ENTRY_ERROR, L"Value was too low"};
const Code kTooFew{5, RC_MISC_ERROR, L"Too few data bytes received"};
const Code kSpecific{6, RC_MISC_ERROR, L"Field device specific error"};
const Code kProtected{7, RC_MODE_ERROR, L"In write protect mode"};
const Code kMultidrop{11, RC_MODE_ERROR, L"In multidrop mode"};
const Code kRestricted{16, RC_MODE_ERROR, L"Access restricted"};
// The reply of the commands that return only the two status items.
const std::vector<Item> kStatusReply = {V(L"response_code"), V(L"device_status")};

// One row per common-practice command: name, number, operation, request items, reply items, and
// response codes in the expected order. Expected turns a row into its trace. Only command 33 uses
// code-indexed members; the other commands' members go through dynamic_variables[1].
const std::vector<Command> kCommands = {
    {L"read_transmitter_variables", 33, OP_READ,
     {VInfoIndex(L"transmitter_variable_code_1"), VInfoIndex(L"transmitter_variable_code_2"),
      VInfoIndex(L"transmitter_variable_code_3"), VInfoIndex(L"transmitter_variable_code_4")},
     {V(L"response_code"), V(L"device_status"),
      V(L"transmitter_variable_code_1"), TV(L"transmitter_variable_code_1", L"DIGITAL_UNITS", 95),
      TV(L"transmitter_variable_code_1", L"DIGITAL_VALUE", 96),
      V(L"transmitter_variable_code_2"), TV(L"transmitter_variable_code_2", L"DIGITAL_UNITS", 98),
      TV(L"transmitter_variable_code_2", L"DIGITAL_VALUE", 99),
      V(L"transmitter_variable_code_3"), TV(L"transmitter_variable_code_3", L"DIGITAL_UNITS", 101),
      TV(L"transmitter_variable_code_3", L"DIGITAL_VALUE", 102),
      V(L"transmitter_variable_code_4"), TV(L"transmitter_variable_code_4", L"DIGITAL_UNITS", 104),
      TV(L"transmitter_variable_code_4", L"DIGITAL_VALUE", 105)},
     {kSuccess, {2, RC_MISC_ERROR, L"Invalid selection"}, kTooFew, {8, RC_MISC_WARNING, L"Update fail"}}},
    {L"write_pv_damping_value", 34, OP_WRITE,
     {PV(L"DAMPING_VALUE", 130, 48)},
     {V(L"response_code"), V(L"device_status"), PV(L"DAMPING_VALUE", 135, 78)},
     {kSuccess, kTooHigh, kTooLow, kTooFew, kSpecific, kProtected,
      {8, RC_DATA_ENTRY_WARNING, L"Set to nearest possible value"}, kRestricted}},
    {L"write_pv_range_values", 35, OP_WRITE,
     {PV(L"RANGE_UNITS", 162, 48, true), PV(L"UPPER_RANGE_VALUE", 162, 90), PV(L"LOWER_RANGE_VALUE", 162, 132)},
     {V(L"response_code"), V(L"device_status"), PV(L"RANGE_UNITS", 168, 48, true),
      PV(L"UPPER_RANGE_VALUE", 168, 90), PV(L"LOWER_RANGE_VALUE", 168, 132)},
     {kSuccess, {2, RC_DATA_ENTRY_ERROR, L"Invalid selection"}, kTooFew, kProtected,
      {9, RC_DATA_ENTRY_ERROR, L"Lower range value too high"}, {10, RC_DATA_ENTRY_ERROR, L"Lower range value too low"},
      {11, RC_DATA_ENTRY_ERROR, L"Upper range value too high"}, {12, RC_DATA_ENTRY_ERROR, L"Upper range value too low"},
      {13, RC_DATA_ENTRY_ERROR, L"Lower range value and upper range value out of limits"},
      {14, RC_DATA_ENTRY_ERROR, L"Span too small"}}},
    {L"set_pv_upper_range_value", 36, OP_COMMAND, {}, kStatusReply,
     {kSuccess, kSpecific, kProtected, {9, RC_PROCESS_ERROR, L"Applied process too high"},
      {10, RC_PROCESS_ERROR, L"Applied process too low"}, {14, RC_DATA_ENTRY_WARNING, L"Span too small"},
      kRestricted}},
    {L"set_pv_lower_range_value", 37, OP_COMMAND, {}, kStatusReply,
     {kSuccess, kSpecific, kProtected, {9, RC_PROCESS_ERROR, L"Applied process too high"},
      {10, RC_PROCESS_ERROR, L"Applied process too low"},
      {14, RC_DATA_ENTRY_WARNING, L"New lower range value pushed upper range value over upper sensor limit"},
      kRestricted}},
    {L"reset_configuration_change_flag", 38, OP_COMMAND, {}, kStatusReply,
     {kSuccess, kSpecific, kProtected, kRestricted}},
    {L"enter_exit_fixed_pv_current_mode", 40, OP_COMMAND,
     {PV(L"ANALOG_VALUE", 331, 48)},
     {V(L"response_code"), V(L"device_status"), PV(L"ANALOG_VALUE", 335, 78)},
     {kSuccess, kTooHigh, kTooLow, kTooFew, kSpecific, kProtected, kMultidrop, kRestricted}},
    {L"perform_transmitter_self_test", 41, OP_COMMAND, {}, kStatusReply, {kSuccess, kSpecific, kRestricted}},
    {L"perform_master_reset", 42, OP_COMMAND, {}, kStatusReply, {kSuccess, kSpecific, kRestricted}},
    {L"write_pv_units", 44, OP_WRITE,
     {PV(L"DIGITAL_UNITS", 440, 48)},
     {V(L"response_code"), V(L"device_status"), PV(L"DIGITAL_UNITS", 445, 78)},
     {kSuccess, {2, RC_DATA_ENTRY_ERROR, L"Invalid selection"}, kTooFew, kSpecific, kProtected, kRestricted}},
    {L"trim_pv_current_dac_zero", 45, OP_COMMAND,
     {PV(L"ANALOG_VALUE", 470, 48)},
     {V(L"response_code"), V(L"device_status"), PV(L"ANALOG_VALUE", 475, 78)},
     {kSuccess, kTooHigh, kTooLow, kTooFew, kSpecific, kProtected,
      {9, RC_MODE_ERROR, L"Not in fixed current mode"}, kMultidrop, kRestricted}},
    {L"trim_pv_current_dac_gain", 46, OP_COMMAND,
     {PV(L"ANALOG_VALUE", 503, 48)},
     {V(L"response_code"), V(L"device_status"), PV(L"ANALOG_VALUE", 508, 78)},
     {kSuccess, kTooHigh, kTooLow, kTooFew, kSpecific, kProtected,
      {9, RC_MODE_ERROR, L"Not in fixed current mode"}, kMultidrop, kRestricted}},
    {L"read_additional_transmitter_status", 48, OP_READ, {},
     {V(L"response_code"), V(L"device_status"), V(L"xmtr_specific_status_0"), V(L"xmtr_specific_status_1"),
      V(L"xmtr_specific_status_2"), V(L"xmtr_specific_status_3"), V(L"xmtr_specific_status_4")},
     {kSuccess, {8, RC_MISC_WARNING, L"Update In progress"}}},
    {L"write_pv_sensor_serial_number", 49, OP_WRITE,
     {PV(L"SENSOR_SERIAL_NUMBER", 1215, 48)},
     {V(L"response_code"), V(L"device_status"), PV(L"SENSOR_SERIAL_NUMBER", 1220, 78)},
     {kSuccess, kTooFew, kSpecific, kProtected, kRestricted}},
};

// Linear lookup by wide name. An unknown name throws std::out_of_range, which fails the calling
// test.
const Command& command(const wchar_t* name) {
    for (const Command& c : kCommands)
        if (c.name == std::wstring(name)) return c;
    throw std::out_of_range("no such command");
}

// What the host holds: the collection of dynamic_variables[1] and each code variable's value.
struct World {
    const wchar_t* primary;                           // null: element 1 missing
    std::map<std::wstring, Var> codes;                // transmitter_variable_code_1 .. _4

    // Starts by clearing the kernel's fixtures, so installing a world leaves nothing of an earlier
    // one. It then maps the four dynamic-variable slots, describes the collections, maps the
    // transmitter variables, and sets each code variable's value last.
    void install(KernelObj& kernel) const {
        kernel.clearFixtures();
        // Slot order is the primary collection, then three fixed ones. A null primary is passed
        // through, and this is how element 1 goes missing.
        const wchar_t* const mapping[4] = {primary, L"sensor1_measurement", L"ambient_temperature",
                                           L"not_used_measurement"};
        mapDynamicVariables(kernel, mapping);
        describeCollections(kernel);
        mapTransmitterVariables(kernel);
        for (const auto& [code, value] : codes) kernel.setValue(code, *value);
    }
    // The collection the element of `item` refers to; empty when there is none.
    std::wstring collection(const Item& item) const {
        // A dynamic_variables member depends only on the primary collection; a null primary gives
        // an empty name.
        if (item.code.empty()) return primary ? primary : L"";
        // Throws std::out_of_range for a code not in the map. codesWorld fills all four codes.
        const Var& v = codes.at(item.code);
        // Only VT_I2 and VT_I4 values are read; anything else, including an empty Var, is passed
        // as -1. Under the default fixture, value 2 leads to the sensor1 members, 1 to
        // electronics_temperature and 250 to not_used_measurement, as
        // CodeIndexedMembersFollowTheCurrentValues expects.
        const wchar_t* c = transmitterVariable(v.vt() == VT_I2 ? v->iVal : v.vt() == VT_I4 ? v->lVal : -1);
        return c ? c : L"";
    }
    // The member's target name within its element's collection. An empty result means the
    // collection lacks the member, which member() maps to Reach::NoMember.
    std::wstring_view target(const Item& item) const { return memberTarget(collection(item), item.name); }
};

// A world with the given primary collection and the four codes as VT_I2 values, in slot order.
World codesWorld(const wchar_t* primary, short c1, short c2, short c3, short c4) {
    World w{primary, {}};
    w.codes.emplace(L"transmitter_variable_code_1", Var::i2(c1));
    w.codes.emplace(L"transmitter_variable_code_2", Var::i2(c2));
    w.codes.emplace(L"transmitter_variable_code_3", Var::i2(c3));
    w.codes.emplace(L"transmitter_variable_code_4", Var::i2(c4));
    return w;
}

std::wstring diagnostic(const Item& d, const wchar_t* message) {
    // The expected diagnostic for an item: its recorded line and column in the common-practice
    // file, followed by the message.
    return diagnosticText(kCommonPracticeFile, d.line, d.column, message);
}

// The expected trace of one command build, from its row and the host's state.
class Expected : public CommandTrace<std::string> {
public:
    // Keeps only a reference to the world, so the World must outlive this object. The tests use it
    // within a single expression.
    explicit Expected(const World& world) : CommandTrace(2), world_(world) {}

    // Expected lines for one command row. Data items are produced by dataItem. Each response code
    // becomes a SetDescription line carrying the full description found for its text.
    std::vector<std::string> command(const Command& c) {
        return CommandTrace::command(
            "#1", c, [&](const Item& d) { return dataItem(d); },
            [&](const std::string& code, const Code& rc) {
                return code + " IResponseCode.SetDescription(" + quote(kWholeDescriptions.at(rc.text)) + ")";
            });
    }

private:
    std::string dataItem(const Item& d) {
        // Members go through member(); plain variables become an item reference by name. Both are
        // wrapped by referenceItem with the item's info and index flags.
        return referenceItem([&] { return d.member ? member(d) : itemRef(d.name, 0); }, 0, d.info, d.index);
    }

    // The resolution of the member; its result ("null" when not resolved).
    std::string member(const Item& d) {
        // The element index is either the constant VT_I2 1 in dynamic_variables, or the code
        // variable's current value as text, such as "VT_I2 250", together with that code's name in
        // transmitter_variables.
        ArrayIndex at = d.code.empty() ? ArrayIndex{"dynamic_variables", "VT_I2 1"}
                                       : ArrayIndex{"transmitter_variables", world_.codes.at(d.code).str(),
                                                    d.code.c_str()};
        // The reach decides how far the expected resolution goes: no collection gives NoElement, a
        // collection without the member gives NoMember, and otherwise Member. Unresolved cases
        // carry the diagnostic built from the item's position.
        Reach reach = world_.collection(d).empty() ? Reach::NoElement
                      : world_.target(d).empty()   ? Reach::NoMember
                                                   : Reach::Member;
        return arrayMember(*this, at, d.name, reach, diagnostic(d, kNothing));
    }

    // Borrowed, never copied. A World changed after construction changes the lines this object
    // produces.
    const World& world_;
};

// The names a data-item list holds, in list order ("(none)" for an empty reference).
std::vector<std::wstring> entries(DataItemListObj* list) {
    // Walks the list in order; a null list gives an empty result.
    std::vector<std::wstring> out;
    for (size_t i = 0; list && i < list->entries.size(); ++i) {
        DataItemObj* d = list->at(i);
        // An entry whose reference is empty shows as "(none)". This is how an unresolved member
        // appears in the reply lists.
        out.push_back(d->reference ? refInfo(d->reference.get()).name : L"(none)");
    }
    return out;
}

// ---- fixture ----

class CommonPracticeTest : public HostSetupTest {
protected:
    void prepare() override {
        // Default host state for every test: primary sensor1_measurement and codes 2, 1, 250, 2.
        // These are the values CodeIndexedMembersFollowTheCurrentValues reads back first.
        codesWorld(L"sensor1_measurement", 2, 1, 250, 2).install(*host.kernel);
    }

    // One Compute on `obj` (made for `name` when empty), from a cleared trace, through `kernel`
    // (the host's own when null).
    template <class Obj>
    HRESULT build(const std::wstring& name, Held<Obj>& obj, IDDKernel* kernel = nullptr) {
        // A new object is made only when none is passed in. A passed object is computed again,
        // which EachRequestInstallsItsOwnLists relies on.
        if (!obj) {
            if constexpr (std::is_same_v<Obj, VarAttrsObj>)
                obj = makeVarAttrs(name);
            else
                obj = makeCmdAttrs(name);
        }
        // The trace is cleared just before Compute, so it holds only this build's calls and not
        // the object's creation.
        trace().clear();
        return computeAttrs(host.dataModel.get(), kernel ? kernel : host.kernel.get(), host.model.get(), name, *obj);
    }
    // A fresh command object, for tests that look only at the returned status.
    HRESULT buildCmd(const std::wstring& name) {
        Held<CmdAttrsObj> obj;
        return build(name, obj);
    }
    // Converts the host's diagnostics to quoted text. The copy is kept in messages_, so the
    // returned reference stays valid until the next call.
    const std::vector<std::string>& diagnostics() { return messages_ = toText(host.model->diagnostics->messages); }

    static std::vector<std::string> toText(const std::vector<Text>& texts) {
        std::vector<std::string> out;
        // A null text entry shows as "null", so it is not taken for an empty message.
        for (const Text& t : texts) out.push_back(t ? quote(*t) : "null");
        return out;
    }

    std::vector<std::string> messages_;
};

// ---- status bytes ----

TEST_F(CommonPracticeTest, StatusBytesMakeTheirWholeSequences) {
    // Each status byte is built on a new object, and its whole trace must equal the sequence from
    // statusByteCalls.
    for (const StatusByte& s : kStatusBytes) {
        SCOPED_TRACE(utf8(s.name));
        Held<VarAttrsObj> obj;
        ASSERT_EQ(build(s.name, obj), S_OK);
        EXPECT_THAT(trace().lines(), ElementsAreArray(statusByteCalls(s)));
    }
}

TEST_F(CommonPracticeTest, StatusBytesCreateTheirOutputClassesOnly) {
    // Per byte: bit enumerators, status classes, output-class lists, output classes.
    const std::map<std::wstring, int> outputs = {{L"xmtr_specific_status_0", 8}, {L"xmtr_specific_status_1", 8},
                                                 {L"xmtr_specific_status_2", 0}, {L"xmtr_specific_status_3", 3},
                                                 {L"xmtr_specific_status_4", 5}};
    // Each status byte has eight bits and so eight of each per-bit object. Output classes are made
    // only for bits with a non-empty output-class list in the tables: byte 0 and byte 1 have 8,
    // byte 2 has none, byte 3 has 3 (bits 1, 8 and 16) and byte 4 has 5 (bits 1, 2, 8, 16 and 64).
    for (const auto& [name, count] : outputs) {
        SCOPED_TRACE(utf8(name));
        Held<VarAttrsObj> obj;
        ASSERT_EQ(build(name, obj), S_OK);
        std::map<std::string, int> created;
        for (const std::string& line : trace().lines())
            if (line.rfind("new ", 0) == 0) ++created[line.substr(4, line.find(' ', 4) - 4)];
        EXPECT_EQ(created["BitEnumValue"], 8);
        EXPECT_EQ(created["StatusClass"], 8);
        EXPECT_EQ(created["OutputClassList"], 8);
        EXPECT_EQ(created["OutputClass"], count);
        EXPECT_EQ(obj->typeObj()->bitEnums.size(), 8u);
        // Handling flag 0 ends cleared and flag 1 set, from the handling({1}) step of the
        // sequence.
        EXPECT_EQ(obj->handling, (Flags{{0, VARIANT_FALSE}, {1, VARIANT_TRUE}}));
    }
}

// ---- index variables ----

TEST_F(CommonPracticeTest, IndexVariablesMakeTheirWholeSequences) {
    // All nine variables use one kernel whose array has the elements 2, 250 and 1. The expectation
    // assumes this same list.
    Held<ArrayKernel> kernel = make<ArrayKernel>();
    kernel->elements({2, 250, 1});
    for (const IndexVariable& v : kIndexVariables) {
        SCOPED_TRACE(utf8(v.name));
        Held<VarAttrsObj> obj;
        ASSERT_EQ(build(v.name, obj, kernel.get()), S_OK);
        EXPECT_THAT(trace().lines(), ElementsAreArray(indexVariableCalls(v, {2, 250, 1})));
        EXPECT_THAT(validValues(obj), ElementsAre("VT_I2 2", "VT_I2 250", "VT_I2 1"));
        // The indexed array installed is the kernel's own array view, the very object and not a
        // copy.
        EXPECT_EQ(obj->typeObj()->indexedArray.get(), kernel->array->arrayView());
    }
}

TEST_F(CommonPracticeTest, ValidValuesFollowTheElementListAsItIs) {
    // The kernel and its array are shared by both cases; elements() swaps only the element list.
    Held<ArrayKernel> kernel = make<ArrayKernel>();
    const struct {
        std::vector<short> indices;
        std::vector<std::string> values;
    } cases[] = {
        {{}, {}},                                            // empty, but installed
        {{250, 2, 250}, {"VT_I2 250", "VT_I2 2", "VT_I2 250"}},  // neither sorted nor made unique
    };
    for (const auto& c : cases) {
        kernel->elements(c.indices);
        // One labelled and one unlabelled variable, so both sequences are checked against each
        // element list.
        for (const wchar_t* name : {L"primary_variable_code", L"transmitter_variable_code_2"}) {
            SCOPED_TRACE(utf8(name) + " over " + std::to_string(c.indices.size()) + " elements");
            Held<VarAttrsObj> obj;
            ASSERT_EQ(build(name, obj, kernel.get()), S_OK);
            // Finds the row for the name, to build its expectation from the same element list.
            const IndexVariable& v = *std::find_if(std::begin(kIndexVariables), std::end(kIndexVariables),
                                                   [&](const IndexVariable& x) { return x.name == std::wstring(name); });
            EXPECT_THAT(trace().lines(), ElementsAreArray(indexVariableCalls(v, c.indices)));
            ASSERT_TRUE(obj->typeObj()->indexValues);
            EXPECT_EQ(validValues(obj), c.values);
        }
    }
}

// Two builds on one variable object, with the element list changed between them.
TEST_F(CommonPracticeTest, EachRequestInstallsItsOwnLists) {
    Held<ArrayKernel> kernel = make<ArrayKernel>();
    kernel->elements({2, 250, 1});
    Held<VarAttrsObj> obj;
    ASSERT_EQ(build(L"secondary_variable_code", obj, kernel.get()), S_OK);
    // The first build's lists are held here, so they can be compared after the second build.
    Held<IIndexValueList> first = obj->typeObj()->indexValues;
    Held<IItemRefList> firstActions = obj->editActions;
    kernel->elements({1});
    ASSERT_EQ(build(L"secondary_variable_code", obj, kernel.get()), S_OK);
    // The second build installs a new value list instead of refilling the old one. The old list
    // keeps its three values, and the new one holds only VT_I2 1.
    EXPECT_NE(obj->typeObj()->indexValues.get(), first.get());
    EXPECT_THAT(hostCast<IndexValueListObj>(first.get())->values.size(), 3u);  // the earlier snapshot stays
    EXPECT_THAT(validValues(obj), ElementsAre("VT_I2 1"));
    // The edit-action list is also new on each build and again holds a single warning_message
    // method reference.
    EXPECT_NE(obj->editActions.get(), firstActions.get());
    auto* actions = hostCast<ItemRefListObj>(obj->editActions.get());
    ASSERT_EQ(actions->entries.size(), 1u);
    RefInfo method = refInfo(actions->entries[0].get());
    EXPECT_EQ(method.name, L"warning_message");
    EXPECT_EQ(method.kind, KIND_METHOD);
    EXPECT_TRUE(obj->handling.empty());  // no handling flag is cleared or set
}

TEST_F(CommonPracticeTest, TheDescriptionsOwnArrayGivesItsThreeIndices) {
    // Through the host's kernel, which asks the component for transmitter_variables itself.
    Held<VarAttrsObj> obj;
    // Uses the host's kernel rather than an ArrayKernel. The three values come from the
    // description's own transmitter_variables.
    ASSERT_EQ(build(L"transmitter_variable_code", obj), S_OK);
    EXPECT_THAT(validValues(obj), ElementsAre("VT_I2 2", "VT_I2 250", "VT_I2 1"));
}

TEST_F(CommonPracticeTest, NoArrayEndsTheRequestBeforeTheEditAction) {
    // Without transmitter_variables both kinds of index variable fail with E_POINTER. Whatever was
    // set before the index block remains.
    host.kernel->missing(L"transmitter_variables");
    Held<VarAttrsObj> dynamic;
    EXPECT_EQ(build(L"primary_variable_code", dynamic), E_POINTER);
    EXPECT_EQ(dynamic->label, L"PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha");
    // The labelled variable keeps its label, class 7 and type 6 of size 1. It gets no edit action,
    // because that step follows the index block.
    EXPECT_EQ(dynamic->classFlags->flags[7], VARIANT_TRUE);
    EXPECT_EQ(dynamic->typeObj()->typeCode, 6);
    EXPECT_EQ(dynamic->typeObj()->size, 1);
    EXPECT_FALSE(dynamic->editActions);

    Held<VarAttrsObj> transmitter;
    EXPECT_EQ(build(L"transmitter_variable_code_3", transmitter), E_POINTER);
    EXPECT_EQ(transmitter->typeObj()->typeCode, 6);
    // The unlabelled variable sets its type before the block and its classes after it, so it ends
    // typed but with no class flag at all.
    EXPECT_TRUE(transmitter->classFlags->flags.empty());  // not even cleared
}

// ---- burst variables ----

TEST_F(CommonPracticeTest, BurstVariablesMakeTheirWholeSequences) {
    // burst_command_number goes help, label, classes, type, enumeration, handling.
    // burst_mode_select below sets handling before its type, and each expectation must keep its
    // own order.
    VarExpect command;
    command.help(kBurstCommandHelp);
    command.label(kBurstCommandLabel);
    command.classes({7});
    command.typeAndSize(4, 1);
    command.enumeration(3, kBurstCommandRows);
    command.handling({0});
    Held<VarAttrsObj> obj;
    ASSERT_EQ(build(L"burst_command_number", obj), S_OK);
    EXPECT_THAT(trace().lines(), ElementsAreArray(number(command.lines)));

    // The texts of burst_mode_control_code as the component gives them to the host's kernel.
    VarExpect mode;
    mode.help(kBurstModeHelp);
    mode.label(kBurstModeLabel);
    mode.classes({7});
    mode.handling({0});
    mode.typeAndSize(4, 1);
    mode.enumeration(1, {{0, L"Off|fr|Arrêt|de|Aus|kt|.b.Off.e.", L""}, {1, L"On|fr|Marche|de|Ein|kt|.b.On.e.", L""}},
                     L"burst_mode_control_code");
    // Reset so the second build makes a new variable object instead of computing onto the first.
    obj = {};
    ASSERT_EQ(build(L"burst_mode_select", obj), S_OK);
    EXPECT_THAT(trace().lines(), ElementsAreArray(number(mode.lines)));
}

// ---- commands ----

TEST_F(CommonPracticeTest, EveryCommandMakesTheCallsOfItsRow) {
    // Three host states: the default one; one with primary not_used_measurement and code 1 set to
    // 0; and one with element 1 missing. Each command row is checked in every state.
    const World worlds[] = {
        codesWorld(L"sensor1_measurement", 2, 1, 250, 2),
        codesWorld(L"not_used_measurement", 0, 2, 1, 250),  // slot 1 names no element
        codesWorld(nullptr, 1, 1, 2, 2),                     // element 1 missing
    };
    for (const World& w : worlds) {
        // Installed once per world, since install clears the fixtures and sets every code. Each
        // Expected is then built from the same world.
        w.install(*host.kernel);
        for (const Command& c : kCommands) {
            SCOPED_TRACE(utf8(c.name) + " with PV " + utf8(w.primary ? w.primary : L"(none)"));
            Held<CmdAttrsObj> obj;
            ASSERT_EQ(build(c.name, obj), S_OK);
            EXPECT_THAT(trace().lines(), ElementsAreArray(Expected(w).command(c)));
        }
    }
}

TEST_F(CommonPracticeTest, CodeIndexedMembersFollowTheCurrentValues) {
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"read_transmitter_variables", obj), S_OK);
    // The request holds the four code variables themselves. Only the reply carries code-indexed
    // members.
    EXPECT_THAT(entries(obj->transactions->at(0)->requestObj()),
                ElementsAre(L"transmitter_variable_code_1", L"transmitter_variable_code_2",
                            L"transmitter_variable_code_3", L"transmitter_variable_code_4"));
    // Each pair of members follows its code's current value: 2 gives sensor1, 1 gives
    // electronics_temperature and 250 gives not_used_measurement.
    EXPECT_THAT(entries(obj->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"transmitter_variable_code_1",
                            L"sensor1_digital_units", L"sensor1_digital_value", L"transmitter_variable_code_2",
                            L"electronics_temperature_digital_units", L"electronics_temperature_digital_value",
                            L"transmitter_variable_code_3", L"not_used_measurement_digital_units",
                            L"not_used_measurement_digital_value", L"transmitter_variable_code_4",
                            L"sensor1_digital_units", L"sensor1_digital_value"));
    EXPECT_TRUE(diagnostics().empty());

    // A Long and an empty value reach the kernel as they are; the empty one names no element.
    World w = codesWorld(L"sensor1_measurement", 2, 2, 2, 2);
    // Code 1 becomes an empty Var, which leads to no element, so its two members show as "(none)".
    // Code 2 becomes VT_I4 1, which still reaches electronics_temperature.
    w.codes[L"transmitter_variable_code_1"] = Var();
    w.codes[L"transmitter_variable_code_2"] = Var::i4(1);
    w.install(*host.kernel);
    obj = {};
    ASSERT_EQ(build(L"read_transmitter_variables", obj), S_OK);
    EXPECT_THAT(trace().lines(), ElementsAreArray(Expected(w).command(command(L"read_transmitter_variables"))));
    EXPECT_THAT(entries(obj->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"transmitter_variable_code_1", L"(none)", L"(none)",
                            L"transmitter_variable_code_2", L"electronics_temperature_digital_units",
                            L"electronics_temperature_digital_value", L"transmitter_variable_code_3",
                            L"sensor1_digital_units", L"sensor1_digital_value", L"transmitter_variable_code_4",
                            L"sensor1_digital_units", L"sensor1_digital_value"));
    EXPECT_THAT(diagnostics(),
                ElementsAre(quote(LR"(00\\03\\0701\\COMMON7.DDL:  96, 76: reference evaluates to Nothing)"),
                            quote(LR"(00\\03\\0701\\COMMON7.DDL:  95, 76: reference evaluates to Nothing)")));
}

TEST_F(CommonPracticeTest, UnresolvedPrimaryMembersAreReportedInBuildOrder) {
    // Per case: the primary collection, the command built, and the reports expected in order.
    // Within each item list the reports run from the last item to the first, and the request list
    // comes before the reply list.
    const struct {
        const wchar_t* primary;
        const wchar_t* command;
        std::vector<std::wstring> reports;
    } cases[] = {
        {nullptr, L"write_pv_range_values",
         {LR"(00\\03\\0701\\COMMON7.DDL: 162,132: reference evaluates to Nothing)",
          LR"(00\\03\\0701\\COMMON7.DDL: 162, 90: reference evaluates to Nothing)",
          LR"(00\\03\\0701\\COMMON7.DDL: 162, 48: reference evaluates to Nothing)",
          LR"(00\\03\\0701\\COMMON7.DDL: 168,132: reference evaluates to Nothing)",
          LR"(00\\03\\0701\\COMMON7.DDL: 168, 90: reference evaluates to Nothing)",
          LR"(00\\03\\0701\\COMMON7.DDL: 168, 48: reference evaluates to Nothing)"}},
        {L"not_used_measurement", L"write_pv_sensor_serial_number",
         {LR"(00\\03\\0701\\COMMON7.DDL:1215, 48: reference evaluates to Nothing)",
          LR"(00\\03\\0701\\COMMON7.DDL:1220, 78: reference evaluates to Nothing)"}},
        {L"not_used_measurement", L"write_pv_units", {}},
        {nullptr, L"perform_master_reset", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.command));
        codesWorld(c.primary, 2, 2, 2, 2).install(*host.kernel);
        // Cleared per case so each case compares only its own reports.
        host.model->diagnostics->messages.clear();
        Held<CmdAttrsObj> obj;
        ASSERT_EQ(build(c.command, obj), S_OK);
        std::vector<std::string> expected;
        for (const std::wstring& r : c.reports) expected.push_back(quote(r));
        EXPECT_EQ(diagnostics(), expected);
        // Unresolved members leave the command's single transaction in place.
        ASSERT_EQ(obj->transactions->entries.size(), 1u);
    }

    // A member that is found but is no variable.
    codesWorld(L"sensor1_measurement", 2, 2, 2, 2).install(*host.kernel);
    // DAMPING_VALUE is made a menu member. It resolves, but is reported as not a variable, and its
    // reply entry stays empty.
    host.kernel->memberOfKind(L"sensor1_measurement", L"DAMPING_VALUE", KIND_MENU);
    host.model->diagnostics->messages.clear();
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"write_pv_damping_value", obj), S_OK);
    EXPECT_THAT(diagnostics(),
                ElementsAre(quote(LR"(00\\03\\0701\\COMMON7.DDL: 130, 48: reference must evaluate to variable)"),
                            quote(LR"(00\\03\\0701\\COMMON7.DDL: 135, 78: reference must evaluate to variable)")));
    EXPECT_THAT(entries(obj->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"(none)"));
}

TEST_F(CommonPracticeTest, NoDynamicVariablesFailsOnlyTheCommandsThatNeedThem) {
    // Without dynamic_variables, every command that has a member item fails with E_POINTER, and
    // the others still succeed.
    host.kernel->missing(L"dynamic_variables");
    for (const Command& c : kCommands) {
        // Command 33's members are indexed through transmitter_variables, not dynamic_variables.
        // Its member flags would misclassify it, so it is left out.
        if (c.number == 33) continue;
        bool needs = false;
        for (const Item& i : c.request) needs |= i.member;
        for (const Item& i : c.reply) needs |= i.member;
        SCOPED_TRACE(utf8(c.name));
        EXPECT_EQ(buildCmd(c.name), needs ? E_POINTER : S_OK);
    }
}

TEST_F(CommonPracticeTest, NoCodeVariableEndsCommand33WithAFailure) {
    // Losing one code variable ends command 33 with E_POINTER before any transaction is added.
    host.kernel->missing(L"transmitter_variable_code_4");
    Held<CmdAttrsObj> obj;
    EXPECT_EQ(build(L"read_transmitter_variables", obj), E_POINTER);
    EXPECT_TRUE(obj->transactions->entries.empty());
}

// ---- failures of any host call ----

TEST_F(CommonPracticeTest, EveryHostCallFailingEndsTheBuildWithItsStatus) {
    // One ArrayKernel serves both index-variable cases. The other cases use the host's kernel.
    Held<ArrayKernel> kernel = make<ArrayKernel>();
    kernel->elements({2, 250, 1});
    // One item of each kind: a status byte, a labelled index variable, an unlabelled index
    // variable, an enumerated variable, the code-indexed command and a command with dynamic
    // members.
    const struct {
        const wchar_t* name;
        bool command;
        IDDKernel* kernel;
    } cases[] = {
        {L"xmtr_specific_status_4", false, nullptr},
        {L"primary_variable_code", false, kernel.get()},
        {L"transmitter_variable_code", false, kernel.get()},
        {L"burst_mode_select", false, nullptr},
        {L"read_transmitter_variables", true, nullptr},
        {L"write_pv_range_values", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.name));
        SweepResult r = sweep([&] {  // the trace runs on: the sweep counts its calls
            // A new object is made in each run, so nothing one run computes is carried into the
            // next.
            IDDKernel* k = c.kernel ? c.kernel : host.kernel.get();
            if (c.command) {
                Held<CmdAttrsObj> obj = makeCmdAttrs(c.name);
                return computeAttrs(host.dataModel.get(), k, host.model.get(), c.name, *obj);
            }
            Held<VarAttrsObj> obj = makeVarAttrs(c.name);
            return computeAttrs(host.dataModel.get(), k, host.model.get(), c.name, *obj);
        });
        // The run with no injected failure returns S_OK, at least one host call is counted, and
        // the sweep lists no problem.
        EXPECT_EQ(r.clean, S_OK);
        EXPECT_GT(r.calls, 0);
        EXPECT_THAT(r.problems, ElementsAre());
    }
}

}  // namespace
