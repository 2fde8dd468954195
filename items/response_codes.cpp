// The response-code descriptions that the commands share, each whole.

#include "items/response_codes.h"

namespace zrk::rc {

// These arrays get external linkage only because items/response_codes.h, included above, declares
// them extern first. A const array at namespace scope otherwise has internal linkage, and the
// commands that name rc:: texts would fail to link. Each one is a whole text: the default wording,
// then the |fr|, |de| and |kt| sections, and the host picks among them.
const wchar_t kNoSpecificError[] =
    L"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn";
const wchar_t kInvalidSelection[] =
    L"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
const wchar_t kValueTooHigh[] =
    L"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu";
const wchar_t kValueTooLow[] =
    L"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu";
const wchar_t kTooFewDataBytes[] =
    L"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita";
const wchar_t kFieldDeviceSpecificError[] =
    L"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-";
const wchar_t kInWriteProtectMode[] =
    L"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do";
// This text and the next two all stand under value 8, so a command that lists 8 has to name which
// of the three it means. The value alone never picks the text.
const wchar_t kSetToNearestValue[] =
    L"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu";
const wchar_t kUpdateInProgress[] =
    L"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu";
const wchar_t kUpdateFail[] =
    L"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita";
// Value 9 carries three texts under three types: this one under RC_PROCESS_ERROR, and the next two
// under RC_DATA_ENTRY_ERROR and RC_MODE_ERROR.
const wchar_t kAppliedProcessTooHigh[] =
    L"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga takasugimasu";
const wchar_t kLowerRangeValueTooHigh[] =
    L"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga takasugimasu";
const wchar_t kNotInFixedCurrentMode[] =
    L"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni naltuteimasenn";
const wchar_t kAppliedProcessTooLow[] =
    L"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga hikusugimasu";
const wchar_t kLowerRangeValueTooLow[] =
    L"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga hikusugimasu";
// This text shares value 11 with the next one. One is a mode error and the other a data-entry
// error, so swapping them in a command's list changes the type as well as the wording.
const wchar_t kInMultidropMode[] =
    L"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu";
const wchar_t kUpperRangeValueTooHigh[] =
    L"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga takasugimasu";
const wchar_t kUpperRangeValueTooLow[] =
    L"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga hikusugimasu";
const wchar_t kRangeValuesOutOfLimits[] =
    L"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu";
// This is one of the two meanings of value 14; the other is kSpanTooSmall just below.
const wchar_t kUpperRangeValuePushedOver[] =
    L"New lower range value pushed upper range value over upper sensor limit|fr|La nouv valeur basse éch repousse la valeur haute éch au-delà du maxi de gamme|de|Neuer Meßanfang hat Meßende über die obere Meßbereichsgrenze geschoben|kt|atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga sennsa-rimiltutowo koemasita";
const wchar_t kSpanTooSmall[] =
    L"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai";
// The header's shared kAccessRestricted code already pairs this text with value 16 and
// RC_MODE_ERROR, so commands take that code rather than writing the three fields themselves.
const wchar_t kAccessRestricted[] =
    L"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu";

}  // namespace zrk::rc
