// The bodies of return_to_normal and warning_message and the attributes of the seven
// common-practice methods, run through the registered component as a host runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/method_runs.h"

using namespace hosttest;

namespace {

using Lines = std::vector<std::string>;

// Wraps quote so that expected trace lines can embed a label or help text in the same form the
// recording host uses when it writes call arguments.
std::string q(std::wstring_view s) {
    return quote(s);
}

// The warning_message text for language "kt", kept as a named constant because that case expects
// it verbatim, both on screen and inside the text local.
constexpr const wchar_t* kWarningJapanese =
    L".b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara "
    L"ru-puwo o-tokonntoro-runi modositekudasai.";

// Adds one helper to the method-run fixture: it reads an entry of the keyed table that a body
// hands to the host before its prompt.
struct BodyTest : MethodRunTest {
    // Looks the entry up by position or by key name and returns the variant's rendering. A failed
    // lookup becomes "failed " plus the status in hex, so it shows as a value mismatch instead of
    // stopping the test.
    static std::string item(IKeyedCollection* table, Var index) {
        Var result;
        HRESULT hr = table->Item(index.get(), result.get());
        return FAILED(hr) ? "failed " + hex32(static_cast<unsigned long>(hr)) : result.str();
    }
};

// ---- the two bodies ----------------------------------------------------------------------------

TEST_F(BodyTest, EachBodyShowsItsTextInTheCurrentLanguageOnce) {
    // One row per body and language: the body under test, the slen1 value the table must carry,
    // the language the script selects, and the text the user must see.
    struct Case {
        const NoticeBody& body;
        long slen1;
        const char* language;
        std::wstring shown;
    };
    // Across the cases, slen1 depends only on the body: return_to_normal always has 60 and
    // warning_message always has 125. Only the shown text follows the language.
    const Case cases[] = {
        {kReturnToNormal, 60, "default", L"NOTE-Loop may be returned to automatic control"},
        {kReturnToNormal, 60, "fr", L"NOTA- La boucle peut être remise en mode automatique"},
        {kReturnToNormal, 60, "de", L"HINWEIS- Autom. Steuerg ev. wieder einschalten"},
        {kReturnToNormal, 60, "kt", L".b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai"},
        {kWarningMessage, 125, "default",
         L"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
         L"sending."},
        {kWarningMessage, 125, "de",
         L"WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder "
         L"einschalten."},
        // Longer than the local: handed to SetText unchanged.
        {kWarningMessage, 125, "kt", kWarningJapanese},
    };
    // Each iteration sets the language through the script, runs the body, and compares the whole
    // trace. Any extra or repeated host call fails the comparison, which is how "once" is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.body.method) + " " + c.language);
        script((std::string("language ") + c.language + "\n").c_str());
        EXPECT_EQ(execute(c.body.method), S_OK);
        // The notice run's expected lines for this body and text, using the call numbers 1 to 5.
        Lines expected = noticeRun(c.body, c.shown, {1, 2, 3, 4, 5});
        // With no abort in the script, the run ends with a single abort check that answers 0 after
        // the notice.
        expected.push_back("#4 IMethodContext.IsAborted() -> 0");
        EXPECT_EQ(trace().lines(), expected);

        // The table handed over before the prompt: the text local already holding the text, then slen1.
        auto& tables = host.model->context->tables;
        // Exactly one table per run. This holds only because tables is cleared at the end of each
        // iteration; otherwise later cases would see the earlier tables too.
        ASSERT_EQ(tables.size(), 1u);
        IKeyedCollection* table = tables[0].get();
        long count = -1;
        EXPECT_EQ(table->get_Count(&count), S_OK);
        // Two entries, reachable both by position and by name: index 1 and key disp_string1 give
        // the same dispatch text local, and index 2 and key slen1 give the same VT_I4 length.
        EXPECT_EQ(count, 2);
        EXPECT_EQ(item(table, Var::i4(1)), "VT_BYREF|VT_DISPATCH #1");
        EXPECT_EQ(item(table, Var::bstr(L"disp_string1")), "VT_BYREF|VT_DISPATCH #1");
        EXPECT_EQ(item(table, Var::i4(2)), "VT_BYREF|VT_I4 " + std::to_string(c.slen1));
        EXPECT_EQ(item(table, Var::bstr(L"slen1")), "VT_BYREF|VT_I4 " + std::to_string(c.slen1));
        Var text;
        Var key = Var::bstr(L"disp_string1");
        // Fetches the text entry again to reach the object behind it. It must be a by-reference
        // dispatch before ppdispVal is dereferenced.
        ASSERT_EQ(table->Item(key.get(), text.get()), S_OK);
        ASSERT_EQ(text.vt(), VT_BYREF | VT_DISPATCH);
        // The local must be the component's own MethodStringObj. The ASSERT stops the case before
        // a null result would be dereferenced.
        auto* local = hostCast<MethodStringObj>(*text->ppdispVal);
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->text, Text(c.shown));
        // The local's size is the body's declared size, which is checked separately from the slen1
        // value handed alongside it.
        EXPECT_EQ(local->size, c.body.size);
        tables.clear();
    }
}

// Aborted after the prompt, run by the host: the registered abort methods run (return_to_normal
// shows its notice once and does not act on the flag itself), then the body returns success. Run
// as an abort method, the same flag is ignored.
TEST_F(BodyTest, AbortAfterThePromptRunsTheAbortMethodsUnlessInAbort) {
    // Counts the trace lines that contain a fragment, so calls can be counted wherever they fall
    // in the trace.
    auto count = [](const std::string& what) {
        const Lines& lines = trace().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    // The script flags an abort after the first builtin and registers return_to_normal as an abort
    // method. Running warning_message therefore gives two acknowledge calls: its own warning, then
    // exactly one return_to_normal note.
    script("abort-after 1\nabort-method return_to_normal\n");
    EXPECT_EQ(execute(L"warning_message"), S_OK);
    EXPECT_EQ(count("IMethodContext.acknowledge("), 2);
    EXPECT_EQ(count("IMethodContext.acknowledge(\"NOTE-Loop may be returned to automatic control\""), 1);
    EXPECT_EQ(count("IMethodContext.GetAbortMethods()"), 2);
    EXPECT_EQ(count("IDDKernel.GetMethod("), 1);
    // Records the order in which the host was asked for method contexts: first the body that ran,
    // then the abort method run after it.
    EXPECT_EQ(host.model->contextRequests, (std::vector<std::wstring>{L"warning_message", L"return_to_normal"}));
    const Lines& lines = trace().lines();
    ASSERT_GE(lines.size(), 9u);
    // The abort check that answers 1 must be followed directly by fetching the abort methods, with
    // nothing in between.
    EXPECT_EQ(lines[8], "#4 IMethodContext.IsAborted() -> 1");
    EXPECT_EQ(lines[9], "#4 IMethodContext.GetAbortMethods() -> #6");

    // The second run starts already aborted and is executed with inAbort set to VARIANT_TRUE. Its
    // trace ends at nine lines with the abort check answering 1, so the registered warning_message
    // abort method never runs.
    script("aborted\nabort-method warning_message\n");
    EXPECT_EQ(execute(L"return_to_normal", VARIANT_TRUE), S_OK);
    EXPECT_EQ(trace().lines().size(), 9u);
    EXPECT_EQ(trace().lines().back(), "#4 IMethodContext.IsAborted() -> 1");
}

// Both bodies are run with both registered as abort methods and an abort after the first builtin,
// so the host calls on the abort path are also made to fail in turn. Each failure must become the
// run's status.
TEST_F(BodyTest, EveryFailingHostCallEndsTheRunWithThatStatus) {
    for (const wchar_t* method : {L"return_to_normal", L"warning_message"}) {
        SCOPED_TRACE(utf8(method));
        expectEveryFailingCallEndsTheRun(
            method, [&] { script("abort-after 1\nabort-method return_to_normal\nabort-method warning_message\n"); },
            40);
    }
}

// Runs return_to_normal through the data model's IDispatch, as a late-bound host would. The trace
// must match a direct run of the same body.
TEST_F(BodyTest, ExecuteMethodBodyThroughIDispatch) {
    IDispatch* disp = nullptr;
    ASSERT_EQ(host.dataModel->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp)), S_OK);
    // QueryInterface returned an added reference, so adopt takes it over without another AddRef
    // and it is released once.
    Held<IDispatch> held = Held<IDispatch>::adopt(disp);
    Held<IDispatch> kernel = host.kernel.as<IDispatch>();
    Held<IDispatch> model = host.model.as<IDispatch>();
    // The item for return_to_normal from the model's item list, passed by reference as the body's
    // item argument.
    Held<IDispatch> obj(static_cast<IDispatch*>(host.model->items->find(L"return_to_normal", KIND_METHOD)));
    Bstr name(L"return_to_normal");
    VARIANT_BOOL inAbort = VARIANT_FALSE;

    // DISPPARAMS lists positional arguments last-first. So args[0] is the final parameter,
    // inAbort, and args[4] is the first, the kernel, matching the direct ExecuteMethodBody order:
    // kernel, model, name, item, inAbort.
    VARIANT args[5];  // in reverse order
    for (auto& a : args) VariantInit(&a);
    args[0].vt = VT_BYREF | VT_BOOL;
    args[0].pboolVal = &inAbort;
    args[1].vt = VT_BYREF | VT_DISPATCH;
    args[1].ppdispVal = obj.inout();
    args[2].vt = VT_BYREF | VT_BSTR;
    args[2].pbstrVal = name.ref();
    args[3].vt = VT_DISPATCH;
    args[3].pdispVal = model.get();
    args[4].vt = VT_DISPATCH;
    args[4].pdispVal = kernel.get();
    // Five positional arguments and no named ones.
    DISPPARAMS params{args, nullptr, 5, 0};
    VARIANT result;
    VariantInit(&result);
    // An empty script leaves the context's default answers. Clearing the trace drops the setup
    // calls so that only the body's calls are compared.
    script("");
    trace().clear();
    EXPECT_EQ(disp->Invoke(0x60030013, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr), S_OK);
    // Frees whatever the call placed in result, which was initialised empty before the call.
    VariantClear(&result);
    Lines expected = noticeRun(kReturnToNormal, L"NOTE-Loop may be returned to automatic control", {1, 2, 3, 4, 5});
    expected.push_back("#4 IMethodContext.IsAborted() -> 0");
    EXPECT_EQ(trace().lines(), expected);
}

// ---- attributes --------------------------------------------------------------------------------

struct AttrsCase {
    // The method names the item. The label and help are the full multilingual texts, which the
    // builder must pass on unchanged with their |fr|, |de| and |kt| sections.
    const wchar_t* method;
    const wchar_t* label;
    const wchar_t* help;  // null: none
};

// The seven methods in builder order. Only return_to_normal and warning_message have a null help,
// so only they must skip SetHelp.
const AttrsCase kAttrs[] = {
    {L"dac_trim", L"D/A trim|fr|Ajustage CNA|de|D/A Abgleich|kt|.b.D/A .e.torimu",
     L"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at the "
     L"operating endpoints of the Analog Output.|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie "
     L"analogique sélectionnée par rapport à une référence externe aux limites de la plage de fonctionnement de la "
     L"sortie analogique.|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs "
     L"mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|.b.D/A .e.torimu (dezitaru/anarogu "
     L"torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo "
     L"okonaimasu."},
    {L"loop_test", L"Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto",
     L"Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output value.|fr|"
     L"Test de boucle- Permet à l'utilisateur de donner manuellement à la sortie analogique une valeur constante.|de|"
     L"Meßkreistest- ermöglicht es, den Analogausgang auf einen gewünschten festen Wert einzustellen.|kt|"
     L"ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu"},
    {L"leave_fixed_current_mode",
     L"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu",
     L"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and "
     L"returns the output to a mode where the output the tracks the input.|fr|Sortie du mode courant constant- Fait "
     L"sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un mode où elle suit "
     L"les variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten "
     L"Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem "
     L"Eingangswert folgt."},
    {L"scaled_dac_trim", L"Scaled D/A trim|fr|Ajustage CNA|de|Skal.D/A Abgleich|kt|suke-rinngu .b.D/A .e.torimu",
     L"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference at the "
     L"operating endpoints of the Analog Output.|fr|Ajustage d'échelle analogique- Permet l'étalonnage de la sortie "
     L"analogique sélectionnée par rapport à une référence externe aux limites de la plage de fonctionnement de la "
     L"sortie analogique.|de|Skalierter Digital zu Analog Abgleich- ermöglichgt die Einstellung des Analogausgangs "
     L"mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|suke-rinngu .b.D/A .e.torimu - "
     L"opere-thinngu enndopoinntonitaisuru senntakusita anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo "
     L"okonaimasu."},
    {L"return_to_normal",
     L"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu",
     nullptr},
    {L"applied_rerange", L"Apply values|fr|Appliquer valeurs|de|Werte beaufschl.|kt|zitu nyuuryoku",
     L"Applied values- Perform a device rerange by applying the desired Upper Range Value and Lower Range Values to "
     L"the device input.|fr|Valeurs appliquées- Redéfinit l'échelle de l'instrument en appliquant à l'entrée de "
     L"l'instrument les valeurs correspondant aux valeurs haute et basse de l'échelle.|de|Angelegte Werte- "
     L"Ausführung einer Neueinstellung durch Anlegen der benötigten Werte für den Meßanfng und das Meßende auf den "
     L"Prozeßeingang des Gerätes.|kt|zitu nyuuryoku - debaisuno rennzihennkouwo .b.Upper .e.rennzitito .b.Lower "
     L".e.rennzitino ziltusainonyuuryokude okonaimasu."},
    {L"warning_message",
     L"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu", nullptr},
};

// Adds compute, which asks the component for a method's attributes using an object the host made.
struct AttrsTest : BodyTest {
    // When withHost is false, null is passed for both the kernel and the component model. obj
    // holds its own reference to attrs and goes in by reference; result receives the object the
    // component hands back.
    HRESULT compute(const wchar_t* method, MethodAttrsObj* attrs, Held<IMethodAttrs>* result, bool withHost = true) {
        Bstr name(method);
        Held<IMethodAttrs> obj(static_cast<IMethodAttrs*>(attrs));
        return host.dataModel->ComputeMethodAttrs(withHost ? host.kernel.get() : nullptr,
                                                  withHost ? host.model.get() : nullptr, name.ref(), obj.inout(),
                                                  result->out());
    }
};

// The label, then the help where the method has one; nothing else. The help of the two methods
// without one stays what the host had. Requests without Kernel and ComponentModel fill the object
// all the same, and a repeated request sets the same texts again.
TEST_F(AttrsTest, EachBuilderSetsTheLabelThenTheHelp) {
    // Every method is tried with and without the host objects, each time on a fresh attribute
    // object.
    for (const AttrsCase& c : kAttrs) {
        SCOPED_TRACE(utf8(c.method));
        for (bool withHost : {true, false}) {
            Held<MethodAttrsObj> attrs = makeMethodAttrs(c.method);
            // The help is preset so that a skipped SetHelp leaves a text that can be told apart
            // from one that was set.
            attrs->help = Text(L"the host's own");
            Lines expected = {"#1 IMethodAttrs.SetLabel(" + q(c.label) + ")"};
            if (c.help) expected.push_back("#1 IMethodAttrs.SetHelp(" + q(c.help) + ")");
            // Two requests on the same object must each make the same one or two calls and hand
            // back that same object, so repeating a request sets the texts again rather than doing
            // anything else.
            for (int request = 0; request < 2; ++request) {
                Held<IMethodAttrs> result;
                trace().clear();
                EXPECT_EQ(compute(c.method, attrs.get(), &result, withHost), S_OK);
                EXPECT_EQ(trace().lines(), expected);
                EXPECT_EQ(result.get(), static_cast<IMethodAttrs*>(attrs.get()));
            }
            EXPECT_EQ(attrs->label, Text(c.label));
            EXPECT_EQ(attrs->help, Text(c.help ? c.help : L"the host's own"));
        }
    }
}

// dac_trim is used because it has both a label and a help, so either call can be the one that
// fails.
TEST_F(AttrsTest, FailingSetLabelSkipsTheHelpAndFailingSetHelpKeepsTheLabel) {
    const AttrsCase& dac = kAttrs[0];
    {
        Held<MethodAttrsObj> attrs = makeMethodAttrs(dac.method);
        Held<IMethodAttrs> result;
        trace().clear();
        // Fails the first host call, SetLabel. The status must be that failure, SetHelp must not
        // be called, no object is handed back, and both texts stay unset.
        trace().failAt(1, E_ACCESSDENIED);
        EXPECT_EQ(compute(dac.method, attrs.get(), &result), E_ACCESSDENIED);
        EXPECT_EQ(trace().lines(), Lines{"#1 IMethodAttrs.SetLabel(" + q(dac.label) + ") failed 0x80070005"});
        EXPECT_FALSE(result);
        EXPECT_FALSE(attrs->label);
        EXPECT_FALSE(attrs->help);
    }
    {
        Held<MethodAttrsObj> attrs = makeMethodAttrs(dac.method);
        Held<IMethodAttrs> result;
        trace().clear();
        // Lets SetLabel succeed and fails the second call, SetHelp. The status is E_FAIL, no
        // object is handed back, the label already set is kept, and the help stays unset.
        trace().failAt(2, E_FAIL);
        EXPECT_EQ(compute(dac.method, attrs.get(), &result), E_FAIL);
        EXPECT_EQ(trace().lines(), (Lines{"#1 IMethodAttrs.SetLabel(" + q(dac.label) + ")",
                                          "#1 IMethodAttrs.SetHelp(" + q(dac.help) + ") failed 0x80004005"}));
        EXPECT_FALSE(result);
        EXPECT_EQ(attrs->label, Text(dac.label));
        EXPECT_FALSE(attrs->help);
    }
}

}  // namespace
