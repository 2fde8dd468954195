// The index variables of the common-practice description: the four dynamic-variable codes, which
// name the transmitter variable mapped as PV, SV, TV and QV and warn before they are written, and
// the five transmitter-variable codes that select a transmitter variable in a command's request.
// Their valid values are the indices of the elements of transmitter_variables at each request.

#include "frame/catalogue.h"
#include "items/common/index_block.h"
#include "items/variable.h"

namespace zrk {
namespace {

// Runs as the after-step of the shared index type. It hands the host kernel and the variable being
// built to SetIndexedArrayAndValues, so the valid values are the element indices that
// transmitter_variables holds at the moment of each build, not at compile time. An array with no
// elements leaves the installed list empty, and the values keep the enumerator's order, unsorted
// and not deduplicated.
void IndexOverTransmitterVariables(VarBuild& b) {
    SetIndexedArrayAndValues(b.kernel(), b.obj(), arrays::transmitter_variables);
}

// Installs a fresh edit-action list whose only entry names methods::warning_message, added before
// the first entry. Only DynamicVariableCode wires this in; the transmitter-variable codes get no
// edit actions.
void WarnBeforeWriting(VarBuild& b) { SetEditActionMethod(b.obj(), methods::warning_message); }

// One type shared by all nine variables here, so each of them is tied to transmitter_variables
// through the same after-step.
constexpr TypeSpec kIndexType{.code = TYPE_INDEX, .size = 1, .after = IndexOverTransmitterVariables};

// The order list places Type after Classes and before EditActions. The label is taken as given, so
// a label without language parts stays English only.
constexpr VarSpec DynamicVariableCode(const wchar_t* help, const wchar_t* label) {
    // Designated initialisers must follow VarSpec's member order. Members left out, such as
    // everything beyond editActions, keep their default values.
    return VarSpec{
        .order = {Block::Help, Block::Label, Block::Classes, Block::Type, Block::EditActions},
        .help = help,
        .label = label,
        .classes = {CLASS_HART},
        .type = kIndexType,
        .editActions = WarnBeforeWriting,
    };
}

// Unlike the dynamic-variable codes, these carry no label and no edit actions, use CLASS_LOCAL
// rather than CLASS_HART, and write Type before Classes.
constexpr VarSpec TransmitterVariableCode(const wchar_t* help) {
    // Type comes before Classes in this order, the reverse of DynamicVariableCode's order.
    return VarSpec{
        .order = {Block::Help, Block::Type, Block::Classes},
        .help = help,
        .classes = {CLASS_LOCAL},
        .type = kIndexType,
    };
}

// ---- dynamic-variable codes ----

constexpr VarSpec kPrimaryVariableCode = DynamicVariableCode(
    L"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    L"variable has been mapped into the Primary Variable dynamic variable.|fr|Index primaire de groupe de variables "
    L"dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique "
    L"primaire.|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
    L"dynamische Variable eines Feldgerätes eingetragen wurde als erste dynamische Variable.",
    L"PV is|fr|VP est|de|PV ist|kt|.b.PV.e.ha");

// Help and label strings keep each language behind a |fr|, |de| or |kt| marker, with English first
// and unmarked.
constexpr VarSpec kSecondaryVariableCode = DynamicVariableCode(
    L"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    L"variable has been mapped into the Secondary Variable dynamic variable.|fr|Index secondaire de groupe de "
    L"variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable "
    L"dynamique secondaire.|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt "
    L"welche dynamische Variable eines Feldgerätes eingetragen wurde als zweite dynamische Variable.",
    L"SV is|fr|Var 2 est|de|SV ist|kt|.b.SV.e.ha");

constexpr VarSpec kTertiaryVariableCode = DynamicVariableCode(
    L"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    L"variable has been mapped into the Tertiary Variable dynamic variable.|fr|Index tertiaire de groupe de "
    L"variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable "
    L"dynamique tertiaire.|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt "
    L"welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable.",
    L"TV is|fr|Var 3 est|de|TV ist|kt|.b.TV.e.ha");

// The label here is "QV is" alone. Unlike the other three dynamic-variable codes, it has no |fr|,
// |de| or |kt| part.
constexpr VarSpec kFourthVariableCode = DynamicVariableCode(
    L"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
    L"variable has been mapped into the Fourth Variable dynamic variable.|fr|Index quatrième de groupe de "
    L"variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable "
    L"dynamique quatrième.|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt "
    L"welche dynamische Variable eines Feldgerätes eingetragen wurde als vierte dynamische Variable.",
    L"QV is");

// ---- transmitter-variable codes ----

constexpr VarSpec kTransmitterVariableCode = TransmitterVariableCode(
    L"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is dynamic with "
    L"respect to time, with no user input.|fr|Index de groupe de variables dynamiques- Index identifiant une "
    L"variable d'instrument qui varie en fonction du temps sans intervention de l'utilisateur.|de|Index in "
    L"Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldgeräte Variablen, die ohne Zutun "
    L"des Bedieners sich ändern kann.");

// Codes 1 to 4 share one spec shape through TransmitterVariableCode. Each differs from the others
// only in its help text.
constexpr VarSpec kTransmitterVariableCode1 = TransmitterVariableCode(
    L"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the "
    L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, "
    L"dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer "
    L"Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.");

constexpr VarSpec kTransmitterVariableCode2 = TransmitterVariableCode(
    L"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the "
    L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, "
    L"dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer "
    L"Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.");

constexpr VarSpec kTransmitterVariableCode3 = TransmitterVariableCode(
    L"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the "
    L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La troisième d'un groupe "
    L"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
    L"dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code "
    L"erkannt wird.");

constexpr VarSpec kTransmitterVariableCode4 = TransmitterVariableCode(
    L"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the "
    L"Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe "
    L"d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung "
    L"dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code "
    L"erkannt wird.");

}  // namespace

// Each line pairs a catalogue variable name with the spec built above. All four dynamic-variable
// codes and all five transmitter-variable codes use kIndexType.
ZRK_VARIABLE(primary_variable_code, kPrimaryVariableCode)
ZRK_VARIABLE(secondary_variable_code, kSecondaryVariableCode)
ZRK_VARIABLE(tertiary_variable_code, kTertiaryVariableCode)
ZRK_VARIABLE(fourth_variable_code, kFourthVariableCode)
ZRK_VARIABLE(transmitter_variable_code, kTransmitterVariableCode)
ZRK_VARIABLE(transmitter_variable_code_1, kTransmitterVariableCode1)
ZRK_VARIABLE(transmitter_variable_code_2, kTransmitterVariableCode2)
ZRK_VARIABLE(transmitter_variable_code_3, kTransmitterVariableCode3)
ZRK_VARIABLE(transmitter_variable_code_4, kTransmitterVariableCode4)

}  // namespace zrk
