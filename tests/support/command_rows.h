/*
 * Shared description of commands for the suites' row tables. A CommandRow names a command and
 * gives its number and operation (one of the OP_ values), its request and reply items and its
 * response codes. Each Code pairs a response value with one of the RC_ types and a default text.
 * That default text is the key kWholeDescriptions uses. Each whole description starts with the
 * default text, then a language tag and that language's text for each further section, all
 * separated by '|'.
 */
#pragma once
// What the suites of the commands share about their rows: a command's row (its item type is each
// suite's own), one response code as a row lists it, the operations and response-code types as the
// host receives them, and the whole description (every language section) of each default text that
// the commands use, written as the host receives it.

#include <map>
#include <string>
#include <vector>

namespace hosttest {

// ICmdAttrs.SetOperation
enum : long { OP_READ = 0, OP_WRITE = 1, OP_COMMAND = 2 };

// IResponseCode.SetType
enum : long {
    // These values go to IResponseCode.SetType unchanged, so their numbers must match what the
    // host expects. Reordering or renumbering them changes what the tests expect.
    RC_SUCCESS = 0,
    RC_DATA_ENTRY_WARNING = 1,
    RC_MISC_WARNING = 2,
    RC_DATA_ENTRY_ERROR = 3,
    RC_MODE_ERROR = 4,
    RC_PROCESS_ERROR = 5,
    RC_MISC_ERROR = 6,
};

// One response code as a row lists it. It is a plain aggregate, so rows can be written as brace
// lists such as {5, RC_DATA_ENTRY_ERROR, L"Too few data bytes received"}.
struct Code {
    // The response code's number as the command returns it.
    long value;
    // One of the RC_ type constants, not a response value.
    long type;
    // The pointer is not owned, so it must point at storage that outlives the row, such as a wide
    // string literal. Its text matches a key of kWholeDescriptions when the whole description is
    // looked up.
    const wchar_t* text;  // the default text
};

// Item is chosen by each suite, so rows of different suites are different types and cannot share
// one table.
template <class Item>
struct CommandRow {
    const wchar_t* name;
    // The command's number, separate from the position of the row in any table.
    long number;
    // Holds OP_READ, OP_WRITE or OP_COMMAND, the value given to ICmdAttrs.SetOperation.
    long operation;
    // The request and reply item lists, kept apart. Either list may be empty.
    std::vector<Item> request, reply;
    // An empty vector means the row lists no response codes.
    std::vector<Code> codes;
};

// By the default text.
inline const std::map<std::wstring, std::wstring> kWholeDescriptions = {
    {L"No specific error",
     L"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {L"Invalid selection", L"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
    {L"Value was too high", L"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
    {L"Value was too low", L"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
    {L"Too few data bytes received",
     L"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|"
     L"tadasiku tuusinnsaremasenndesita"},
    {L"Field device specific error",
     L"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
    {L"In write protect mode",
     L"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {L"Set to nearest possible value",
     L"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|"
     L"tikai ataini seltutosimasu"},
    {L"Update In progress",
     L"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"},
    {L"Update fail", L"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
    {L"Applied process too high",
     L"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|"
     L"nyuuryokutiga takasugimasu"},
    {L"Lower range value too high",
     L"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|"
     L".b.Lower .e.rennzino ataiga takasugimasu"},
    {L"Not in fixed current mode",
     L"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|"
     L"kotei dennryuumo-doni naltuteimasenn"},
    {L"Applied process too low",
     L"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|"
     L"nyuuryokutiga hikusugimasu"},
    {L"Lower range value too low",
     L"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|"
     L".b.Lower .e.rennzino ataiga hikusugimasu"},
    {L"In multidrop mode",
     L"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu"},
    {L"Upper range value too high",
     L"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|"
     L".b.Upper .e.rennzino ataiga takasugimasu"},
    {L"Upper range value too low",
     L"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|"
     L".b.Upper .e.rennzino ataiga hikusugimasu"},
    {L"Lower range value and upper range value out of limits",
     L"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|"
     L"Meßanfang und -ende außerhalb Meßgrenzen|kt|"
     L".b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu"},
    {L"New lower range value pushed upper range value over upper sensor limit",
     L"New lower range value pushed upper range value over upper sensor limit|fr|"
     L"La nouv valeur basse éch repousse la valeur haute éch au-delà du maxi de gamme|de|"
     L"Neuer Meßanfang hat Meßende über die obere Meßbereichsgrenze geschoben|kt|"
     L"atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga sennsa-rimiltutowo koemasita"},
    {L"Span too small",
     L"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai"},
    {L"Access restricted", L"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    {L"Invalid unit", L"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
    {L"Unit, 4 & 20 mA set to new sensor limits",
     L"Unit, 4 & 20 mA set to new sensor limits|fr|Unité + 4 & 20 mA réglés aux lim pour nouveau capteur|de|"
     L"Einh.,4 & 20 mA auf neue Meßb.grenz.ges.|kt|"
     L"tanni, 4 & 20 .b.mA.e.wo atarasiisennsa-rimiltutoni hennkousimasita"},
    {L"Trim type not set to user",
     L"Trim type not set to user|fr|Type d'ajustage non pour utilisateur|de|Abgleichart ni.Anwender|kt|"
     L"torimutaipuga yu-za-ni senntakusareteimasenn"},
    {L"Invalid sensor type code",
     L"Invalid sensor type code|fr|Mauvais code type de capteur|de|Ungült.Code:Typ Sensor|kt|"
     L"mukouna sennsa-taipu ko-dodesu"},
    {L"Invalid sensor connection code",
     L"Invalid sensor connection code|fr|Mauvais code connexion capteur|de|Ungült.Code:Sensor-Anschluß|kt|"
     L"mukouna sennsa- setuzoku ko-dodesu"},
    {L"Invalid trim point unit code",
     L"Invalid trim point unit code|fr|Mauvais code unité de point d'ajustage|de|Ungült.Code:Einh.Abgleichpkt|kt|"
     L"mukouna torimu poinnto tanniko-dodesu"},
};

}  // namespace hosttest
