// The variable builders: the whole host-call
// sequence of each of the 29 variables, written from the description as data (tests/support/
// var_expect.h), the rows of every table, the form of every text, the variant types
// of limits, the player's block order with the hook blocks (validity, edit actions), fault injection over
// every host call of every builder, and CopyEnumDescription with a missing source, a missing row
// and failing lookups.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "items/copy_enum.h"
#include "items/variable.h"
#include "tests/support/host_fixture.h"
#include "tests/support/var_expect.h"

using namespace hosttest;
using namespace vartest;

namespace {

// Labels and helps of the identity variables.
const std::map<std::wstring, std::pair<std::wstring, std::wstring>> kIdentityTexts = {
    {L"manufacturer_id",
     {L"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-",
      L"Manufacturer Identification Code- References a specific manufacturer, which is usually a "
      L"company name, that is responsible for the manufacture of this Field Device.|fr|Code "
      L"d'identification de fabricant- Désigne un fabricant particulier. C'est généralement le nom de "
      L"l'entreprise responsable de la fabrication de l'instrument.|de|Herstellerkennzeichen- "
      L"kennzeichnet eindeutig den Hersteller des Feldgerätes. Ueblicherweise der Name der Firma, die "
      L"das entsprechende Feldgerät herstellt.|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, "
      L"fwi-rudodebaisuno seizouzyouno sekininnsyawo meikakunisimasu."}},
    {L"device_type",
     {L"Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu",
      L"Model- References the type of Field Device, usually an advertised model number, that is unique "
      L"to a single manufacturer.|fr|Modèle- Désigne le type d'instrument. C'est généralement une "
      L"désignation de modèle propre à un fabricant.|de|Gerätetyp- Typ des Feldgerätes, üblicherweise "
      L"eine bekannte Typenbezeichnung, die von einem Hersteller allein verwendet wird.|kt|moderu - "
      L"fwi-rudodebaisuno taipuwo arawasi, me-ka-gotoni dokuzinikimerareta nannba-de tuuzyou debaisuno "
      L"syoukaini siyousimasu."}},
    {L"request_preambles",
     {L"Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu",
      L"Number of Request Preambles- Number of Preambles required from the Host request by the Field "
      L"Device.|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à "
      L"recevoir dans la requête de l'hôte.|de|Anzahl der ben. Einleitungen- Vom Abfragemedium "
      L"verlangte Anzahl der Einleitungen vom Feldgerät.|kt|puriannburusuu - hosutono youkyuunitaisi "
      L"fwi-rudodebaisuga taioudekiru puriannburuno kazudesu."}},
    {L"universal_revision",
     {L"Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn",
      L"Universal Revision- Revision of the Universal Device Description, that the Field Device "
      L"conforms to.|fr|Indice universel- Indice de révision de la description d'appareil universelle "
      L"de l'instrument.|de|Universal Revision- Revisionsstand der allgemeinen Gerätebeschreibung, der "
      L"das Feldgerät entspricht.|kt|yuniba-saru rebizyonn - fwi-rudodebaisuwo tekigousaseru "
      L"yuniba-saru debaisu dhisukuripusyonnno rebizyonndesu."}},
    {L"transmitter_revision",
     {L"Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev.|kt|fwi-rudodebaisu rebizyonn",
      L"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field "
      L"Device conforms to.|fr|Indice d'instrument- Indice de révision de la description d'appareil "
      L"spécifique de l'instrument.|de|Felgerät Revision- Revisionsstand der Feldgeräte- spezifischen "
      L"Beschreibung, der das Feldgerät entspricht.|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuwo "
      L"tekigousaseru fwi-rudodebaisu supesifwiltuku debaisu dhisukuripusyonnno rebizyonndesu."}},
    {L"software_revision",
     {L"Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn",
      L"Field Device Software Revision- This revision corresponds to the software or firmware, that is "
      L"embedded in the Field Device.|fr|Indice logiciel- Indice de révision du logiciel ou du "
      L"micrologiciel interne à l'instrument.|de|Software Revision Feldgerät- Revisionsstand der "
      L"Software oder Firmware, die im Feldgerät vorhanden ist.|kt|fwi-rudodebaisu sohutowhea rebizyonn "
      L"- koreha sohutowheamataha fwa-muwheano rebizyonnnokotode, fwi-rudodebaisuni kakikomareteimasu."}},
    {L"hardware_revision",
     {L"Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn",
      L"Hardware Revision- Revision that corresponds to the electronics hardware of the Field "
      L"Device.|fr|Indice matériel- Indice de révision du module électronique de "
      L"l'instrument.|de|Hardware Revision- Revisionsstand der Elektronikbauteile des "
      L"Feldgerätes.|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano "
      L"rebizyonndesu."}},
    {L"physical_signaling_code",
     {L"Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do",
      L"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that "
      L"has been implemented in the hardware that is responsible for the HART Communication "
      L"port.|fr|Code de signalisation physique- Le code de signalisation physique décrit le type de "
      L"couche physique mis en oeuvre pour le port de communication HART.|de|Code physikal.Signal- "
      L"dieser Code beschreibt den Typ der im Gerät vorgesehenen phys. Uebertragungsschicht f. HART "
      L"Kommunikations- Anschluß.|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART "
      L".e.komyunike-syonn po-tono ha-dowheani taisite ataerareteiru fwizikaru reiya-no taipuwo "
      L"hyouzisiteimasu."}},
    {L"device_flags",
     {L"Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi",
      L"Field Device Flags- Describes special features of the Field Device that affect the Data Link "
      L"Layer.|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la "
      L"couche liaison de données.|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, "
      L"die die Datenübertrag.schicht betrifft."}},
    {L"device_id",
     {L"Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.",
      L"Field Device Identification- Uniquely identifies the Field Device when combined with the "
      L"Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by the "
      L"Host user.|fr|Code d'identification d'instrument- Associé au code d'identification du fabricant "
      L"et au type d'instrument, identifie de façon unique l'instrument. Cette variable ne peut donc "
      L"pas être modifiée par l'utilisateur.|de|Gerätebezeichnung- eindeutige Identifizierung des "
      L"Feldgerätes in Kombination mit dem Herstellernamen und Gerätetyp. Daher vom Anwender des "
      L"Abfragemediums nicht veränderbar.|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha "
      L"me-ka-meisyou oyobi debaisu taipuno kumiawasede okonaimasu. koreha yu-za-de "
      L"hennkousurukotohadekimasenn."}},
};

// The rows of the small code tables as the description lists them ("the four common rows" written out).
const std::vector<Row> kCommonRows = {
    {250, L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", L""},
    {251, L"None|fr|Néant|de|Kein|kt|nasi", L""},
    {252, L"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", L""},
    {253, L"Spcl|fr|Spécial|de|Sonder|kt|supesyaru", L""},
};
// Five small code tables as the description lists them. codeTables appends the four common rows to
// burst_mode_control_code and operating_mode_code and uses the other three as they stand. A row
// may lack a language section, as the RS-485 and Normal rows lack |de|; formProblem accepts that,
// because it only requires the tags that are present to come in the order fr, de, kt. The values
// need not be contiguous: physical_signaling_codes skips 4 and 5, and its last row, 6, is the
// largest that codeTables states for it.
const std::map<std::wstring, std::vector<Row>> kSmallTables = {
    {L"burst_mode_control_code",
     {
         {0, L"Off|fr|Arrêt|de|Aus|kt|.b.Off.e.", L""},
         {1, L"On|fr|Marche|de|Ein|kt|.b.On.e.", L""},
     }},
    {L"physical_signaling_codes",
     {
         {0, L"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu", L""},
         {1, L"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu", L""},
         {2, L"RS-485|fr|RS 485|kt|.b.RS-485.e.", L""},
         {3, L"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.", L"Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
         {6, L"Spcl|fr|Spécial|de|Sonder|kt|supesyaru", L""},
     }},
    {L"flag_assignment",
     {
         {1, L"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu", L"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor "
          L"Feldgerät|kt|marutisennsa- fwi-rudodebaisu"},
         {2, L"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung "
          L"benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto", L""},
         {4, L"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu", L""},
     }},
    {L"operating_mode_code",
     {
         {0, L"Normal|fr|Normal|kt|no-maru", L""},
     }},
    {L"analog_output_numbers_code",
     {
         {1, L"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.", L"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"},
         {2, L"AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.", L"Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogusyuturyoku 2"},
         {3, L"AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.", L"Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogusyuturyoku 3"},
         {4, L"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.", L"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"},
     }},
};

// The model-code tables: the names of ../shared/data/model-names.tsv, every row with the empty help.
const std::map<std::wstring, std::vector<Row>> kModelTables = {
    {L"brevolant_model_code",
     {
         {1, L"X101|fr|X101|de|X101|kt|.b.X101.e.", L""},
         {2, L"X102|fr|X102|de|X102|kt|.b.X102.e.", L""},
         {3, L"X103|fr|X103|de|X103|kt|.b.X103.e.", L""},
         {4, L"X104|fr|X104|de|X104|kt|.b.X104.e.", L""},
         {5, L"X105|fr|X105|de|X105|kt|.b.X105.e.", L""},
         {6, L"X106|fr|X106|de|X106|kt|.b.X106.e.", L""},
         {11, L"X111|fr|X111|de|X111|kt|.b.X111.e.", L""},
         {12, L"X112|fr|X112|de|X112|kt|.b.X112.e.", L""},
         {13, L"X113|fr|X113|de|X113|kt|.b.X113.e.", L""},
         {14, L"X114|fr|X114|de|X114|kt|.b.X114.e.", L""},
         {15, L"X115|fr|X115|de|X115|kt|.b.X115.e.", L""},
         {16, L"X116|fr|X116|de|X116|kt|.b.X116.e.", L""},
         {17, L"X117|fr|X117|de|X117|kt|.b.X117.e.", L""},
         {18, L"X118|fr|X118|de|X118|kt|.b.X118.e.", L""},
         {19, L"X119|kt|.b.X119.e.", L""},
         {20, L"X120|kt|.b.X120.e.", L""},
         {21, L"X121|kt|.b.X121.e.", L""},
         {22, L"X122|kt|.b.X122.e.", L""},
         {23, L"X123|kt|.b.X123.e.", L""},
         {24, L"X52|fr|X52|de|X52|kt|.b.X52.e.", L""},
         {25, L"X125|kt|.b.X125.e.", L""},
         {26, L"X126|kt|.b.X126.e.", L""},
         {27, L"X127", L""},
         {28, L"X128", L""},
         {29, L"X129", L""},
         {30, L"X130", L""},
         {31, L"X131", L""},
         {32, L"X132", L""},
         {33, L"X133", L""},
         {34, L"X134", L""},
         {35, L"X135", L""},
         {36, L"X136", L""},
         {37, L"X137", L""},
         {38, L"X138", L""},
         {39, L"X139", L""},
         {40, L"X140", L""},
         {41, L"X141", L""},
         {42, L"X142", L""},
         {45, L"X145", L""},
     }},
    {L"brevolant_analytical_model_code",
     {
         {6, L"XA6|fr|XA6|de|XA6|kt|.b.XA6.e.", L""},
         {7, L"XA7|fr|XA7|de|XA7|kt|.b.XA7.e.", L""},
         {10, L"XA10|fr|XA10|de|XA10|kt|.b.XA10.e.", L""},
         {11, L"XA11|fr|XA11|de|XA11|kt|.b.XA11.e.", L""},
         {20, L"XA20|kt|.b.XA20.e.", L""},
         {21, L"XA21|kt|.b.XA21.e.", L""},
         {80, L"XA80|kt|.b.XA80.e.", L""},
         {81, L"XA81", L""},
     }},
    {L"lundor_model_code",
     {
         {8, L"L80|fr|L80|de|L80|kt|.b.L80.e.", L""},
         {9, L"L90|fr|L90|de|L90|kt|.b.L90.e.", L""},
         {15, L"L150|kt|.b.L150.e.", L""},
     }},
    {L"tarvish_model_code",
     {
         {7, L"T70|fr|T70|de|T70|kt|.b.T70.e.", L""},
         {20, L"T200|fr|T200|de|T200|kt|.b.T200.e.", L""},
         {21, L"T210", L""},
         {30, L"T300", L""},
     }},
};

// Texts of the status variables.
const std::wstring kResponseCodeHelp =
    L"Command Specific Response Code- Data that is returned in the Field Device response, that "
    L"indicates the relative success of the Command sent in the Host request. This information may "
    L"relate to the Data of the Host request or to the command itself.|fr|Code de réponse propre à la "
    L"commande- Information contenue dans la réponse de l'instrument indiquant le succès relatif de "
    L"la commande contenue dans la requête de l'hôte. Cette information peut se rapporter aux données "
    L"de la requête de l'hôte ou à la commande elle-même.|de|Befehlspezifischer Antwortcode- Daten, "
    L"die in der Antwort des Feldgerätes enthalten sind. Dies zeigt den Erfolg der vom Abfragemedium "
    L"gestellten Anforderung. Die Daten können sich auf die Anforderung beziehen, oder auf den Befehl "
    L"selbst.";
// Help that expected("comm_status") hands to SetHelp. It has fr, de and kt sections, whereas
// kResponseCodeHelp ends after its |de| section.
const std::wstring kCommStatusHelp =
    L"Communications Error Summary- The Field Device has detected the following error condition while "
    L"attempting to receive the Host request. Therefore the Command was not accepted, and the Host "
    L"request caused no change to occur in the Field Device.|fr|Compte rendu d'erreur de "
    L"communication- L'instrument a détecté l'erreur suivante en tentant de recevoir la requête de "
    L"l'hôte. La commande n'a donc pas été prise en compte et la requête de l'hôte n'a eu aucun effet "
    L"sur l'instrument.|de|Summe Kommunikationsfehler- Das Feldgerät hat die folgenden Fehlerzustände "
    L"festgestellt während des Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb "
    L"wurden die Befehle nicht durchgeführt und die Daten im Feldgerät blieben "
    L"unverändert.|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna "
    L"zyoutainotoki era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi "
    L"fwi-rudodebaisuga hennkoudekinairibaaai.";
// Help of device_status, set by expected("device_status") after the label.
const std::wstring kDeviceStatusHelp =
    L"Field Device Status- Data indicating that the Field Device has detected condition(s) in the "
    L"Field Device relating to: its hardware / the validity of a variable / its operating status / an "
    L"internal process.|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son "
    L"niveau, une ou plusieurs conditions relatives à son module électronique / à la validité d'une "
    L"variable / à son état de fonctionnement / à un processus interne.|de|Status Feldgerät- Daten "
    L"die anzeigen, daß das Feldgerät Zustandsveränderungen festgestellt hat in Verbindung mit: "
    L"seinen Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner "
    L"Prozeß.|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / "
    L"opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.";
// Only a default section and a |de| section. StatusAndIdentityVariablesHoldTheirAttributes
// compares the built label against the same literal written out.
const std::wstring kDeviceStatusLabel = L"Device status|de|Gerätestatus";
// Each value is a single bit. commStatusBits gives every entry an empty help, the flag true and
// the status classes HARDWARE and CORRECTABLE. Together these bits sum to 2+8+16+32+64 = 122, but
// the largest value that expected("comm_status") gives to bitEnumeration is the top bit, 64.
const std::vector<std::pair<long, std::wstring>> kCommStatusBitTexts = {
    {2, L"Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-"},
    {8, L"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler"},
    {16, L"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-"},
    {32, L"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-"},
    {64, L"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl"},
};
// Eight bits, ascending from 1 to 128, so the index of a bit in the built list is its bit
// position: bitEnumAt(3) is bit 8. deviceStatusBits looks up each value's classes with map::at, so
// a bit added here without an entry there throws std::out_of_range.
const std::vector<std::pair<long, std::wstring>> kDeviceStatusBitTexts = {
    {1, L"Process applied to the primary variable is outside the operating limits of the field "
     L"device|fr|Variable primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des "
     L"Arbeitsbereiches des Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno "
     L"opere-thinngurimiltutowo koeteimasu"},
    {2, L"Process applied to the non-primary variable is outside the operating limits of the field "
     L"device|fr|Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des "
     L"Arbeitsbereiches des Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno "
     L"opere-thinngurimiltutowo koeteimasu"},
    {4, L"Analog output 1 and its digital representation are outside the operating range limits, and not "
     L"responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert "
     L"sind außerhalb Meßbereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to "
     L"dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn"},
    {8, L"Analog output 1 and its digital representation are in fixed mode, and not responsive to input "
     L"changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf "
     L"Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga "
     L"koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn"},
    {16, L"Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat mehr "
     L"Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu"},
    {32, L"A reset or self test of the field device has occurred, or power has been removed and "
     L"reapplied|fr|Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, "
     L"bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, "
     L"denngennwo irenaositekudasai"},
    {64, L"A modification has been made to the configuration of the field device|fr|La configuration a "
     L"changé|de|Feldgerät Konfiguration wurde verändert"},
    {128, L"Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement "
     L"instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- "
     L"mataha kosyounotame seizyounidousasimasenn"},
};

// ---- the expected sequences, from the description ----

constexpr long HART = 7, DEVICE = 8, DYNAMIC = 9, DIAGNOSTIC = 10;
// Handling flag set by identityHead and by device_status. The written-out sequence shows it as
// SetHandling(1, true), and HART = 7 shows there as SetFlag(7, true).
constexpr long READ = 1;
// Status-class flag numbers used by commStatusBits and deviceStatusBits. The test of bit 64 reads
// them back as flags 5 and 15.
constexpr long HARDWARE = 0, MISC = 5, CORRECTABLE = 9, MORE = 13, IGNORE_IN_TEMPORARY_MASTER = 15;
// Output-class kinds. The fixed-mode bit, 8, carries AO, and the test reads that back as kind 2.
constexpr long DV = 0, AO = 2;

// The rows are taken by value, so the shared table is left unchanged. The four common rows (250 to
// 253) go after the listed rows. For example, operating_mode_code becomes 0, 250, 251, 252, 253,
// which is why its stated largest is 253.
std::vector<Row> withCommonRows(std::vector<Row> rows) {
    rows.insert(rows.end(), kCommonRows.begin(), kCommonRows.end());
    return rows;
}

// The rows of every code table here, in the order of addition, with the largest value
// that the description states for it.
struct Table {
    // Rows in the order the builder is expected to add them; CodeTablesSetTypeAndLocalClassOnly
    // compares them index by index.
    std::vector<Row> rows;
    // The value handed to the largest-enum setter. CodeTablesSetTypeAndLocalClassOnly also checks
    // it against greatest(rows), so a row added above the stated largest fails there.
    long largest;
};
// Builds all ten code tables afresh on each call. The map is keyed by name, so iterating it goes
// in wstring order, not in kVariables order. rowText and expected each keep a static copy instead
// of rebuilding it.
std::map<std::wstring, Table> codeTables() {
    std::map<std::wstring, Table> t;
    // Written inline with rows 0, 253 and 254. Its largest, 254, is the last row.
    t[L"unique_device_type_code"] = {{{0, L"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e.", L""},
                                     {253, L"Spcl|fr|Spécial|de|Sonder|kt|supesyaru", L""},
                                     {254, L"Expansion|fr|Expansion|de|Expansion|kt|kakutyou", L""}},
                                    254};
    // Each model table's largest is its last value: 45, 81, 15 and 30.
    t[L"brevolant_model_code"] = {kModelTables.at(L"brevolant_model_code"), 45};
    t[L"brevolant_analytical_model_code"] = {kModelTables.at(L"brevolant_analytical_model_code"), 81};
    t[L"lundor_model_code"] = {kModelTables.at(L"lundor_model_code"), 15};
    t[L"tarvish_model_code"] = {kModelTables.at(L"tarvish_model_code"), 30};
    // Values 0 and 1 plus the common rows, so the largest is 253 rather than 1.
    t[L"burst_mode_control_code"] = {withCommonRows(kSmallTables.at(L"burst_mode_control_code")), 253};
    // Used without the common rows; the largest is its own last row, 6.
    t[L"physical_signaling_codes"] = {kSmallTables.at(L"physical_signaling_codes"), 6};
    t[L"flag_assignment"] = {kSmallTables.at(L"flag_assignment"), 4};
    t[L"operating_mode_code"] = {withCommonRows(kSmallTables.at(L"operating_mode_code")), 253};
    t[L"analog_output_numbers_code"] = {kSmallTables.at(L"analog_output_numbers_code"), 4};
    return t;
}

// Looks a row's description up by value and returns a reference into the function-local static
// map, so the reference stays valid after the call. An unknown table name (map::at) or an absent
// value throws std::out_of_range, which makes a mistyped expectation stop the test instead of
// comparing against an empty text. For example, ("brevolant_model_code", 24) gives the
// "X52|fr|X52|de|X52|kt|.b.X52.e." row.
const std::wstring& rowText(const std::wstring& table, long value) {
    static const std::map<std::wstring, Table> tables = codeTables();
    for (const Row& r : tables.at(table).rows)
        if (r.value == value) return r.description;
    throw std::out_of_range("no row");
}

// One Bit per communication-status text, in the order of the texts, with the same status classes
// and no output classes.
std::vector<Bit> commStatusBits() {
    std::vector<Bit> bits;
    for (auto& [v, text] : kCommStatusBitTexts) bits.push_back({v, text, L"", true, {HARDWARE, CORRECTABLE}, {}});
    return bits;
}

// Each bit's status-class flags and output classes, given as (kind, manual, bad). For example, bit
// 8 has no status flag and one AO output that is manual and not bad, while bit 64 has MISC and
// IGNORE_IN_TEMPORARY_MASTER and no outputs.
std::vector<Bit> deviceStatusBits() {
    // bit: status-class flags, output classes (kind, manual, bad)
    const std::map<long, std::pair<std::vector<long>, std::vector<Output>>> classes = {
        {1, {{}, {{DV, false, true}}}},
        {2, {{}, {{DV, false, true}}}},
        {4, {{}, {{AO, false, true}}}},
        {8, {{}, {{AO, true, false}}}},
        {16, {{MORE}, {}}},
        {32, {{MISC}, {}}},
        {64, {{MISC, IGNORE_IN_TEMPORARY_MASTER}, {}}},
        {128, {{MORE}, {}}},
    };
    // Walks the texts rather than the map so that the bits keep the order of
    // kDeviceStatusBitTexts.
    std::vector<Bit> bits;
    for (auto& [v, text] : kDeviceStatusBitTexts)
        bits.push_back({v, text, L"", true, classes.at(v).first, classes.at(v).second});
    return bits;
}

// Help, label, handling (HANDLING_READ), classes (one flag):.
void identityHead(VarExpect& x, const std::wstring& name, long flag) {
    // The order here (help, label, handling, classes) is the order of calls that the trace is
    // compared against. The written-out request_preambles sequence shows SetHelp before SetLabel.
    x.help(kIdentityTexts.at(name).second);
    x.label(kIdentityTexts.at(name).first);
    x.handling({READ});
    x.classes({flag});
}

// The whole expected trace of one build. A code table is found by lookup first. The status and
// identity variables follow by name, and any other name falls to the unsigned variables, where
// map::at throws for a name that none of the cases know. The lines go through number, as every
// expected trace here does, before being compared with trace().lines().
std::vector<std::string> expected(const std::wstring& name) {
    VarExpect x;
    // Built once on the first call, then shared by every later call.
    static const std::map<std::wstring, Table> tables = codeTables();
    if (auto t = tables.find(name); t != tables.end()) {
        // A code table has no help, label or handling. CodeTablesSetTypeAndLocalClassOnly checks
        // that on the built object.
        x.codeTable(t->second.largest, t->second.rows);
    } else if (name == L"response_code") {
        x.help(kResponseCodeHelp);
        x.classes({HART, DYNAMIC, DIAGNOSTIC});
        // Type code 4 with size 1 is what an enumerated type gets: the hook test plays
        // TYPE_ENUMERATED and expects the same call, while the bit enumerations further down use
        // 5.
        x.typeAndSize(4, 1);
        // A single row, 0, which is also the largest.
        x.enumeration(0, {{0, L"Success|fr|Succès|de|Erfolg|kt|seikou", L""}});
    } else if (name == L"comm_status") {
        x.help(kCommStatusHelp);
        x.classes({HART, DYNAMIC, DIAGNOSTIC});
        x.typeAndSize(5, 1);
        // The largest bit is 64, the top one, not the sum of the bits.
        x.bitEnumeration(64, commStatusBits());
    } else if (name == L"device_status") {
        // Beyond comm_status, device_status adds a label and a handling block. The status test
        // checks that comm_status keeps an empty handling.
        x.label(kDeviceStatusLabel);
        x.help(kDeviceStatusHelp);
        x.handling({READ});
        x.classes({HART, DYNAMIC, DIAGNOSTIC});
        x.typeAndSize(5, 1);
        x.bitEnumeration(128, deviceStatusBits());
    } else if (name == L"manufacturer_id") {
        identityHead(x, name, HART);
        x.typeAndSize(4, 1);
        // A single row, 38, with its text written inline rather than copied.
        x.enumeration(38, {{38, L"Brevolant|kt|bureboranto", L""}});
    } else if (name == L"device_type") {
        identityHead(x, name, HART);
        x.typeAndSize(4, 1);
        // The single row's text is expected to be copied from row 24 of brevolant_model_code, and
        // the source name is passed along. When that source variable is missing, the build ends at
        // the kernel's GetVariable, as CopyWithAMissingSourceVariableFails shows.
        x.enumeration(24, {{24, rowText(L"brevolant_model_code", 24), L""}}, L"brevolant_model_code");
    } else if (name == L"physical_signaling_code") {
        identityHead(x, name, DEVICE);
        x.typeAndSize(4, 1);
        // Row 0 with its text copied from physical_signaling_codes; the built type's largest is 0.
        x.enumeration(0, {{0, rowText(L"physical_signaling_codes", 0), L""}}, L"physical_signaling_codes");
    } else if (name == L"device_flags") {
        identityHead(x, name, HART);
        x.typeAndSize(5, 1);
        std::vector<Bit> bits;
        // Bits 1, 2 and 4 copied from flag_assignment with an empty help and the flag false, even
        // though the source row 1 has a help.
        for (long v : {1, 2, 4}) bits.push_back({v, rowText(L"flag_assignment", v), L"", false, {}, {}});
        x.bitEnumeration(4, bits, L"flag_assignment");
    } else {
        // The unsigned identity variables: size, class and limits.
        const std::map<std::wstring, std::tuple<int, long, std::vector<Step>>> unsignedVars = {
            {L"request_preambles", {1, HART, {minI2(2), maxI2(20)}}},
            {L"universal_revision", {1, HART, {maxI2(253)}}},
            {L"transmitter_revision", {1, HART, {minI2(7), maxI2(253)}}},
            {L"software_revision", {1, DEVICE, {maxI2(253)}}},
            {L"hardware_revision", {1, DEVICE, {}}},
            {L"device_id", {3, HART, {}}},
        };
        // map::at throws std::out_of_range for any name that no case above knows, so every name in
        // kVariables must be handled somewhere in this function.
        auto& [size, flag, steps] = unsignedVars.at(name);
        identityHead(x, name, flag);
        x.unsignedType(size, steps);
    }
    return number(x.lines);
}

// The ten code tables, the three status variables and the ten identity variables. The
// whole-sequence, text-form and fault-injection tests loop over this list, so each name must have
// a case in expected().
const std::vector<std::wstring> kVariables = {
    L"unique_device_type_code", L"brevolant_model_code", L"brevolant_analytical_model_code", L"lundor_model_code",
    L"tarvish_model_code", L"burst_mode_control_code", L"physical_signaling_codes", L"flag_assignment",
    L"operating_mode_code", L"analog_output_numbers_code", L"response_code", L"comm_status", L"device_status",
    L"manufacturer_id", L"device_type", L"request_preambles", L"universal_revision", L"transmitter_revision",
    L"software_revision", L"hardware_revision", L"physical_signaling_code", L"device_flags", L"device_id",
};

// Narrows a variable name for gtest failure messages.
std::string name8(const std::wstring& name) { return utf8(name); }

// ---- the fixture: a host with the component's data model, one Compute call at a time ----

class VariablesTest : public HostSetupTest {
protected:
    // ComputeVarAttrs for `name` on `obj`; the result must be obj itself on success and empty on
    // failure, and obj must still be the object the host passed.
    HRESULT compute(const std::wstring& name, const Held<VarAttrsObj>& obj) {
        // Hands the host's own object over as the in/out attribute argument and remembers its
        // pointer, so that it can check afterwards that the component left the argument pointing
        // at the same object.
        Held<IVarAttrs> in(static_cast<IVarAttrs*>(obj.get()));
        IVarAttrs* passed = in.get();
        Held<IVarAttrs> result;
        Bstr n(name);
        HRESULT hr = host.dataModel->ComputeVarAttrs(host.kernel.get(), host.model.get(), n.ref(), in.inout(),
                                                     result.out());
        // On success the result must be the very object passed, not a new one; on failure it must
        // be null.
        EXPECT_EQ(in.get(), passed) << name8(name);
        if (SUCCEEDED(hr))
            EXPECT_EQ(result.get(), passed) << name8(name);
        else
            EXPECT_EQ(result.get(), nullptr) << name8(name);
        return hr;
    }
    // A build on a fresh attribute object, with the trace of that build alone.
    Held<VarAttrsObj> build(const std::wstring& name, HRESULT* hr = nullptr) {
        Held<VarAttrsObj> obj = makeVarAttrs(name);
        trace().clear();
        HRESULT status = compute(name, obj);
        // Without an hr pointer, any failure fails the test; with one, the caller judges the
        // status.
        if (hr) *hr = status;
        else EXPECT_EQ(status, S_OK) << name8(name);
        return obj;
    }
};

// ---- whole call sequences ----

TEST_F(VariablesTest, RequestPreamblesSequenceWrittenOutLineByLine) {
    // One whole sequence written out call by call, without the expectation builder.
    build(L"request_preambles");
    // Label and help come from the same table that expected() uses, so this test and the
    // expectation builder cannot drift apart in text.
    const auto& [label, help] = kIdentityTexts.at(L"request_preambles");
    // #1 is the attribute object, #2 the class-flag set and #3 the type object, as the lines name
    // them. Handling flags 0 and 1 are first cleared, then READ (1) is set.
    std::vector<std::string> want = {
        "#1 IVarAttrs.SetHelp(" + quote(help) + ")",
        "#1 IVarAttrs.SetLabel(" + quote(label) + ")",
        "#1 IVarAttrs.SetHandling(0, false)",
        "#1 IVarAttrs.SetHandling(1, false)",
        "#1 IVarAttrs.SetHandling(1, true)",
        "#1 IVarAttrs.GetClassFlags() -> #2",
    };
    // Flags 0 through 12, thirteen in all, are each cleared through one fetched set before the
    // class flag is set through a second fetch.
    for (int i = 0; i <= 12; ++i) want.push_back("#2 IClassFlags.SetFlag(" + std::to_string(i) + ", false)");
    // Each type step fetches the type again. The defaults come first (type code 3, size 1, scaling
    // 1, both formats %G, arithmetic 0), and only then the limits 2 and 20.
    for (const char* line : {
             "#1 IVarAttrs.GetClassFlags() -> #2",   "#2 IClassFlags.SetFlag(7, true)",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetTypeCode(3)",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetSize(1)",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetScalingFactor(VT_I2 1)",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetDisplayFormat(\"%G\")",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetEditFormat(\"%G\")",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetArithmeticOption(0)",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetMinValue(0, VT_I2 2)",
             "#1 IVarAttrs.GetType() -> #3",         "#3 IVarType.SetMaxValue(0, VT_I2 20)",
         })
        want.push_back(line);
    EXPECT_EQ(trace().lines(), want);
}

// Every name of kVariables against the sequence expected() derives from the description; the
// failure message carries the name.
TEST_F(VariablesTest, EveryVariableMakesItsWholeSequence) {
    for (const std::wstring& name : kVariables) {
        build(name);
        EXPECT_EQ(trace().lines(), expected(name)) << name8(name);
    }
}

// A second Compute on the same, already filled object must repeat the whole sequence, with no call
// skipped because the value is already there. The three names cover a bit enumeration with status
// classes, a copied bit enumeration and a code table.
TEST_F(VariablesTest, ASecondBuildRepeatsEveryCall) {
    for (std::wstring name : {L"device_status", L"device_flags", L"flag_assignment"}) {
        Held<VarAttrsObj> obj = build(name);
        trace().clear();
        EXPECT_EQ(compute(name, obj), S_OK);
        EXPECT_EQ(trace().lines(), expected(name)) << name8(name);
    }
}

// ---- what the host's objects hold after a build ----

TEST_F(VariablesTest, CodeTablesSetTypeAndLocalClassOnly) {
    // Iterates codeTables, so the same rows and largest that expected() uses are checked against
    // what the host's objects actually hold.
    for (auto& [name, table] : codeTables()) {
        Held<VarAttrsObj> obj = build(name);
        EXPECT_FALSE(obj->help) << name8(name);
        EXPECT_FALSE(obj->label) << name8(name);
        EXPECT_FALSE(obj->constantUnit) << name8(name);
        EXPECT_TRUE(obj->handling.empty()) << name8(name);
        // Of flags 0 to 12 only 12 is true. flags.at throws if the component never touched a flag
        // in that range.
        for (long i = 0; i <= 12; ++i)
            EXPECT_EQ(obj->classFlags->flags.at(i), i == 12 ? VARIANT_TRUE : VARIANT_FALSE) << name8(name) << i;
        VarTypeObj* type = obj->typeObj();
        EXPECT_EQ(type->typeCode, 4);
        EXPECT_EQ(type->size, 1);
        // Every row of the description's list: value, description, help, in the order of the list.
        EXPECT_EQ(type->largestEnumValue, table.largest) << name8(name);
        // Ties the stated largest to the rows themselves: 253 for the tables with common rows, and
        // the last row for the others.
        EXPECT_EQ(table.largest, greatest(table.rows)) << name8(name);
        ASSERT_EQ(type->enums.size(), table.rows.size()) << name8(name);
        for (size_t i = 0; i < table.rows.size(); ++i) {
            EnumValueObj* e = type->enumAt(i);
            EXPECT_EQ(type->enums[i].first, table.rows[i].value) << name8(name) << i;
            EXPECT_EQ(e->value, table.rows[i].value) << name8(name) << i;
            EXPECT_EQ(e->description, table.rows[i].description) << name8(name) << i;
            EXPECT_EQ(e->help, table.rows[i].help) << name8(name) << i;  // "" and never null
        }
    }
}

// Counts, per model table, the rows that have all three language sections, only |kt|, or none. A
// row with only fr or only de falls in no count. For brevolant_model_code that gives 15 full rows
// (1 to 6, 11 to 18 and 24), 7 with only |kt| (19 to 23, 25, 26) and 17 with none (27 to 42 and
// 45).
TEST_F(VariablesTest, ModelTablesHaveTheirCodesAndLanguageSections) {
    struct Expectation {
        const wchar_t* name;
        std::vector<long> values;
        int full, japaneseOnly, defaultOnly;
    };
    auto range = [](long a, long b) {
        std::vector<long> v;
        for (long i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    // 1 to 6, 11 to 42 and 45, so 39 values; 7 to 10, 43 and 44 have no row.
    std::vector<long> brevolant = range(1, 6);
    for (long v : range(11, 42)) brevolant.push_back(v);
    brevolant.push_back(45);
    const Expectation cases[] = {
        {L"brevolant_model_code", brevolant, 15, 7, 17},
        {L"brevolant_analytical_model_code", {6, 7, 10, 11, 20, 21, 80, 81}, 4, 3, 1},
        {L"lundor_model_code", {8, 9, 15}, 2, 1, 0},
        {L"tarvish_model_code", {7, 20, 21, 30}, 2, 0, 2},
    };
    for (const Expectation& c : cases) {
        Held<VarAttrsObj> obj = build(c.name);
        VarTypeObj* type = obj->typeObj();
        std::vector<long> values;
        int full = 0, japaneseOnly = 0, defaultOnly = 0;
        for (size_t i = 0; i < type->enums.size(); ++i) {
            values.push_back(type->enums[i].first);
            // Dereferences the description, so a row built with a null description would crash
            // here instead of failing.
            const std::wstring& d = *type->enumAt(i)->description;
            bool fr = d.find(L"|fr|") != std::wstring::npos, de = d.find(L"|de|") != std::wstring::npos,
                 kt = d.find(L"|kt|") != std::wstring::npos;
            full += fr && de && kt;
            japaneseOnly += !fr && !de && kt;
            defaultOnly += !fr && !de && !kt;
        }
        EXPECT_EQ(values, c.values) << utf8(c.name);
        EXPECT_EQ(full, c.full) << utf8(c.name);
        EXPECT_EQ(japaneseOnly, c.japaneseOnly) << utf8(c.name);
        EXPECT_EQ(defaultOnly, c.defaultOnly) << utf8(c.name);
    }
}

// Reads back what the builds leave in the host's objects, beyond what the call trace shows.
TEST_F(VariablesTest, StatusAndIdentityVariablesHoldTheirAttributes) {
    Held<VarAttrsObj> status = build(L"device_status");
    EXPECT_EQ(status->label, std::wstring(L"Device status|de|Gerätestatus"));
    // Flag 0 cleared and READ (1) set, as in the handling calls of the trace.
    EXPECT_EQ(status->handling, (Flags{{0, VARIANT_FALSE}, {1, VARIANT_TRUE}}));
    VarTypeObj* type = status->typeObj();
    EXPECT_EQ(type->largestBitValue, 128);
    ASSERT_EQ(type->bitEnums.size(), 8u);
    // Bit index 3 is bit 8 because the bits ascend 1, 2, 4, 8.
    BitEnumValueObj* fixed = type->bitEnumAt(3);  // bit 8: the only output class manual and not bad
    ASSERT_TRUE(fixed->statusClassObj());
    OutputClassListObj* outputs = fixed->statusClassObj()->outputClassesObj();
    ASSERT_EQ(outputs->entries.size(), 1u);
    OutputClassObj* out = hostCast<OutputClassObj>(outputs->entries[0].get());
    // Kind 2 is AO, the kind given to bit 8 in deviceStatusBits.
    EXPECT_EQ(out->kind, 2);
    // Flag 0 true and flag 1 false follow the (manual, bad) pair of that output class.
    EXPECT_EQ(out->flags, (Flags{{0, VARIANT_TRUE}, {1, VARIANT_FALSE}}));
    BitEnumValueObj* changed = type->bitEnumAt(6);  // bit 64: two flags, an empty output-class list
    // Flags 5 and 15 are MISC and IGNORE_IN_TEMPORARY_MASTER, the classes of bit 64.
    EXPECT_EQ(changed->statusClassObj()->flags, (Flags{{5, VARIANT_TRUE}, {15, VARIANT_TRUE}}));
    EXPECT_TRUE(changed->statusClassObj()->outputClassesObj()->entries.empty());

    Held<VarAttrsObj> comm = build(L"comm_status");
    EXPECT_TRUE(comm->handling.empty());  // no handling block
    // The sum of the five bits would be 2+8+16+32+64 = 122.
    EXPECT_EQ(comm->typeObj()->largestBitValue, 64);  // not 122

    Held<VarAttrsObj> flags = build(L"device_flags");
    for (size_t i = 0; i < 3; ++i) {
        BitEnumValueObj* bit = flags->typeObj()->bitEnumAt(i);
        // Each of these was set with null: the Set flag is true and the held pointer is empty.
        EXPECT_TRUE(bit->statusClassSet && !bit->statusClass);
        EXPECT_TRUE(bit->actionsSet && !bit->actions);
        EXPECT_TRUE(bit->classSet && !bit->classFlags);
        EXPECT_EQ(bit->help, std::wstring());  // the source row 1 has a help; the copy does not take it
    }

    Held<VarAttrsObj> id = build(L"device_id");
    // device_id is the only unsigned variable of size 3, and it has no limits.
    EXPECT_EQ(id->typeObj()->size, 3);
    EXPECT_TRUE(id->typeObj()->minValues.empty() && id->typeObj()->maxValues.empty());
    Held<VarAttrsObj> psc = build(L"physical_signaling_code");
    // One row, 0, carrying the text copied from row 0 of physical_signaling_codes.
    EXPECT_EQ(psc->typeObj()->largestEnumValue, 0);
    EXPECT_EQ(psc->typeObj()->enumAt(0)->description,
              std::wstring(L"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"));
}

// ---- the form of every text ----

// Empty when `text` has the multi-language form; otherwise what is wrong.
std::string formProblem(const std::wstring& text) {
    // A tag is a bar, a two-letter code and a bar. The tags must appear in the order fr, de, kt,
    // each at most once, since an index not above the last one found is rejected.
    static const std::wstring tags[] = {L"|fr|", L"|de|", L"|kt|"};
    std::vector<std::pair<int, size_t>> found;  // tag index, position
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        // Characters are checked one by one: a tab, a CR without a following LF or an LF without a
        // preceding CR is rejected, and any other character must lie between 0x20 and 0xFF.
        if (c == L'\t') return "tab";
        if (c == L'\r' && (i + 1 >= text.size() || text[i + 1] != L'\n')) return "lone CR";
        if (c == L'\n' && (i == 0 || text[i - 1] != L'\r')) return "lone LF";
        if (c != L'\r' && c != L'\n' && (c < 0x20 || c > 0xFF)) return "character out of range";
        // Any bar must begin one of the three tags. The index then skips the rest of the tag,
        // three characters here plus the loop's own step.
        if (c == L'|') {
            int t = -1;
            for (int k = 0; k < 3; ++k)
                if (text.compare(i, 4, tags[k]) == 0) t = k;
            if (t < 0) return "bar outside a tag";
            if (!found.empty() && found.back().first >= t) return "tags out of order or repeated";
            found.push_back({t, i});
            i += 3;
        }
    }
    // A text with no tag passes once its characters pass. Its markers are not checked, which is
    // why "4.b.mA;20mA;.e.sonota" counts as good.
    if (found.empty()) return {};
    // The default section comes before the first tag and may not be empty.
    if (found.front().second == 0) return "begins with a tag";
    for (size_t k = 0; k < found.size(); ++k) {
        // A section runs from just after its tag to the next tag or the end of the text. It must
        // be non-empty and must not begin or end with a blank, CR or LF, and no blank may come
        // just before a tag.
        size_t start = found[k].second + 4;
        size_t end = k + 1 < found.size() ? found[k + 1].second : text.size();
        if (end == start) return "empty section";
        for (size_t pos : {start, end - 1})
            if (text[pos] == L' ' || text[pos] == L'\r' || text[pos] == L'\n') return "blank at a section edge";
        if (text[found[k].second - 1] == L' ') return "blank before a tag";
    }
    // The markers: only in the |kt| section, paired, not nested, never empty.
    size_t kt = found.back().first == 2 ? found.back().second : text.size();
    // Only the first occurrence matters: if the first .b. (or, on the next line, .e.) comes before
    // |kt|, the text is rejected.
    for (size_t p = text.find(L".b."); p != std::wstring::npos && p < kt; p = text.find(L".b.", p + 1))
        return "marker outside |kt|";
    for (size_t p = text.find(L".e."); p != std::wstring::npos && p < kt; p = text.find(L".e.", p + 1))
        return "marker outside |kt|";
    bool open = false;
    size_t openedAt = 0;
    // Scans the |kt| section for .b. and .e. in strict alternation. A passage opened directly
    // before its close is empty: in "a|kt|.b..e." the .e. sits at the opening position plus 3.
    for (size_t i = kt; i + 3 <= text.size(); ++i) {
        if (text.compare(i, 3, L".b.") == 0) {
            if (open) return "nested marker";
            open = true;
            openedAt = i;
            i += 2;
        } else if (text.compare(i, 3, L".e.") == 0) {
            if (!open) return "unpaired .e.";
            if (i == openedAt + 3) return "empty passage";
            open = false;
            i += 2;
        }
    }
    if (open) return "unpaired .b.";
    return {};
}

// Each bad text hits one rule. "|fr|x" begins with a tag, "a|kt|x|de|y" has tags out of order,
// "a|fr|" and "a|fr||de|b" have an empty section, and "a | x" has a bar outside a tag. "a|kt|.b.x"
// leaves a .b. unpaired, "a.b.x.e.|kt|y" puts markers outside |kt|, "a|kt|.b..e." has an empty
// passage, "a|fr| x" has a blank at a section edge, and the last two contain a tab and a lone LF.
TEST_F(VariablesTest, FormCheckerRejectsMalformedMultiLanguageTexts) {
    for (const wchar_t* good : {L"%|kt|%", L"Device status|de|Gerätestatus", L"bbl|fr|bbl|kt|.b.bbl.e.",
                                L"4.b.mA;20mA;.e.sonota", L"Hi|fr|Haut|de|Hoch", L"a\r\nb", L""})
        EXPECT_EQ(formProblem(good), "") << utf8(good);
    for (const wchar_t* bad : {L"|fr|x", L"a|kt|x|de|y", L"a|fr|", L"a|fr||de|b", L"a | x", L"a|kt|.b.x",
                               L"a.b.x.e.|kt|y", L"a|kt|.b..e.", L"a|fr| x", L"a\tb", L"a\nb"})
        EXPECT_NE(formProblem(bad), "") << utf8(bad);
}

// Checks every non-null help, label and row text that any build leaves in the host's objects. Null
// texts are skipped, not counted.
TEST_F(VariablesTest, EveryTextHandedOverHasTheMultiLanguageForm) {
    size_t texts = 0;
    auto checkText = [&](const Text& t, const std::string& where) {
        if (!t) return;
        ++texts;
        EXPECT_EQ(formProblem(*t), "") << where << ": " << quoteText(t);
    };
    for (const std::wstring& name : kVariables) {
        Held<VarAttrsObj> obj = build(name);
        checkText(obj->help, name8(name) + " help");
        checkText(obj->label, name8(name) + " label");
        VarTypeObj* type = obj->typeObj();
        for (size_t i = 0; i < type->enums.size(); ++i) {
            checkText(type->enumAt(i)->description, name8(name) + " enum");
            checkText(type->enumAt(i)->help, name8(name) + " enum help");
        }
        for (size_t i = 0; i < type->bitEnums.size(); ++i) {
            checkText(type->bitEnumAt(i)->description, name8(name) + " bit");
            checkText(type->bitEnumAt(i)->help, name8(name) + " bit help");
        }
    }
    // Guards against the check passing vacuously, for example if the builds stopped handing texts
    // over.
    EXPECT_GT(texts, 150u);
}

// ---- the player itself: limits, float type, hook blocks ----

TEST(NumberTest, VariantTypeFollowsTheWrittenNumber) {
    using zrk::Number;
    // The variant type follows the literal. Integers from -32768 to 32767 give VT_I2, integers
    // beyond that range give VT_I4, and floating-point literals give VT_R8.
    EXPECT_EQ(Number(2).vt, VT_I2);
    EXPECT_EQ(Number(253).vt, VT_I2);
    EXPECT_EQ(Number(32767).vt, VT_I2);
    EXPECT_EQ(Number(-32768).vt, VT_I2);
    EXPECT_EQ(Number(32768).vt, VT_I4);
    EXPECT_EQ(Number(-32769).vt, VT_I4);
    EXPECT_EQ(Number(999999).vt, VT_I4);
    EXPECT_EQ(Number(16777215).vt, VT_I4);
    EXPECT_EQ(Number(0.01).vt, VT_R8);
    EXPECT_EQ(Number(22.9).vt, VT_R8);
    EXPECT_EQ(Number(3.0).vt, VT_R8);  // written with a fraction
}

// Runs a data through the player on a host attribute object, as a builder does. The status.
HRESULT play(const zrk::Checked<zrk::VarSpec>& data, KernelObj* kernel, ComponentModelObj* model, Held<IVarAttrs>& obj) {
    // PlayVariable reports a failing host call by throwing HostError; this turns that into its
    // status. Any other exception passes through to the test.
    try {
        zrk::PlayVariable(data, kernel, model, obj.inout());
        return S_OK;
    } catch (const zrk::HostError& e) {
        return e.hr;
    }
}

// Only a type block. Its steps must reach the host in the order written: Min(0.01) becomes a VT_R8
// limit, and Max(16777215), being above 32767, a VT_I4 one.
constexpr zrk::VarSpec kLimits{
    .order = {zrk::Block::Type},
    .type = {.code = zrk::TYPE_UNSIGNED_INTEGER,
             .size = 3,
             .steps = {zrk::Display(L"1u"), zrk::Min(0.01), zrk::Max(16777215), zrk::Edit(L"8u")}},
};

TEST_F(VariablesTest, LimitsAndFormatsFollowTheDataInOrder) {
    Held<IVarAttrs> obj = makeVarAttrs().as<IVarAttrs>();
    trace().clear();
    ASSERT_EQ(play(kLimits, host.kernel.get(), host.model.get(), obj), S_OK);
    VarExpect x;
    // The VT_R8 minimum is written as its trace line, since only the I2 and I4 helpers appear for
    // limits here.
    x.unsignedType(3, {display(L"1u"), {"IVarType.SetMinValue(0, VT_R8 0.01)"}, maxI4(16777215), edit(L"8u")});
    EXPECT_EQ(trace().lines(), number(x.lines));
}

// The unit block comes before the type. Min(0) is an integer literal and so a VT_I2 0, while
// Max(22.9) is VT_R8.
constexpr zrk::VarSpec kFloat{
    .order = {zrk::Block::Unit, zrk::Block::Type},
    .unit = L"mA",
    .type = {.code = zrk::TYPE_FLOAT, .steps = {zrk::Display(L"3.2f"), zrk::Min(0), zrk::Max(22.9)}},
};

TEST_F(VariablesTest, FloatTypeInstallsANewTypeObjectAndHasNoSize) {
    Held<IVarAttrs> obj = makeVarAttrs().as<IVarAttrs>();
    trace().clear();
    ASSERT_EQ(play(kFloat, host.kernel.get(), host.model.get(), obj), S_OK);
    // A float type is installed as a new object through SetType before any setting, and gets no
    // SetSize. The display format is set twice: the default %G first, then the given 3.2f.
    EXPECT_EQ(trace().lines(), number({
                                   "$obj IVarAttrs.SetConstantUnit(\"mA\")",
                                   "new FloatType -> $float",
                                   "$obj IVarAttrs.SetType($float)",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetTypeCode(0)",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetScalingFactor(VT_I2 1)",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetDisplayFormat(\"%G\")",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetEditFormat(\"%G\")",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetArithmeticOption(0)",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetDisplayFormat(\"3.2f\")",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetMinValue(0, VT_I2 0)",
                                   "$obj IVarAttrs.GetType() -> $float",
                                   "$float IVarType.SetMaxValue(0, VT_R8 22.9)",
                               }));
}

// Hook blocks: the validity block first, the edit-action block last, a hook after
// the fixed part of the type; each hook reaches the build in progress.
constexpr zrk::EnumRow kHookRows[] = {{1, L"One", L""}};
// Rows added by the type's after hook, following the rows of the type itself, so the expected
// enumeration holds row 1 and then row 2, with largest 2.
constexpr zrk::EnumRow kHookAddedRows[] = {{2, L"Two", L""}};
// Validity comes first and EditActions last. Classes come before Handling here, the opposite of
// identityHead, which shows that the block order is taken from the data.
constexpr zrk::VarSpec kHooks{
    .order = {zrk::Block::Validity, zrk::Block::Help, zrk::Block::Type, zrk::Block::Classes, zrk::Block::Handling,
              zrk::Block::EditActions},
    .help = L"h",
    .classes = {zrk::CLASS_FLAG_2, zrk::CLASS_FLAG_11},
    .handling = {zrk::HANDLING_READ, zrk::HANDLING_WRITE},
    .type = {.code = zrk::TYPE_ENUMERATED,
             .size = 1,
             .enums = {.largest = 2, .rows = kHookRows},
             .after = [](zrk::VarBuild& b) { zrk::PlayEnumerators(b, zrk::EnumList{kHookAddedRows}); }},
    .validity = [](zrk::VarBuild& b) { zrk::check(b.obj()->SetValidity(VARIANT_TRUE)); },
    .editActions = [](zrk::VarBuild& b) { zrk::check(b.obj()->SetLabel(zrk::Bstr(L"last").get())); },
};

// Each hook is called with the build in progress and reaches the attribute object directly. Its
// calls appear in the trace at the place of its block.
TEST_F(VariablesTest, HooksRunInTheirBlocksPlaces) {
    Held<IVarAttrs> obj = makeVarAttrs().as<IVarAttrs>();
    trace().clear();
    ASSERT_EQ(play(kHooks, host.kernel.get(), host.model.get(), obj), S_OK);
    VarExpect x;
    x.add("$obj IVarAttrs.SetValidity(true)");
    x.help(L"h");
    x.typeAndSize(4, 1);
    x.enumeration(2, {{1, L"One", L""}, {2, L"Two", L""}});
    x.classes({2, 11});
    // The handling values in the order the data gives them, READ then WRITE.
    x.handling({1, 0});
    x.add("$obj IVarAttrs.SetLabel(\"last\")");
    EXPECT_EQ(trace().lines(), number(x.lines));
}

// Replacing the held type or class-flag set with an empty one makes the host's getter return null.
// compute also checks that the result stays null on failure.
TEST_F(VariablesTest, NullSubObjectsEndTheBuildWithEPointer) {
    // A host whose attribute object gives no type object or no class-flag set: the build ends in
    // an orderly way, with E_POINTER, and nothing is called through null.
    for (std::wstring name : {L"request_preambles", L"unique_device_type_code", L"device_status"}) {
        Held<VarAttrsObj> noType = makeVarAttrs(name);
        noType->type = Held<IVarType>();
        trace().clear();
        EXPECT_EQ(compute(name, noType), E_POINTER) << name8(name);
        Held<VarAttrsObj> noFlags = makeVarAttrs(name);
        noFlags->classFlags = Held<ClassFlagsObj>();
        trace().clear();
        EXPECT_EQ(compute(name, noFlags), E_POINTER) << name8(name);
    }
}

// ---- fault injection: every host call of every builder failing once ----

TEST_F(VariablesTest, EveryHostCallFailingEndsTheBuildWithItsStatus) {
    // A failing status that no host call returns by itself, so its appearance can only come from
    // the injection.
    const HRESULT injected = static_cast<HRESULT>(0x80041234);
    for (const std::wstring& name : kVariables) {
        build(name);
        // The number of host calls in an undisturbed build of this variable; each of them is
        // failed once in turn.
        const int calls = trace().calls();
        ASSERT_GT(calls, 0) << name8(name);
        for (int i = 1; i <= calls; ++i) {
            Held<VarAttrsObj> obj = makeVarAttrs(name);
            trace().clear();
            // Makes the i-th host call of the next build fail with the injected status.
            trace().failAt(i, injected);
            HRESULT hr = compute(name, obj);
            // The injection is reset before the asserts, so that it is reset even when an ASSERT
            // ends the test.
            trace().failAt(0, S_OK);
            ASSERT_EQ(hr, injected) << name8(name) << " call " << i;
            // The build must stop at the failing call, with no call after it and no host object
            // left outstanding.
            ASSERT_EQ(trace().calls(), i) << name8(name) << " call " << i << ": the build went on";
            ASSERT_EQ(outstanding(), 0) << name8(name) << " call " << i << "\n" << accountReport();
        }
    }
}

// ---- CopyEnumDescription ----

TEST_F(VariablesTest, CopyReadsTheSourceThroughTheKernel) {
    // Calls the copy directly, without a builder. The returned text must be row 2 of
    // flag_assignment, and the trace must be exactly the copy's lookup calls.
    trace().clear();
    zrk::Bstr text = zrk::CopyEnumDescription(host.kernel.get(), L"flag_assignment", 2);
    EXPECT_EQ(text.view(), rowText(L"flag_assignment", 2));
    VarExpect x;
    x.copy(L"flag_assignment", 2, rowText(L"flag_assignment", 2));
    EXPECT_EQ(trace().lines(), number(x.lines));
}

// Like play: a HostError thrown by the copy becomes its status, and success becomes S_OK.
HRESULT copyStatus(KernelObj* kernel, const wchar_t* source, long value) {
    try {
        zrk::CopyEnumDescription(kernel, source, value);
        return S_OK;
    } catch (const zrk::HostError& e) {
        return e.hr;
    }
}

// With the source variable missing, the copy fails with E_POINTER and leaves no host object
// outstanding.
TEST_F(VariablesTest, CopyWithAMissingSourceVariableFails) {
    host.kernel->missing(L"brevolant_model_code");
    EXPECT_EQ(copyStatus(host.kernel.get(), L"brevolant_model_code", 24), E_POINTER);
    EXPECT_EQ(outstanding(), 0) << accountReport();
    // Through the builder: the build ends with the failure, nothing called through null.
    Held<VarAttrsObj> obj = makeVarAttrs(L"device_type");
    trace().clear();
    EXPECT_EQ(compute(L"device_type", obj), E_POINTER);
    // Through the builder, the last call is the kernel's GetVariable returning null, and no row is
    // added to the type.
    EXPECT_EQ(trace().lines().back(), "#6 IDDKernel.GetVariable(#5) -> null");
    EXPECT_TRUE(obj->typeObj()->enums.empty());
}

TEST_F(VariablesTest, CopyWithAMissingRowFails) {
    // brevolant_model_code has no row 7.
    trace().clear();
    // The brevolant values skip 7 to 10, so the lookup of row 7 returns null and the copy fails
    // with E_POINTER.
    EXPECT_EQ(copyStatus(host.kernel.get(), L"brevolant_model_code", 7), E_POINTER);
    EXPECT_EQ(trace().lines().back(), "#6 IVarType.FindEnum(7) -> null");
    EXPECT_EQ(outstanding(), 0) << accountReport();
    // A kernel that cannot ask the component leaves the source empty: no row for anything.
    host.kernel->attach(nullptr, nullptr);
    Held<VarAttrsObj> obj = makeVarAttrs(L"device_flags");
    trace().clear();
    EXPECT_EQ(compute(L"device_flags", obj), E_POINTER);
    EXPECT_TRUE(obj->typeObj()->bitEnums.empty());
}

TEST_F(VariablesTest, CopyWithAFailingLookupReturnsThatStatus) {
    // Each of the copy's eight host calls failing once (new ItemRef, Init, GetVariable, GetItem,
    // GetVarAttrs, GetType, FindEnum, GetDescription).
    for (int i = 1; i <= 8; ++i) {
        trace().clear();
        trace().failAt(i, E_ACCESSDENIED);
        EXPECT_EQ(copyStatus(host.kernel.get(), L"physical_signaling_codes", 0), E_ACCESSDENIED) << i;
        trace().failAt(0, S_OK);
        EXPECT_EQ(trace().calls(), i);
        EXPECT_EQ(outstanding(), 0) << accountReport();
    }
}

}  // namespace
