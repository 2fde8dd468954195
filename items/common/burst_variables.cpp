// The burst settings: the command whose reply the device bursts, and whether burst mode is on.
// The burst mode texts are those of burst_mode_control_code, read from the host at every build.

#include "frame/catalogue.h"
#include "items/variable.h"

namespace zrk {
namespace {

// ---- burst_command_number: help, label, classes, type, handling ----

constexpr EnumRow kBurstCommandRows[] = {
    {1, L"PV|fr|Variable principale|de|Hauptvariable|kt|.b.PV.e.",
     L"Primary Variable|fr|Variable primaire|de|Hauptvariable|kt|itizihennsuu"},
    {2, L"% range/current|fr|% échelle & courant|de|% Meßspanne/Strom|kt|% rennzi/dennryuu",
     L"Percent of Range of the Primary Variable and Analog Output 1 Current|fr|Pourcentage d'étendue de mesure de "
     L"la variable primaire et courant de la sortie analogique 1.|de|Prozent der Meßspanne der Hauptvariablen und "
     L"Strom Analogausgang 1|kt|itizihennsuuno rennzino pa-senntooyobi anarogusyuturyoku 1 dennryuu"},
    {3, L"Process vars/crnt|fr|Var proc/courant|de|Proz.variab/Strom|kt|purosesu bariaburu/dennryuu",
     L"All Dynamic Process Variables and Analog Output 1 Current|fr|Toutes les variables de procédé dynamiques et "
     L"courant de la sortie analogique 1.|de|Alle dynamischen Prozeßvariablen und Strom Analogausg. 1|kt|subeteno "
     L"dainamiltuku purosesu bariaburuoyobi anarogusyuturyoku 1 dennryuu."},
};

// Here .order puts Type before Handling, unlike kBurstModeSelect and the status bytes, so the
// blocks follow that sequence rather than the sequence of the initialisers. The rows start at 1
// with no row 0, and .largest = 3 matches the highest row. Each label and help holds several
// language texts in one string, marked by |fr|, |de| and |kt|.
constexpr VarSpec kBurstCommandNumber{
    .order = {Block::Help, Block::Label, Block::Classes, Block::Type, Block::Handling},
    .help = L"Burst Option- Selects the variable(s) that will be Bursted if Burst Mode is enabled.|fr|Option de "
        L"mode rafale- Choix de la ou des variables dont la valeur sera transmise en mode rafale si celui-ci est "
        L"activé.|de|Burst-Option- Auswahl der Variable(n), die bei aktivierter Burst-Betriebsart ausgesendet "
        L"werden.|kt|ba-suto opusyonn - ba-sutomo-doga .b.On.e.ninaltuteirutokini ba-sutosyuturyokuno opusyonnwo "
        L"senntakudekimasu.",
    .label = L"Burst option|fr|Option rafale|de|Burst-Option|kt|ba-suto opusyonn",
    .classes = {CLASS_HART},
    .handling = {HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 3, .rows = kBurstCommandRows}},
};

// ---- burst_mode_select: help, label, classes, handling, type ----

constexpr EnumRow kBurstModeRows[] = {
    {0, nullptr, L""},
    {1, nullptr, L""},
};

// Both rows have a null label and an empty help. The shown texts come from
// burst_mode_control_code, named in .enums.source, and not from the rows. The values are 0 and 1,
// so .largest = 1. Handling comes before Type here, the reverse of kBurstCommandNumber.
constexpr VarSpec kBurstModeSelect{
    .order = {Block::Help, Block::Label, Block::Classes, Block::Handling, Block::Type},
    .help = L"Burst Mode Select- Selects the mode for the Burst Mode functionality. If Burst is enabled the Field "
        L"Device will generate HART messages on the Link without individual requests from the Host.|fr|Sélection "
        L"de mode rafale- Sélection du mode rafale. Si le mode rafale est activé, l'instrument transmettra sur la "
        L"liaison des messages HART sans y être invité par l'hôte.|de|Burst-Betriebsart- aktiviert die "
        L"Burst-Betriebsart. Bei aktivierter Burst-Betriebsart sendet das Feldgerät HART Informationen aus, ohne "
        L"Anforderung vom Abfragemedium.|kt|ba-sutomo-do senntaku - ba-sutomo-do kinouno senntakumo-dodesu. "
        L"ba-sutowosenntakusitabaai rinnkusaretahosutoga youkyuusinakutemo fwi-rudodebaisuha .b.HART.e.no "
        L"meltuse-ziwo sousinnsimasu.",
    .label = L"Burst mode|fr|Mode rafale|de|Burst-Betriebsart|kt|ba-sutomo-do",
    .classes = {CLASS_HART},
    .handling = {HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED,
             .size = 1,
             .enums = {.largest = 1, .rows = kBurstModeRows, .source = var::burst_mode_control_code}},
};

}  // namespace

// Pairs each catalogue variable with its spec by name. Both are written with HANDLING_WRITE and
// the CLASS_HART class only.
ZRK_VARIABLE(burst_command_number, kBurstCommandNumber)
ZRK_VARIABLE(burst_mode_select, kBurstModeSelect)

}  // namespace zrk
