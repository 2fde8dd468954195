// The status variables: response_code (an enumeration with the one code 0),
// comm_status and device_status (bit enumerations whose bits carry status classes, with output
// classes for the four process bits of device_status).

#include "frame/catalogue.h"
#include "items/variable.h"

namespace zrk {
namespace {

// ---- response_code: help, classes, type ----

constexpr EnumRow kResponseCodeRows[] = {
    {0, L"Success|fr|Succès|de|Erfolg|kt|seikou", L""},
};

// response_code is a one-byte enumeration whose only row is 0, which is why .largest is 0; adding
// a code means adding a row and raising .largest to the biggest row value. Its .order has no Label
// or Handling entry, and the .label and .handling fields are left unset to match.
constexpr VarSpec kResponseCode{
    .order = {Block::Help, Block::Classes, Block::Type},
    .help = L"Command Specific Response Code- Data that is returned in the Field Device response, that "
        L"indicates the relative success of the Command sent in the Host request. This information may "
        L"relate to the Data of the Host request or to the command itself.|fr|Code de réponse propre à la "
        L"commande- Information contenue dans la réponse de l'instrument indiquant le succès relatif de "
        L"la commande contenue dans la requête de l'hôte. Cette information peut se rapporter aux données "
        L"de la requête de l'hôte ou à la commande elle-même.|de|Befehlspezifischer Antwortcode- Daten, "
        L"die in der Antwort des Feldgerätes enthalten sind. Dies zeigt den Erfolg der vom Abfragemedium "
        L"gestellten Anforderung. Die Daten können sich auf die Anforderung beziehen, oder auf den Befehl "
        L"selbst.",
    .classes = {CLASS_HART, CLASS_DYNAMIC, CLASS_DIAGNOSTIC},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 0, .rows = kResponseCodeRows}},
};

// ---- comm_status: help, classes, type ----

constexpr long kCommErrorFlags[] = {STATUS_HARDWARE, STATUS_CORRECTABLE};
// Every communication bit points at this one status class, which carries both the hardware and the
// correctable flag; its .outputs is left unset.
constexpr StatusClassSpec kCommError{.flags = kCommErrorFlags};

// Each row holds a bit value, the translated text, an empty second text and a pointer to its
// status class. The values are powers of two in rising order; 1, 4 and 128 have no row, and the
// highest value, 64, is the .largest in kCommStatus.
constexpr BitRow kCommStatusBits[] = {
    {2, L"Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", L"", &kCommError},
    {8, L"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", L"", &kCommError},
    {16, L"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", L"", &kCommError},
    {32, L"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", L"", &kCommError},
    {64, L"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", L"", &kCommError},
};

// Like response_code it has no label or handling block. It is a one-byte bit enumeration, so every
// row value has to fit in 8 bits.
constexpr VarSpec kCommStatus{
    .order = {Block::Help, Block::Classes, Block::Type},
    .help = L"Communications Error Summary- The Field Device has detected the following error condition while "
        L"attempting to receive the Host request. Therefore the Command was not accepted, and the Host "
        L"request caused no change to occur in the Field Device.|fr|Compte rendu d'erreur de "
        L"communication- L'instrument a détecté l'erreur suivante en tentant de recevoir la requête de "
        L"l'hôte. La commande n'a donc pas été prise en compte et la requête de l'hôte n'a eu aucun effet "
        L"sur l'instrument.|de|Summe Kommunikationsfehler- Das Feldgerät hat die folgenden Fehlerzustände "
        L"festgestellt während des Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb "
        L"wurden die Befehle nicht durchgeführt und die Daten im Feldgerät blieben "
        L"unverändert.|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna "
        L"zyoutainotoki era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi "
        L"fwi-rudodebaisuga hennkoudekinairibaaai.",
    .classes = {CLASS_HART, CLASS_DYNAMIC, CLASS_DIAGNOSTIC},
    .type = {.code = TYPE_BIT_ENUMERATED, .size = 1, .bits = {.largest = 64, .rows = kCommStatusBits}},
};

// ---- device_status: label, help, handling, classes, type ----

// The four process bits: a status class without flags and exactly one output class.
constexpr OutputClassSpec kDynamicVariableBad[] = {{OUTPUT_DV, false, true}};
// The saturated bit sets the second flag of its output class, as the two out-of-limits bits do,
// while the fixed bit sets the first flag instead.
constexpr OutputClassSpec kAnalogOutputBad[] = {{OUTPUT_AO, false, true}};
constexpr OutputClassSpec kAnalogOutputFixed[] = {{OUTPUT_AO, true, false}};
// Both out-of-limits classes point at the same kDynamicVariableBad list, so editing that list
// changes both bits at once.
constexpr StatusClassSpec kPrimaryOutOfLimits{.outputs = kDynamicVariableBad};
constexpr StatusClassSpec kNonPrimaryOutOfLimits{.outputs = kDynamicVariableBad};
constexpr StatusClassSpec kOutputSaturated{.outputs = kAnalogOutputBad};
constexpr StatusClassSpec kOutputFixed{.outputs = kAnalogOutputFixed};

// The four device bits: status-class flags and an empty output-class list.
constexpr long kMoreFlags[] = {STATUS_MORE};
// Cold start carries only the misc flag. Configuration changed adds
// STATUS_IGNORE_IN_TEMPORARY_MASTER to that same misc flag.
constexpr long kMiscFlags[] = {STATUS_MISC};
constexpr long kConfigurationChangedFlags[] = {STATUS_MISC, STATUS_IGNORE_IN_TEMPORARY_MASTER};
// Each device-bit class points at one of the flag arrays above and leaves .outputs unset. This is
// the reverse of the process-bit classes, which set .outputs and no flags.
constexpr StatusClassSpec kMoreStatus{.flags = kMoreFlags};
constexpr StatusClassSpec kColdStart{.flags = kMiscFlags};
constexpr StatusClassSpec kConfigurationChanged{.flags = kConfigurationChangedFlags};
constexpr StatusClassSpec kMalfunction{.flags = kMoreFlags};

// All eight bits of the byte, 1 through 128, have a row, which is why .largest is 128. The rows
// for 1 to 8 point at the process classes and the rows for 16 to 128 at the device classes.
constexpr BitRow kDeviceStatusBits[] = {
    {1,
     L"Process applied to the primary variable is outside the operating limits of the field "
     L"device|fr|Variable primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des "
     L"Arbeitsbereiches des Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno "
     L"opere-thinngurimiltutowo koeteimasu",
     L"", &kPrimaryOutOfLimits},
    {2,
     L"Process applied to the non-primary variable is outside the operating limits of the field "
     L"device|fr|Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des "
     L"Arbeitsbereiches des Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno "
     L"opere-thinngurimiltutowo koeteimasu",
     L"", &kNonPrimaryOutOfLimits},
    {4,
     L"Analog output 1 and its digital representation are outside the operating range limits, and not "
     L"responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert "
     L"sind außerhalb Meßbereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to "
     L"dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
     L"", &kOutputSaturated},
    {8,
     L"Analog output 1 and its digital representation are in fixed mode, and not responsive to input "
     L"changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf "
     L"Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga "
     L"koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
     L"", &kOutputFixed},
    {16,
     L"Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat mehr "
     L"Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
     L"", &kMoreStatus},
    {32,
     L"A reset or self test of the field device has occurred, or power has been removed and "
     L"reapplied|fr|Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, "
     L"bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, "
     L"denngennwo irenaositekudasai",
     L"", &kColdStart},
    {64,
     L"A modification has been made to the configuration of the field device|fr|La configuration a "
     L"changé|de|Feldgerät Konfiguration wurde verändert",
     L"", &kConfigurationChanged},
    {128,
     L"Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement "
     L"instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- "
     L"mataha kosyounotame seizyounidousasimasenn",
     L"", &kMalfunction},
};

// Unlike the other two status variables this one has a label and a read-only handling block, and
// its .order puts Label first. The label has only a German translation.
constexpr VarSpec kDeviceStatus{
    .order = {Block::Label, Block::Help, Block::Handling, Block::Classes, Block::Type},
    .help = L"Field Device Status- Data indicating that the Field Device has detected condition(s) in the "
        L"Field Device relating to: its hardware / the validity of a variable / its operating status / an "
        L"internal process.|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son "
        L"niveau, une ou plusieurs conditions relatives à son module électronique / à la validité d'une "
        L"variable / à son état de fonctionnement / à un processus interne.|de|Status Feldgerät- Daten "
        L"die anzeigen, daß das Feldgerät Zustandsveränderungen festgestellt hat in Verbindung mit: "
        L"seinen Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner "
        L"Prozeß.|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / "
        L"opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.",
    .label = L"Device status|de|Gerätestatus",
    .classes = {CLASS_HART, CLASS_DYNAMIC, CLASS_DIAGNOSTIC},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_BIT_ENUMERATED, .size = 1, .bits = {.largest = 128, .rows = kDeviceStatusBits}},
};

}  // namespace

// Each line ties a variable name to its spec. The specs sit in an anonymous namespace and so have
// internal linkage; only code in this file, such as these lines, can name them.
ZRK_VARIABLE(response_code, kResponseCode)
ZRK_VARIABLE(comm_status, kCommStatus)
ZRK_VARIABLE(device_status, kDeviceStatus)

}  // namespace zrk
