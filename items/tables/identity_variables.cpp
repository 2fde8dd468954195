// The identity variables: what the device reports about itself in the replies of
// the universal commands 0 and 11. All ten: help, label, handling (HANDLING_READ), classes (one
// flag), type. device_type, physical_signaling_code and device_flags copy their enumerator texts
// from code tables at every build (CopyEnumDescription, a row whose description is nullptr).

#include "frame/catalogue.h"
#include "items/tables/common_rows.h"
#include "items/variable.h"

namespace zrk {
namespace {

// This is a fixed row whose text is tables::kMaker, the same string that common_rows.h names as
// row 38 of the manufacturer identification codes. kManufacturerId gives no source, so nothing is
// copied here, and editing kMaker changes both places.
constexpr EnumRow kManufacturerIdRows[] = {{38, tables::kMaker, L""}};
// Rows whose description is nullptr take it from the enumeration's source table at every build.
constexpr EnumRow kDeviceTypeRows[] = {{24, nullptr, L""}};            // from brevolant_model_code
// Value 0 is the only enumerator, matching largest = 0 in kPhysicalSignalingCode. At each build
// its text is copied from row 0 of physical_signaling_codes in small_code_tables.cpp, so the
// wording is changed in that row, not here.
constexpr EnumRow kPhysicalSignalingCodeRows[] = {{0, nullptr, L""}};  // from physical_signaling_codes
// Bits 1, 2 and 4 mirror the three rows of flag_assignment, and largest = 4 in kDeviceFlags is the
// top bit. Each bit's text is copied from the row with the same value in that table.
constexpr BitRow kDeviceFlagsBits[] = {{1, nullptr, L""}, {2, nullptr, L""}, {4, nullptr, L""}};  // flag_assignment

// Every spec in this file writes its blocks in this order. The designated initializers below must
// follow VarSpec's member order, which puts classes before handling, so the emitted order comes
// from this array and not from the order in which the fields appear.
constexpr BlockOrder kIdentityOrder = {Block::Help, Block::Label, Block::Handling, Block::Classes, Block::Type};

// The value is one byte with largest 38 and a single fixed row, so 38 is the only manufacturer
// value this variable enumerates.
constexpr VarSpec kManufacturerId{
    .order = kIdentityOrder,
    .help = L"Manufacturer Identification Code- References a specific manufacturer, which is usually a "
        L"company name, that is responsible for the manufacture of this Field Device.|fr|Code "
        L"d'identification de fabricant- Désigne un fabricant particulier. C'est généralement le nom de "
        L"l'entreprise responsable de la fabrication de l'instrument.|de|Herstellerkennzeichen- "
        L"kennzeichnet eindeutig den Hersteller des Feldgerätes. Ueblicherweise der Name der Firma, die "
        L"das entsprechende Feldgerät herstellt.|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, "
        L"fwi-rudodebaisuno seizouzyouno sekininnsyawo meikakunisimasu.",
    .label = L"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-",
    .classes = {CLASS_HART},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 38, .rows = kManufacturerIdRows}},
};

// Largest 24 and a single row 24 with source brevolant_model_code mean that only the model at row
// 24 of that table is enumerated here. Its text is copied from there at every build, so renaming
// that row renames this variable's one enumerator, even though the source table itself runs up to
// 45.
constexpr VarSpec kDeviceType{
    .order = kIdentityOrder,
    .help = L"Model- References the type of Field Device, usually an advertised model number, that is unique "
        L"to a single manufacturer.|fr|Modèle- Désigne le type d'instrument. C'est généralement une "
        L"désignation de modèle propre à un fabricant.|de|Gerätetyp- Typ des Feldgerätes, üblicherweise "
        L"eine bekannte Typenbezeichnung, die von einem Hersteller allein verwendet wird.|kt|moderu - "
        L"fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno "
        L"syoukaini siyousimasu.",
    .label = L"Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu",
    .classes = {CLASS_HART},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED,
             .size = 1,
             .enums = {.largest = 24, .rows = kDeviceTypeRows, .source = var::brevolant_model_code}},
};

// Min(2) and Max(20) bound the one-byte value to 2 through 20, so a reported 1 or 21 falls outside
// the range.
constexpr VarSpec kRequestPreambles{
    .order = kIdentityOrder,
    .help = L"Number of Request Preambles- Number of Preambles required from the Host request by the Field "
        L"Device.|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à "
        L"recevoir dans la requête de l'hôte.|de|Anzahl der ben. Einleitungen- Vom Abfragemedium "
        L"verlangte Anzahl der Einleitungen vom Feldgerät.|kt|puriannburusuu - hosutono youkyuunitaisi "
        L"fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.",
    .label = L"Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu",
    .classes = {CLASS_HART},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1, .steps = {Min(2), Max(20)}},
};

// There is only an upper bound: 0 through 253 are in range, while 254 and 255, which a byte can
// still hold, are not.
constexpr VarSpec kUniversalRevision{
    .order = kIdentityOrder,
    .help = L"Universal Revision- Revision of the Universal Device Description, that the Field Device "
        L"conforms to.|fr|Indice universel- Indice de révision de la description d'appareil universelle "
        L"de l'instrument.|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der "
        L"das Feldgerät entspricht.|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru "
        L"yuniba-saru debaisu dhisukuripusyonnno rebizyonndesu.",
    .label = L"Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn",
    .classes = {CLASS_HART},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1, .steps = {Max(253)}},
};

// With Min(7) and Max(253), a revision below 7, for example 6, falls outside the range.
constexpr VarSpec kTransmitterRevision{
    .order = kIdentityOrder,
    .help = L"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field "
        L"Device conforms to.|fr|Indice d'instrument- Indice de révision de la description d'appareil "
        L"spécifique de l'instrument.|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen "
        L"Beschreibung, der das Feldgerät entspricht.|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo "
        L"tekigousaseru fwi-rudodebaisu supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu.",
    .label = L"Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev.|kt|fwi-rudodebaisu rebizyonn",
    .classes = {CLASS_HART},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1, .steps = {Min(7), Max(253)}},
};

// This variable, the hardware revision and the physical signaling code are CLASS_DEVICE. The other
// seven identity variables are CLASS_HART.
constexpr VarSpec kSoftwareRevision{
    .order = kIdentityOrder,
    .help = L"Field Device Software Revision- This revision corresponds to the software or firmware, that is "
        L"embedded in the Field Device.|fr|Indice logiciel- Indice de révision du logiciel ou du "
        L"micrologiciel interne à l'instrument.|de|Software Revision Feldgerät- Revisionsstand der "
        L"Software oder Firmware, die im Feldgerät vorhanden ist.|kt|fwi-rudodebaisu sohutowhea rebizyonn "
        L"- koreha sohutowheamataha fwa-muwheano rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu.",
    .label = L"Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1, .steps = {Max(253)}},
};

// This is the only revision with no steps, so no Min or Max narrows its one-byte value.
constexpr VarSpec kHardwareRevision{
    .order = kIdentityOrder,
    .help = L"Hardware Revision- Revision that corresponds to the electronics hardware of the Field "
        L"Device.|fr|Indice matériel- Indice de révision du module électronique de "
        L"l'instrument.|de|Hardware Revision- Revisionsstand der Elektronikbauteile des "
        L"Feldgerätes.|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano "
        L"rebizyonndesu.",
    .label = L"Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1},
};

// Largest is 0 although physical_signaling_codes runs to 6, so this variable enumerates only row
// 0, and values 1 through 6 have no enumerator here.
constexpr VarSpec kPhysicalSignalingCode{
    .order = kIdentityOrder,
    .help = L"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that "
        L"has been implemented in the hardware that is responsible for the HART Communication "
        L"port.|fr|Code de signalisation physique- Le code de signalisation physique décrit le type de "
        L"couche physique mis en oeuvre pour le port de communication HART.|de|Code physikal.Signal- "
        L"dieser Code beschreibt den Typ der im Gerät vorgesehenen phys. Uebertragungsschicht f. HART "
        L"Kommunikations- Anschluß.|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART "
        L".e.komyunike-syonn po-tono ha-dowheani taisite ataerareteiru fwizikaru reiya-no taipuwo "
        L"hyouzisiteimasu.",
    .label = L"Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED,
             .size = 1,
             .enums = {.largest = 0, .rows = kPhysicalSignalingCodeRows, .source = var::physical_signaling_codes}},
};

// The type is bit-enumerated: one byte whose set bits each map to a row, so 5 reads as bits 1 and
// 4 together. Largest 4 is the highest bit with a row; bit 8 and above have none.
constexpr VarSpec kDeviceFlags{
    .order = kIdentityOrder,
    .help = L"Field Device Flags- Describes special features of the Field Device that affect the Data Link "
        L"Layer.|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la "
        L"couche liaison de données.|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, "
        L"die die Datenübertrag.schicht betrifft.",
    .label = L"Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi",
    .classes = {CLASS_HART},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_BIT_ENUMERATED,
             .size = 1,
             .bits = {.largest = 4, .rows = kDeviceFlagsBits, .source = var::flag_assignment}},
};

// At three bytes this is the only identity variable wider than one byte, and no steps narrow its
// range.
constexpr VarSpec kDeviceId{
    .order = kIdentityOrder,
    .help = L"Field Device Identification- Uniquely identifies the Field Device when combined with the "
        L"Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by the "
        L"Host user.|fr|Code d'identification d'instrument- Associé au code d'identification du fabricant "
        L"et au type d'instrument, identifie de façon unique l'instrument. Cette variable ne peut donc "
        L"pas être modifiée par l'utilisateur.|de|Gerätebezeichnung- eindeutige Identifizierung des "
        L"Feldgerätes in Kombination mit dem Herstellernamen und Gerätetyp. Daher vom Anwender des "
        L"Abfragemediums nicht veränderbar.|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha "
        L"me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. koreha yu-za-de "
        L"hennkousurukotohadekimasenn.",
    .label = L"Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.",
    .classes = {CLASS_HART},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 3},
};

}  // namespace

// The names given here are the same ten that carry VarAttrs_ entry points in pending.cpp.
ZRK_VARIABLE(manufacturer_id, kManufacturerId)
ZRK_VARIABLE(device_type, kDeviceType)
ZRK_VARIABLE(request_preambles, kRequestPreambles)
ZRK_VARIABLE(universal_revision, kUniversalRevision)
ZRK_VARIABLE(transmitter_revision, kTransmitterRevision)
ZRK_VARIABLE(software_revision, kSoftwareRevision)
ZRK_VARIABLE(hardware_revision, kHardwareRevision)
ZRK_VARIABLE(physical_signaling_code, kPhysicalSignalingCode)
ZRK_VARIABLE(device_flags, kDeviceFlags)
ZRK_VARIABLE(device_id, kDeviceId)

}  // namespace zrk
