// Labels and help texts of the seven common-practice methods. Each builder sets the label, then the
// help where the method has one; nothing else is set on the host's attribute object.

#include "frame/catalogue.h"
#include "frame/com.h"

namespace zrk {
namespace {

// One method's texts; each string holds the English text followed by sections marked |fr|, |de|
// and |kt|, and is passed to the host whole, without being split here.
struct MethodTexts {
    const wchar_t* label;
    const wchar_t* help;  // null: the method has no help text
};

// Obj goes through need twice, so both the out-pointer and the attribute object it points to pass
// need before any call; the label is always set before the help.
void SetMethodTexts(IMethodAttrs** Obj, const MethodTexts& texts) {
    IMethodAttrs* attrs = need(*need(Obj));
    {
        Bstr label(texts.label);
        // Each host call's result goes through check at once, before the next call is made.
        check(attrs->SetLabel(label.get()));
    }
    // With a null help, SetHelp is not called at all and nothing is sent for the help;
    // kReturnToNormal and kWarningMessage take this path.
    if (texts.help) {
        Bstr help(texts.help);
        check(attrs->SetHelp(help.get()));
    }
}

// The label and the help list their languages in the same order, English and then fr, de and kt;
// dac_trim.cpp builds the same label and help through SetMethodAttrs.
constexpr MethodTexts kDacTrim{
    L"D/A trim|fr|Ajustage CNA|de|D/A Abgleich|kt|.b.D/A .e.torimu",
    L"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at "
    L"the operating endpoints of the Analog Output."
    L"|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à une "
    L"référence externe aux limites de la plage de fonctionnement de la sortie analogique."
    L"|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
    L"Referenznormal an den Endpunkten des analogen Ausgangs."
    L"|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto "
    L"gaibusizikeitono kyaribure-syonnwo okonaimasu.",
};

// Both the label and the help carry all four language sections.
constexpr MethodTexts kLoopTest{
    L"Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto",
    L"Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output value."
    L"|fr|Test de boucle- Permet à l'utilisateur de donner manuellement à la sortie analogique une valeur "
    L"constante."
    L"|de|Meßkreistest- ermöglicht es, den Analogausgang auf einen gewünschten festen Wert einzustellen."
    L"|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu",
};

// The help has English, French and German sections but no kt one, while the label has all four.
constexpr MethodTexts kLeaveFixedCurrentMode{
    L"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu",
    L"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and "
    L"returns the output to a mode where the output the tracks the input."
    L"|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant "
    L"pour la ramener dans un mode où elle suit les variations du signal d'entrée."
    L"|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es "
    L"erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt.",
};

constexpr MethodTexts kScaledDacTrim{
    L"Scaled D/A trim|fr|Ajustage CNA|de|Skal.D/A Abgleich|kt|suke-rinngu .b.D/A .e.torimu",
    L"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference at the "
    L"operating endpoints of the Analog Output."
    L"|fr|Ajustage d'échelle analogique- Permet l'étalonnage de la sortie analogique sélectionnée par rapport à une "
    L"référence externe aux limites de la plage de fonctionnement de la sortie analogique."
    L"|de|Skalierter Digital zu Analog Abgleich- ermöglichgt die Einstellung des Analogausgangs mit einem "
    L"Referenznormal an den Endpunkten des analogen Ausgangs."
    L"|kt|suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru senntakusita anarogusyuturyokuto "
    L"gaibusizikeitono kyaribure-syonnwo okonaimasu.",
};

// Label only: the help is null, so SetMethodTexts sets the label and stops.
constexpr MethodTexts kReturnToNormal{
    L"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu",
    nullptr,
};

constexpr MethodTexts kAppliedRerange{
    L"Apply values|fr|Appliquer valeurs|de|Werte beaufschl.|kt|zitu nyuuryoku",
    L"Applied values- Perform a device rerange by applying the desired Upper Range Value and Lower Range Values to "
    L"the device input."
    L"|fr|Valeurs appliquées- Redéfinit l'échelle de l'instrument en appliquant à l'entrée de l'instrument les "
    L"valeurs correspondant aux valeurs haute et basse de l'échelle."
    L"|de|Angelegte Werte- Ausführung einer Neueinstellung durch Anlegen der benötigten Werte für den Meßanfng und "
    L"das Meßende auf den Prozeßeingang des Gerätes."
    L"|kt|zitu nyuuryoku - debaisuno rennzihennkouwo .b.Upper .e.rennzitito .b.Lower .e.rennzitino "
    L"ziltusainonyuuryokude okonaimasu.",
};

// Like kReturnToNormal, this entry has a label and no help.
constexpr MethodTexts kWarningMessage{
    L"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu",
    nullptr,
};

}  // namespace

// Each exported builder ignores the kernel and component model and hands its table entry to
// SetMethodTexts, so the seven builders differ only in which entry they pass.
void MethodAttrs_dac_trim(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodTexts(Obj, kDacTrim);
}
void MethodAttrs_loop_test(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodTexts(Obj, kLoopTest);
}
void MethodAttrs_leave_fixed_current_mode(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodTexts(Obj, kLeaveFixedCurrentMode);
}
void MethodAttrs_scaled_dac_trim(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodTexts(Obj, kScaledDacTrim);
}
void MethodAttrs_return_to_normal(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodTexts(Obj, kReturnToNormal);
}
void MethodAttrs_applied_rerange(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodTexts(Obj, kAppliedRerange);
}
void MethodAttrs_warning_message(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodTexts(Obj, kWarningMessage);
}

}  // namespace zrk
