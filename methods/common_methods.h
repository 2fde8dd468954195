#pragma once
// What several of the common-practice methods share: the analog output they fix and trim, the
// texts they show alike, and their end after a refused command. The commands they send are named
// by the catalogue (cmd::NAME, frame/catalogue.h), the answers they test in items/response_codes.h.

#include "frame/catalogue.h"
#include "items/response_codes.h"
#include "methods/body_references.h"
#include "methods/body_runtime.h"

namespace zrk {

// dynamic_variables[1].ANALOG_VALUE at a site of the common-practice methods.
constexpr MemberRef analogOutputAt(int line, int elementColumn, int memberColumn) {
    return {arrays::dynamic_variables, 1, L"ANALOG_VALUE", kCommonMethodsFile, line, elementColumn, memberColumn};
}

// Before a method changes the loop current, and after it has let go of it.
inline constexpr const wchar_t* kRemoveLoopWarning =
    L"WARN-Loop should be removed from automatic control"
    L"|fr|ATTENTION- Sortir la boucle du mode automatique"
    L"|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"
    L"|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
inline constexpr const wchar_t* kLoopMayReturnNote =
    L"NOTE-Loop may be returned to automatic control"
    L"|fr|NOTA- La boucle peut être remise en mode automatique"
    L"|de|HINWEIS- Autom. Steuerg ev. wieder einschalten"
    L"|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";

// Shown for 2 seconds before a method that met a refused command requests its abort.
inline constexpr const wchar_t* kLastErrorAbort =
    L"Aborting method due to last error"
    L"|fr|Abandon dû à la dernière erreur"
    L"|de|Abbruch Vorgang wg. letzt. Fehler"
    L"|kt|era-niyori tyuusisimasita";

// The end after a refused command: kLastErrorAbort put into the text local and shown for 2 seconds,
// then the abort request. When the abort check does not end the body, the caller goes on.
inline void AbortAfterError(MethodFrame& f, TextLocal textLocal) {
    f.SetLocalText(textLocal, kLastErrorAbort);
    f.delay(2, textOf(textLocal), IDS_NONE);
    f.process_abort();
}

// The prompts of the two D/A trims.
inline constexpr const wchar_t* kConnectReferenceMeter =
    L"Connect reference meter"
    L"|fr|Relier indicateur de réf"
    L"|de|Referenzanzeige anschl."
    L"|kt|kizyunnno sokuteikini setuzokusimasu";
inline constexpr const wchar_t* kSetting4mA =
    L"Setting fld dev output to 4mA"
    L"|fr|Réglage de la sortie de l'instrument à 4mA"
    L"|de|Setzen Ausg.Feldgerät auf 4mA"
    L"|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";
inline constexpr const wchar_t* kSetting20mA =
    L"Setting fld dev output to 20mA"
    L"|fr|Réglage de la sortie de l'instrument à 20 mA"
    L"|de|Setzen Ausg.Feldgerät auf 20mA"
    L"|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";
inline constexpr const wchar_t* kEnterMeterValue =
    L"Enter meter value"
    L"|fr|Saisir la valeur de l'indicateur"
    L"|de|Wert Anzeige eing"
    L"|kt|me-ta-no suutiwo nyuuryokusitekudasai";
inline constexpr const wchar_t* kYesNo = L"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";

}  // namespace zrk
