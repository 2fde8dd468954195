/*
 * Holds shared multi-language texts for the device description: long help strings for measurement
 * items, a few short labels, and kUsual, the default block order. Each text is one wide string
 * whose first segment is untagged, with each translation after it introduced by a tag such as
 * |fr|, |de| or |kt|. Each constant is inline constexpr, so it is one entity across every
 * translation unit that includes the header, and the setting and option sources can all use it.
 */
#pragma once
// Texts that several items of the device description share: the help of a measurement's variable
// is also the help of the collection member that stands for it. Whole multi-language texts. And
// the block order of most of the device's variables.

#include "items/tables/common_rows.h"
#include "items/variable.h"

namespace zrk::device_texts {

// Help, Label, Type, Classes, Handling. Most device settings use this order. The local orders in
// device_setting_variables differ from it only in where Handling or Unit falls.
inline constexpr BlockOrder kUsual = {Block::Help, Block::Label, Block::Type, Block::Classes, Block::Handling};

// Lists every value the variable's unit applies to. kRangeUnitsHelp and kSensorUnitsHelp each
// cover a smaller subset of those same values.
inline constexpr const wchar_t* kDigitalUnitsHelp =
    L"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, "
    L"Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor "
    L"Limit.|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation "
    L"numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse "
    L"d'échelle, le maxi de gamme et le mini de gamme.|de|Einheit Variable Feldgerät- Physikal.Einheit "
    L"angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze "
    L"und obere Meßbereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, "
    L"saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper "
    L".e.sennsa-rimiltutono hyouzini siyousaremasu.";

// Help for the measured value itself. The percent, analog, damping and transfer helps below call
// this value the Digital Value representation.
inline constexpr const wchar_t* kDigitalValueHelp =
    L"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
    L"intervention.|fr|Valeur de variable d'instrument- Valeur numérique qui varie avec le temps sans "
    L"intervention de l'utilisateur.|de|Wert Variable Feldgerät- Digitaler Wert, der sich ohne Eingriff "
    L"des Anwenders mit der Zeit ändert.|kt|fwi-rudodebaisu bariaburuti - yu-za-no sousanasini "
    L"zikanntotomoni hennkasuru dezitarutidesu.";

// Covers only the two range values, unlike kDigitalUnitsHelp, which also names the sensor limits
// and minimum span.
inline constexpr const wchar_t* kRangeUnitsHelp =
    L"Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range "
    L"Value.|fr|Unité d'échelle- Unité physique à afficher avec la valeur haute et la valeur basse "
    L"d'échelle.|de|Einheit Meßbereich- Physikal.Einheit angezeigt mit Meßende und "
    L"Meßanfang.|kt|rennzi tanni - .b.Upper .e.rennziti oyobi .b.Lower .e.rennzitino hyouzini "
    L"siyousaremasu.";

// Each language segment names the same three things: the 100% point of Percent Range, the analog
// value and the alarms. kLowerRangeValueHelp mirrors this text at 0%.
inline constexpr const wchar_t* kUpperRangeValueHelp =
    L"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point "
    L"of the Percent Range are derived. In addition, the Upper Range Value defines an operational "
    L"endpoint which the alarms associated with the Analog Value, and the alarms associated with the "
    L"Digital Value representation are derived.|fr|Valeur haute d'échelle- Définit le point de "
    L"fonctionnement dont découlent la valeur analogique et le point 100% du pourcentage d'échelle, "
    L"ainsi que les alarmes de la valeur analogique et de la représentation numérique.|de|Meßende- "
    L"Legt den Endpunkt fest, aus dem der Analogwert und der 100%-Punkt des Meßbereichs abgeleitet "
    L"werden, sowie die Alarme des Analogwertes und des digitalen Wertes.|kt|.b.Upper .e.rennziti - "
    L"anarogutito pa-sennto rennzino 100% tennwo sadame, anarogutioyobi dezitarutino ara-mumo "
    L"kokokara motomeraremasu.";

// Mirrors kUpperRangeValueHelp at the 0% end. The two texts differ only in Upper/Lower and
// 100%/0%, so an edit to one usually needs the same edit in the other.
inline constexpr const wchar_t* kLowerRangeValueHelp =
    L"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of "
    L"the Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint "
    L"which the alarms associated with the Analog Value, and the alarms associated with the Digital "
    L"Value representation are derived.|fr|Valeur basse d'échelle- Définit le point de fonctionnement "
    L"dont découlent la valeur analogique et le point 0% du pourcentage d'échelle, ainsi que les alarmes "
    L"de la valeur analogique et de la représentation numérique.|de|Meßanfang- Legt den Endpunkt fest, "
    L"aus dem der Analogwert und der 0%-Punkt des Meßbereichs abgeleitet werden, sowie die Alarme des "
    L"Analogwertes und des digitalen Wertes.|kt|.b.Lower .e.rennziti - anarogutito pa-sennto rennzino "
    L"0% tennwo sadame, anarogutioyobi dezitarutino ara-mumo kokokara motomeraremasu.";

// Each language segment states that the unit is always percent.
inline constexpr const wchar_t* kPercentRangeHelp =
    L"Percent of Range- Variable that tracks the Digital Value representation with respect to the range "
    L"defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of "
    L"this variable are always in percent.|fr|Pourcentage d'échelle- Variable qui suit la représentation "
    L"numérique par rapport à l'échelle définie par les valeurs basse et haute d'échelle, en "
    L"fonctionnement normal. Son unité est toujours le pourcentage.|de|Prozent vom Meßbereich- Variable, "
    L"die dem digitalen Wert bezogen auf den Bereich zwischen Meßanfang und Meßende folgt. Die Einheit "
    L"ist immer Prozent.|kt|pa-sennto rennzi - .b.Lower .e.rennziti kara .b.Upper .e.rennziti madeno "
    L"rennzini taisuru dezitarutino wariaidesu. tanniha tuneni pa-sennto desu.";

// Unit help for the three values that kUpperSensorLimitHelp, kLowerSensorLimitHelp and
// kMinimumSpanHelp define.
inline constexpr const wchar_t* kSensorUnitsHelp =
    L"Sensor Limit Units and Minimum Span Units- Engineering unit to be displayed with the Upper Sensor "
    L"Limit, Lower Sensor Limit, and Minimum Span.|fr|Unité des limites capteur et de l'étendue minimum- "
    L"Unité physique à afficher avec le maxi de gamme, le mini de gamme et l'étendue de mesure "
    L"minimum.|de|Einheit Sensorgrenzen und min.Meßspanne- Physikal.Einheit angezeigt mit oberer und "
    L"unterer Meßbereichsgrenze und min.Meßspanne.|kt|sennsa-rimiltuto oyobi saisyousupann tanni - "
    L".b.Upper .e.sennsa-rimiltuto, .b.Lower .e.sennsa-rimiltuto, saisyousupannno hyouzini "
    L"siyousaremasu.";

// The upper sensor limit is the ceiling for the Upper Range Value. kLowerSensorLimitHelp gives the
// matching floor for the Lower Range Value.
inline constexpr const wchar_t* kUpperSensorLimitHelp =
    L"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|Maxi de "
    L"gamme- Définit la valeur maximum utilisable pour la valeur haute d'échelle.|de|Obere "
    L"Meßbereichsgrenze- Legt den größten zulässigen Wert für das Meßende fest.|kt|.b.Upper "
    L".e.sennsa-rimiltuto - .b.Upper .e.rennzitino saidaitiwo sadamemasu.";

// Same shape as kUpperSensorLimitHelp, with maximum and minimum swapped in each segment.
inline constexpr const wchar_t* kLowerSensorLimitHelp =
    L"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|Mini de "
    L"gamme- Définit la valeur minimum utilisable pour la valeur basse d'échelle.|de|Untere "
    L"Meßbereichsgrenze- Legt den kleinsten zulässigen Wert für den Meßanfang fest.|kt|.b.Lower "
    L".e.sennsa-rimiltuto - .b.Lower .e.rennzitino saisyoutiwo sadamemasu.";

// Defines the smallest allowed gap between the two range values. For example, with a minimum span
// of 10, range values 0 and 5 are too close.
inline constexpr const wchar_t* kMinimumSpanHelp =
    L"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the "
    L"Lower Range Value.|fr|Etendue de mesure minimum- Définit le plus petit écart permis entre les "
    L"valeurs haute et basse d'échelle.|de|Min.Meßspanne- Legt die kleinste zulässige Differenz zwischen "
    L"Meßende und Meßanfang fest.|kt|saisyousupann - .b.Upper .e.rennzitito .b.Lower .e.rennzitino "
    L"saisyouno sawo sadamemasu.";

// States that the damping applies to both the digital and the analog value, and that its unit is
// always seconds.
inline constexpr const wchar_t* kDampingValueHelp =
    L"Damping Value- Damping time constant applied to both the Digital Value representation and Analog "
    L"Value of the respective Analog Output. The units of this variable are always in seconds.|fr|Valeur "
    L"d'amortissement- Constante de temps d'amortissement appliquée à la représentation numérique et à "
    L"la valeur analogique de la sortie analogique. Son unité est toujours la seconde.|de|Dämpfung- "
    L"Dämpfungszeitkonstante für den digitalen Wert und den Analogwert des Analogausgangs. Die Einheit "
    L"ist immer Sekunden.|kt|dannpinngu - dezitaruti oyobi anarogu syuturyokuno anaroguti ni "
    L"tekiyousareru dannpinngu zikanntei suudesu. tanniha tuneni byou desu.";

// Has only the untagged, fr and de segments. Every other help here also has a |kt| segment.
inline constexpr const wchar_t* kSensorSerialNumberHelp =
    L"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or "
    L"Field Device variable is primarily derived.|fr|Numéro de série capteur- Identifie de façon unique "
    L"le capteur dont découle la représentation numérique ou la variable d'instrument.|de|Sensor "
    L"Seriennummer- Eindeutige Kennzeichnung des Sensors, aus dem der digitale Wert oder die Variable "
    L"des Feldgerätes abgeleitet wird.";

// Describes the analog output as tracking the digital value in normal modes. kAlarmTypeHelp covers
// the case where it may not.
inline constexpr const wchar_t* kAnalogValueHelp =
    L"Analog Output Value- Value that tracks the Digital Value representation, under normal operating "
    L"modes.|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique en "
    L"fonctionnement normal.|de|Analogausgangswert- Wert, der im Normalbetrieb dem digitalen Wert "
    L"folgt.|kt|anarogu syuturyokuti - tuuzyouno dousamo-dode dezitarutini tuizyuusuru atai desu.";

// The longest help here. Each segment ends with a note (HINWEIS in the de segment) that the
// digital value may be indeterminate.
inline constexpr const wchar_t* kAlarmTypeHelp =
    L"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects "
    L"that the Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital "
    L"Value representation may not be determinate.|fr|Type d'alarme de sortie analogique- Définit la "
    L"réaction de la sortie analogique lorsque l'instrument détecte qu'elle ne suit peut-être plus la "
    L"variable d'instrument associée. NOTE- La représentation numérique peut être "
    L"indéterminée.|de|Analogausgang Alarmtyp- Legt fest, wie der Analogausgang reagiert, wenn das "
    L"Feldgerät erkennt, daß er der zugehörigen Variablen nicht mehr folgt. HINWEIS- Der digitale Wert "
    L"kann unbestimmt sein.|kt|anarogu syuturyoku ara-mu taipu - anarogu syuturyokuga kanrennsuru "
    L"bariaburuni tuizyuusiteinaito fwi-rudodebaisuga kennsyutusitatokino dousawo sadamemasu. tyuui - "
    L"dezitarutiha futeino baaiga arimasu.";

// States that the transfer function acts on the analog output and the percent range but leaves the
// digital value unchanged.
inline constexpr const wchar_t* kTransferFunctionHelp =
    L"Transfer Function- Defines the transformation function that will be applied from the Field Device "
    L"Variable to the Analog Output, and Percent Range. The Transfer Function does not affect the "
    L"Digital Value representation.|fr|Fonction de transfert- Définit la fonction appliquée de la "
    L"variable d'instrument à la sortie analogique et au pourcentage d'échelle. Elle n'affecte pas la "
    L"représentation numérique.|de|Uebertragungsfunktion- Legt die Funktion fest, die von der Variablen "
    L"des Feldgerätes auf den Analogausgang und den Prozentwert angewendet wird. Der digitale Wert "
    L"bleibt unberührt.|kt|dennsou kannsuu - fwi-rudodebaisu bariaburukara anarogu syuturyoku oyobi "
    L"pa-sennto rennzieno hennkann kannsuuwo sadamemasu. dezitarutiniha eikyousimasenn.";

using tables::kNotUsed;
// Label for the first sensor: untagged Snsr1, followed by fr, de and kt segments.
inline constexpr const wchar_t* kSensor1 = L"Snsr1|fr|Capteur 1|de|Meßwert Sensor 1|kt|sennsa-1";
// Label for percent of range. For example, the fr segment % éch follows the wording used in
// kPercentRangeHelp.
inline constexpr const wchar_t* kPercentRangeLabel = L"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi";
// Label for the analog output. The untagged and fr segments are both AO.
inline constexpr const wchar_t* kAnalogOutputLabel = L"AO|fr|AO|de|Analogausgang|kt|.b.AO.e.";

}  // namespace zrk::device_texts
