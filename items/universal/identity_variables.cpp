// The identity variables of one installed device: polling address, tag, message, descriptor,
// date, write protection, distributor and final assembly number. Blocks in the order help, label,
// handling (polling_address, write_protect and private_label_distributor only), classes, type.
// write_protect copies its two enumerator texts from write_protect_code at every build.

#include "frame/catalogue.h"
#include "items/tables/common_rows.h"
#include "items/variable.h"

namespace zrk {
namespace {

// Used by polling_address, write_protect and private_label_distributor, the three specs here that
// set .handling. Every other spec in this file uses kWithoutHandling and leaves .handling unset.
constexpr BlockOrder kWithHandling = {Block::Help, Block::Label, Block::Handling, Block::Classes, Block::Type};
// Both orders put Help before Label, unlike device_status, whose order starts with Label.
constexpr BlockOrder kWithoutHandling = {Block::Help, Block::Label, Block::Classes, Block::Type};

// Both rows have null text pointers, and .source on kWriteProtect names where their text comes
// from. The values 0 and 1 must keep matching that spec's .largest of 1.
constexpr EnumRow kWriteProtectRows[] = {{0, nullptr, L""}, {1, nullptr, L""}};  // from write_protect_code
// The single row, value 38, takes its text from tables::kMaker in common_rows.h, and 38 is also
// the spec's .largest.
constexpr EnumRow kPrivateLabelDistributorRows[] = {{38, tables::kMaker, L""}};

// This is the only spec here with HANDLING_WRITE and the only one in CLASS_HART rather than
// CLASS_DEVICE. It is one unsigned byte, and the Max(15) step caps it at 15, although the byte
// itself could hold up to 255.
constexpr VarSpec kPollingAddress{
    .order = kWithHandling,
    .help = L"Polling Address- Address used by the Host to identify a Field Device, and changeable by the "
        L"User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode "
        L"of Analog Output 1).|fr|Adresse- Adresse utilisée par l'hôte pour identifier un instrument "
        L"et modifiable par l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec "
        L"courant constant.|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur "
        L"eindeutigen Identifizierung des Feldgerätes, vom Anwender änderbar: Betriebsart "
        L"Multikommunikation für Analogausgang 1, und Analogausgang 1 auf Festwert.|kt|po-ru adoresu "
        L"- adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do oyobi "
        L"anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu.",
    .label = L"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu",
    .classes = {CLASS_HART},
    .handling = {HANDLING_WRITE},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1, .steps = {Max(15)}},
};

// Tag, message and descriptor are all packed-ASCII texts that differ only in .size: 8, 32 and 16.
// The tag is also the request of command 11 and travels in commands 13 and 18.
constexpr VarSpec kTag{
    .order = kWithoutHandling,
    .help = L"Tag- Text that is associated with the Field Device installation. This text can be used by "
        L"the user in any way. A recommended use is as a unique label to a plant that correlates to a "
        L"Field Device label: a plant drawing, or on a Control System. This variable is also used as "
        L"a type of data link layer address handle.|fr|Référence- Texte associé à l'instrument. "
        L"L'utilisateur peut se servir de ce texte comme il l'entend. Il est recommandé de l'utiliser "
        L"pour faire référence à un plan d'installation ou à un système de régulation. Cette variable "
        L"est également utilisée comme pointeur de type d'adresse au niveau de la couche liaison de "
        L"données.|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldgerätes. "
        L"Die Verwendung ist frei. Eine empfohlene Verwendung ist die für die eindeutige "
        L"Kennzeichnung als Instrumentkennzeichen für das Feldgerät: in Zeichnungen oder im "
        L"Prozeßleitsystem Diese Variable wird auch verwendet als Adresse zur "
        L"Datenverknüpfung.|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. "
        L"konotekisutoha yu-za-no ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni "
        L"kannrennsita puranntode yuiitunoraberuwo siyousimasu: purannto dumennmataha "
        L"konntoro-rusisutemuni siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no "
        L"adoresukannrinimo siyousiteimasu.",
    .label = L"Tag|fr|Référence|de|Instr.kennzeichen|kt|tagu",
    .classes = {CLASS_DEVICE},
    .type = {.code = TYPE_PACKED_ASCII, .size = 8},
};

// At size 32 this is the largest of the three texts; in commands 12 and 17 it is the only data
// item after the status items.
constexpr VarSpec kMessage{
    .order = kWithoutHandling,
    .help = L"Message- Text that is associated with the Field Device. This text can be used by the user "
        L"in any way. There is no recommended use.|fr|Message- Texte associé à l'instrument. "
        L"L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas d'utilisation "
        L"particulière recommandée.|de|Nachricht- freier Text gespeichert im Feldgerät. Die "
        L"Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|meltuse-zi - fwi-rudodebaisuni "
        L"kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni tukaukotogadekimasu. koreha "
        L"supeltukuniha eikyousimasenn.",
    .label = L"Message|fr|Message|de|Nachricht|kt|meltuse-zi",
    .classes = {CLASS_DEVICE},
    .type = {.code = TYPE_PACKED_ASCII, .size = 32},
};

// Size 16; it travels between tag and date in commands 13 and 18.
constexpr VarSpec kDescriptor{
    .order = kWithoutHandling,
    .help = L"Descriptor- Text that is associated with the Field Device. This text can be used by the "
        L"user in any way. There is no specific recommended use.|fr|Descripteur- Texte associé à "
        L"l'instrument. L'utilisateur peut se servir de ce texte comme il l'entend. Il n'y a pas "
        L"d'utilisation particulière recommandée.|de|Beschreibung- freier Text gespeichert im "
        L"Feldgerät. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|kizyutu - "
        L"fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
        L"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.",
    .label = L"Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu",
    .classes = {CLASS_DEVICE},
    .type = {.code = TYPE_PACKED_ASCII, .size = 16},
};

// A three-byte TYPE_DATE, sent last after tag and descriptor in commands 13 and 18.
constexpr VarSpec kDate{
    .order = kWithoutHandling,
    .help = L"Date- Gregorian calendar date that is stored in the Field Device. This date can be used by "
        L"the user in any way. There is no specific recommended use.|fr|Date- Date du calendrier "
        L"grégorien enregistrée dans la mémoire de l'instrument. L'utilisateur peut se servir de "
        L"cette date comme il l'entend. Il n'y a pas d'utilisation particulière "
        L"recommandée.|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldgerät "
        L"gespeichert werden. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.|kt|hiduke "
        L"- fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. konohidukeha ziyuuni "
        L"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.",
    .label = L"Date|fr|Date|de|Datum|kt|hiduke",
    .classes = {CLASS_DEVICE},
    .type = {.code = TYPE_DATE, .size = 3},
};

// HANDLING_READ only, and no command in these files writes it; command 15 reads it as a plain
// variable. Its two rows get their text through .source.
constexpr VarSpec kWriteProtect{
    .order = kWithHandling,
    .help = L"Write Protect Mode- Indicates whether variables can be written to the Field Device, or "
        L"whether commands that cause actions, to be performed in the Field Device, can or cannot "
        L"occur. Depending on the Field Device, this is a mode that is controllable by the user, "
        L"either via the Field Device hardware or the HART Protocol.|fr|Mode de protection en "
        L"écriture- Indique si des variables ou des commandes peuvent être transmises à l'instrument. "
        L"Selon l'instrument, la protection en écriture peut être activée ou désactivée par "
        L"l'utilisateur au niveau de l'électronique de l'instrument ou à l'aide du protocole "
        L"HART.|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldgerät keine "
        L"Aenderung seiner Konfiguration, bzw. beschränkt die Durchführung von Befehlen. Abhängig vom "
        L"entsprechenden Feldgerät kann der Schreibschutz vom Anwender kontrolliert werden, entweder "
        L"über das Gerät selbst bzw. HART Protokoll.|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni "
        L"kakikomiwo okonaltutabaai mataha akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo "
        L"hyouzisimasu. koreha komyunike-ta mataha debaisuha-dowheade kanntannni "
        L"seltuteisurukotogadekimasu.",
    .label = L"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED,
             .size = 1,
             .enums = {.largest = 1, .rows = kWriteProtectRows, .source = var::write_protect_code}},
};

// Also read-only; command 15 reads it right after write_protect. It has only the one row, 38, so
// any other value received has no row here.
constexpr VarSpec kPrivateLabelDistributor{
    .order = kWithHandling,
    .help = L"Private Label Distributor- References the company that is responsible for the distribution "
        L"of this Field Device to customers.|fr|Distributeur- Référence de la société responsable de "
        L"la distribution de l'instrument.|de|Vertreiberkennzeichen- kennzeichnet die Firma, die "
        L"kundenseitig für das betreffende Feldgerät zuständig ist.|kt|puraibe-to raberu "
        L"dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno me-ka-meiwo "
        L"yu-za-ni sirasemasu.",
    .label = L"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 38, .rows = kPrivateLabelDistributorRows}},
};

// Three unsigned bytes. Max(16777215) is 2 to the 24th minus 1, the largest value three bytes can
// hold, so this step sets no tighter bound than the size does. The variable is the only data item
// of commands 16 and 19.
constexpr VarSpec kFinalAssemblyNumber{
    .order = kWithoutHandling,
    .help = L"Final Assembly Number- Number that is used for identification purposes, and is associated "
        L"with the overall Field Device.|fr|Numéro d'ensemble final- Numéro d'identification associé "
        L"à l'ensemble de l'instrument.|de|Werknummer- Nummer die eindeutig das komplette Feldgerät "
        L"identifiziert.|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru "
        L"nannba-desu.",
    .label = L"Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou",
    .classes = {CLASS_DEVICE},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 3, .steps = {Max(16777215), Edit(L"8u")}},
};

}  // namespace

// Each line ties a variable name to its spec. The specs have internal linkage, so these lines are
// what make them reachable from outside this file.
ZRK_VARIABLE(polling_address, kPollingAddress)
ZRK_VARIABLE(tag, kTag)
ZRK_VARIABLE(message, kMessage)
ZRK_VARIABLE(descriptor, kDescriptor)
ZRK_VARIABLE(date, kDate)
ZRK_VARIABLE(write_protect, kWriteProtect)
ZRK_VARIABLE(private_label_distributor, kPrivateLabelDistributor)
ZRK_VARIABLE(final_assembly_number, kFinalAssemblyNumber)

}  // namespace zrk
