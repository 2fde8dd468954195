// The bodies of dac_trim, leave_fixed_current_mode, loop_test, scaled_dac_trim and applied_rerange,
// run through the registered component as a host runs them, against scripted host answers.
//
// Most expectations are the builtin calls the host sees, in order, with their arguments ("run NAME"
// marks the start of a body, the outer one or an abort method run inside it). Object numbers are
// left out of those lines; the frame steps around the builtins are covered by the frame's own tests
// and by the whole traces and the fault sweeps here.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/method_runs.h"
#include "recording_host/reference_fixtures.h"

using namespace hosttest;

namespace {

using Lines = std::vector<std::string>;

// Takes the left list by value and appends the right list, so the expected traces can be built by
// chaining +.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The analog output's name quoted, as it appears in the trace lines.
const std::string kAV = "\"ma_analog_output_1_value\"";
// The empty ids argument the builtins receive when a prompt shows no variables.
const std::string kNone = "VT_I2 0";
// The prefix of every diagnostic this file's bodies report. EverySiteReportsItsOwnLocation adds
// the line and column to it.
const std::wstring kFile = LR"(00\\03\\0702\\CMN7_2.DDL)";

// Builtin lines as picked() gives them.
std::string ack(const std::string& prompt, const std::string& ids = kNone) {
    // Each helper writes one builtin line as picked() leaves it: the call, its arguments and,
    // where the builtin returns something, its result.
    return "acknowledge(\"" + prompt + "\", " + ids + ") -> 0";
}
std::string select(const std::string& prompt, const std::string& ids, const std::string& options, long choice) {
    return "select_from_list(\"" + prompt + "\", " + ids + ", \"" + options + "\") -> " + std::to_string(choice);
}
std::string dassign(const std::string& value, const std::string& var = kAV) {
    return "dassign(" + var + ", " + value + ") -> true";
}
std::string send(long command, long result = 0) {
    // The second argument of send is an object, so it appears as "#" after picked() removes object
    // numbers.
    return "send(" + std::to_string(command) + ", #) -> " + std::to_string(result);
}
std::string shows(long command, long code) {
    // Only the command and the code are shown. This line is how the expectations show that a
    // response code was reported.
    return "display_response_status(" + std::to_string(command) + ", " + std::to_string(code) + ")";
}
std::string delay(long seconds, const std::string& prompt) {
    return "delay(" + std::to_string(seconds) + ", \"" + prompt + "\", " + kNone + ")";
}
std::string addAbort(const std::string& method) {
    return "add_abort_method(\"" + method + "\") -> true";
}
std::string removeAbort(const std::string& method) {
    return "remove_abort_method(\"" + method + "\") -> true";
}
std::string run(const std::string& method) {
    return "run " + method;
}
const std::string kProcessAbort = "process_abort()";
// The prompt of the failure exit's delay, which comes between display_response_status and
// process_abort.
const std::string kError = "Aborting method due to last error";

// The abort methods as the host sees them run inside an aborted body.
const Lines kReturnToNormal = {run("return_to_normal"), ack("NOTE-Loop may be returned to automatic control")};
// By default there is one accepted pass: a three-second delay, then command 40. Callers pass the
// refused passes instead, and the note acknowledgement always ends the list.
Lines leaveFixedCurrent(const Lines& passes = {delay(3, "Returning fld dev to original output"), send(40)}) {
    // The output is set to 0 and the four status setters run before any pass; this part does not
    // change with the passes.
    return Lines{run("leave_fixed_current_mode"), dassign("0"), "_set_all_resp_code(0)", "_set_no_device(0)",
                 "_set_comm_status(255, 0)", "_set_device_status(255, 0)"} +
           passes + Lines{ack("NOTE-Loop may be returned to automatic control")};
}

struct CommonMethodsTest : MethodRunTest {
    // Maps the dynamic variables after the base setup, so every run resolves the analog output
    // through element 1.
    void SetUp() override {
        MethodRunTest::SetUp();
        // Nothing more is set up once the base setup has failed fatally.
        if (HasFatalFailure()) return;
        // Element 1 of dynamic_variables is the sensor; its ANALOG_VALUE is the loop current.
        const wchar_t* const mapping[4] = {L"sensor1_measurement", L"ambient_temperature", L"not_used_measurement",
                                           L"not_used_measurement"};
        mapDynamicVariables(*host.kernel, mapping);
        describeCollections(*host.kernel);
        // The trace is cleared so that the mapping calls stay out of the runs' traces.
        trace().clear();
    }

    // The builtins of the trace, without the frame's own context calls, and the start of each body.
    static Lines picked() {
        // A method context request marks the start of a body; the captured method name becomes
        // "run NAME".
        static const std::regex context(R"re(^#\d+ IComponentModel\.GetMethodContext\(#\d+, "([^"]*)"\).*)re");
        static const std::regex builtin(R"(^#\d+ IMethodContext\.(.*)$)");
        // Object numbers are removed from the kept lines, so expectations do not depend on which
        // object a call used.
        static const std::regex object(R"(#\d+)");
        Lines out;
        for (const std::string& line : trace().lines()) {
            std::smatch m;
            if (std::regex_match(line, m, context)) {
                out.push_back("run " + m[1].str());
            } else if (std::regex_match(line, m, builtin)) {
                std::string call = m[1].str();
                // The frame's own context calls are dropped. Only builtins and the starts of
                // bodies are kept.
                if (call.starts_with("IsAborted") || call.starts_with("GetAbortMethods") ||
                    call.starts_with("GetLocalizedText") || call.starts_with("SetLocalVariables"))
                    continue;
                out.push_back(std::regex_replace(call, object, "#"));
            }
        }
        return out;
    }

    // A null message shows as "<null>", so an expectation can tell it apart from an empty one.
    std::vector<std::wstring> messages() const {
        std::vector<std::wstring> out;
        for (auto& m : host.model->diagnostics->messages) out.push_back(m.value_or(L"<null>"));
        return out;
    }

    // The items of a table the host was given, in order, as the table holds them.
    std::vector<std::string> table(size_t n) {
        std::vector<std::string> out;
        auto& tables = host.model->context->tables;
        // A table index beyond those the host received gives an empty list instead of failing.
        if (n >= tables.size()) return out;
        IKeyedCollection* t = tables[n].get();
        long count = tableCount(t);
        // The table is read through its 1-based Item index. An item that fails to read appears as
        // "failed" in its place.
        for (long i = 1; i <= count; ++i) {
            Var index = Var::i4(i), item;
            HRESULT hr = t->Item(index.get(), item.get());
            out.push_back(FAILED(hr) ? "failed" : item.str());
        }
        return out;
    }
};

// ---- dac_trim ----------------------------------------------------------------------------------

const std::string kMeter = "Enter meter value";
// %0 is filled from the ids passed with the prompt, the same ids as kIds.
const std::string kConfirm = "Fld dev output %0 mA equal to reference meter?";
// The id VARID gives for the analog output (1 unless the script says otherwise), followed by 0.
// DacTrimPublishesItsLocalsAndReusesTheId shows the 7 a scripted VARID returns in this place.
const std::string kIds = "VT_BYREF|VT_ARRAY|VT_I4 [1, 0]";

// Ends with the first command 40 at 4 mA. Every dac_trim case begins this way unless an abort cuts
// it short.
const Lines kDacStart = {
    run("dac_trim"),
    ack("WARN-Loop should be removed from automatic control"),
    addAbort("return_to_normal"),
    ack("Connect reference meter"),
    "_set_comm_status(255, 0)",
    "_set_all_resp_code(0)",
    "_set_device_status(255, 0)",
    "_set_no_device(0)",
    ack("Setting fld dev output to 4mA"),
    dassign("4"),
    send(40),
};
// Only after command 40 is accepted are the abort methods swapped and the id fetched. A failure
// before this point leaves return_to_normal as the abort method.
const Lines kDacSwap = {removeAbort("return_to_normal"), addAbort("leave_fixed_current_mode"),
                        "VARID(" + kAV + ") -> 1"};
// One meter pass: the user's value, the trim command, then the value written back to the output.
Lines meterPass(long command, const std::string& value) {
    return {"get_dev_var_value(\"" + kMeter + "\", " + kNone + ", " + kAV + ") -> 0", send(command), dassign(value)};
}
// Choice 0 is Yes and choice 1 is No.
Lines confirmed(long choice) {
    return {select(kConfirm, kIds, "Yes;No", choice)};
}
const Lines kDac20Start = {ack("Setting fld dev output to 20mA"), dassign("20"), send(40)};

// In the scripts, each "send 0 N" answers one send with response code N, each "select N" picks
// choice N, and "abort-after N" raises the abort flag at a point in the run. Each case gives the
// whole builtin sequence.
TEST_F(CommonMethodsTest, DacTrimRuns) {
    struct Case {
        const char* name;
        std::string script;
        Lines builtins;
    };
    // In the second case, No and the codes 3 and 4 each bring the meter pass back. Only No is
    // followed by a confirmation; a code goes straight to another meter pass.
    const Case cases[] = {
        {"every command accepted, confirmed at once",
         "send 0 0\nsend 0 0\nsend 0 0\nsend 0 0\nsend 0 0\n",
         kDacStart + kDacSwap + meterPass(45, "4") + confirmed(0) + kDac20Start + meterPass(46, "20") + confirmed(0) +
             Lines{kProcessAbort} + leaveFixedCurrent()},
        {"No asks for the meter again; codes 3 and 4 show their meaning and ask again without confirmation",
         "send 0 0\nsend 0 0\nselect 1\nsend 0 3\nsend 0 0\nselect 0\nsend 0 0\nsend 0 4\nsend 0 0\nsend 0 0\n",
         kDacStart + kDacSwap + meterPass(45, "4") + confirmed(1) + meterPass(45, "4") + Lines{shows(45, 3)} +
             meterPass(45, "4") + confirmed(0) + kDac20Start + meterPass(46, "20") + Lines{shows(46, 4)} +
             meterPass(46, "20") + confirmed(0) + Lines{kProcessAbort} + leaveFixedCurrent()},
        {"code 5 to the zero trim: failure exit, leave_fixed_current_mode runs",
         "send 0 0\nsend 0 5\nsend 0 0\n",
         kDacStart + kDacSwap + meterPass(45, "4") +
             Lines{shows(45, 5), delay(2, kError), kProcessAbort} + leaveFixedCurrent()},
        {"a refused first command 40: failure exit, only return_to_normal runs",
         "send 0 16\n",
         kDacStart + Lines{shows(40, 16), delay(2, kError), kProcessAbort} + kReturnToNormal},
        // The swap of abort methods comes after the abort check of the first command 40.
        {"aborted at the first command 40: return_to_normal", "abort-after 10\nsend 0 0\n",
         kDacStart + kReturnToNormal},
        {"aborted at VARID: leave_fixed_current_mode", "abort-after 13\nsend 0 0\n",
         kDacStart + kDacSwap + leaveFixedCurrent()},
        {"the user's abort at the first warning runs nothing of this body",
         "abort-after 1\nabort-method warning_message\n",
         Lines{run("dac_trim"), ack("WARN-Loop should be removed from automatic control"), run("warning_message"),
               ack("WARN-Remove loop from automatic control before sending. You may return loop to automatic "
                   "control after sending.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new script, and the tables are cleared after it, so table indexes and
        // answers start fresh.
        script(c.script);
        EXPECT_EQ(execute(L"dac_trim"), S_OK);
        EXPECT_EQ(picked(), c.builtins);
        // The mapping from SetUp resolves every reference, so no run reports anything.
        EXPECT_TRUE(messages().empty());
        host.model->context->tables.clear();
    }
}

// With the abort flag ignored (run as an abort method), every failure exit goes on: a refused
// command 40 at 4 mA goes on with the swap, a refused trim command on the first pass ends the meter
// loop with retry 0, and the last process_abort ends the body normally.
TEST_F(CommonMethodsTest, DacTrimGoesOnWhenTheFailureExitDoesNotEndIt) {
    // Codes 16, 7 and 9 refuse command 40, the zero trim and the span trim in turn; the one
    // accepted send is the command 40 at 20 mA.
    script("send 0 16\nsend 0 7\nsend 0 0\nsend 0 9\n");
    EXPECT_EQ(execute(L"dac_trim", VARIANT_TRUE), S_OK);
    const Lines failure40 = {shows(40, 16), delay(2, kError), kProcessAbort};
    // No abort method follows: the last failure exit and the body's own final process_abort both
    // run, and the body then simply ends.
    const Lines expected = kDacStart + failure40 + kDacSwap + meterPass(45, "4") +
                           Lines{shows(45, 7), delay(2, kError), kProcessAbort} + kDac20Start + meterPass(46, "20") +
                           Lines{shows(46, 9), delay(2, kError), kProcessAbort, kProcessAbort};
    EXPECT_EQ(picked(), expected);
}

// The confirmation shows the analog output through the id that VARID gave at the 4 mA point; the
// 20 mA point reuses it. Every table holds all seven locals, in their order.
TEST_F(CommonMethodsTest, DacTrimPublishesItsLocalsAndReusesTheId) {
    // "varid NAME 7" makes VARID return 7 for that variable, so the id can be traced into the
    // confirmation's ids.
    script("send 0 0\nsend 0 0\nsend 0 0\nsend 0 0\nvarid ma_analog_output_1_value 7\n");
    EXPECT_EQ(execute(L"dac_trim"), S_OK);
    // Tables: warning, connect, 4 mA, meter, confirm, 20 mA, meter, confirm; then the abort method's.
    auto& tables = host.model->context->tables;
    // At least the eight tables listed above must be there before the fifth is read.
    ASSERT_GE(tables.size(), 8u);
    // The fifth table is the first confirmation. It holds retry at 0, the ids with the id 7, the
    // strings and the two lengths of 60, in the body's order of locals.
    const std::vector<std::string> confirmTable = {
        "VT_BYREF|VT_I4 0",      "VT_BYREF|VT_DISPATCH #1", "VT_BYREF|VT_ARRAY|VT_I4 [7, 0]", "VT_BYREF|VT_DISPATCH #2",
        "VT_BYREF|VT_DISPATCH #3", "VT_BYREF|VT_I4 60",     "VT_BYREF|VT_I4 60"};
    EXPECT_EQ(table(4), confirmTable);
    for (const wchar_t* key : {L"retry", L"status", L"var_ids", L"disp_string1", L"disp_string2", L"slen1", L"slen2"})
        EXPECT_NE(tableItem(tables[4].get(), key).vt(), VT_EMPTY) << utf8(key);
    // leave_fixed_current_mode, run as the abort method, writes 0 to the output as its first step.
    EXPECT_EQ(host.model->context->script.values[L"ma_analog_output_1_value"], 0.0);  // left by the abort method
    Lines selects;
    for (const std::string& l : picked())
        if (l.starts_with("select_from_list")) selects.push_back(l);
    // Both confirmations carry the same id 7, so the 20 mA point uses the id from the 4 mA point
    // rather than a new one.
    EXPECT_EQ(selects, Lines(2, select(kConfirm, "VT_BYREF|VT_ARRAY|VT_I4 [7, 0]", "Yes;No", 0)));
}

// ---- leave_fixed_current_mode --------------------------------------------------------------------

TEST_F(CommonMethodsTest, LeaveFixedCurrentAcceptedAtOnceMakesTheseCalls) {
    script("send 0 0\n");
    EXPECT_EQ(execute(L"leave_fixed_current_mode", VARIANT_TRUE), S_OK);
    const std::string returning = "Returning fld dev to original output";
    const std::string note = "NOTE-Loop may be returned to automatic control";
    const std::string resolved = "\"ma_analog_output_1_value\"";
    // The full trace shows what picked() hides. The reference dynamic_variables[1].ANALOG_VALUE is
    // resolved through the kernel before dassign. Each prompt goes through GetLocalizedText,
    // SetText, SetLocalVariables and GetText before its builtin, and the abort flag is checked
    // after send and after acknowledge.
    EXPECT_EQ(trace().lines(),
              (Lines{
                  "new MethodString -> #1",
                  "#1 IMethodString.SetSize(3)",
                  "new MethodString -> #2",
                  "#2 IMethodString.SetSize(60)",
                  "#3 IComponentModel.GetMethodContext(#4, \"leave_fixed_current_mode\") -> #5",
                  "new ItemRef -> #6",
                  "#6 IItemRef.Init(\"dynamic_variables\", 8)",
                  "#7 IDDKernel.GetItemArray(#6) -> #8",
                  "#7 IDDKernel.GetArrayElement(#8, VT_I2 1) -> #9",
                  "#9 IDDItem.GetItemRef() -> #10",
                  "#10 IItemRef.GetKind() -> 9",
                  "#9 IDDItem.GetCollectionAttrs() -> #11",
                  "#7 IDDKernel.GetCollectionMember(#11, VT_BSTR \"ANALOG_VALUE\") -> #12",
                  "#12 IDDItem.GetItemRef() -> #13",
                  "#13 IItemRef.GetKind() -> 0",
                  "#12 IDDItem.GetItemRef() -> #13",
                  "#13 IItemRef.GetName() -> " + resolved,
                  "#5 IMethodContext.dassign(" + resolved + ", 0) -> true",
                  "#5 IMethodContext._set_all_resp_code(0)",
                  "#5 IMethodContext._set_no_device(0)",
                  "#5 IMethodContext._set_comm_status(255, 0)",
                  "#5 IMethodContext._set_device_status(255, 0)",
                  "#5 IMethodContext.GetLocalizedText(\"Returning fld dev to original output|fr|Rétablissement signal "
                  "de sortie originel|de|Feldgerät zurück zu Original Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni "
                  "modosimasu\") -> \"" + returning + "\"",
                  "#2 IMethodString.SetText(\"" + returning + "\")",
                  "#5 IMethodContext.SetLocalVariables(#14)",
                  "#2 IMethodString.GetText() -> \"" + returning + "\"",
                  "#5 IMethodContext.delay(3, \"" + returning + "\", VT_I2 0)",
                  "#5 IMethodContext.IsAborted() -> 0",
                  "#5 IMethodContext.send(40, #1) -> 0",
                  "#5 IMethodContext.IsAborted() -> 0",
                  "#1 IMethodString.GetByte(0) -> 0",
                  "#1 IMethodString.GetByte(0) -> 0",
                  "#5 IMethodContext.GetLocalizedText(\"NOTE-Loop may be returned to automatic control|fr|NOTA- La "
                  "boucle peut être remise en mode automatique|de|HINWEIS- Autom. Steuerg ev. wieder "
                  "einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai\") -> \"" + note + "\"",
                  "#2 IMethodString.SetText(\"" + note + "\")",
                  "#5 IMethodContext.SetLocalVariables(#15)",
                  "#2 IMethodString.GetText() -> \"" + note + "\"",
                  "#5 IMethodContext.acknowledge(\"" + note + "\", VT_I2 0) -> 0",
                  "#5 IMethodContext.IsAborted() -> 0",
              }));
    // The one published table holds the four locals the body uses, in order.
    EXPECT_EQ(table(0), (std::vector<std::string>{"VT_BYREF|VT_DISPATCH #1", "VT_BYREF|VT_ARRAY|VT_I4 [0]",
                                                  "VT_BYREF|VT_DISPATCH #2", "VT_BYREF|VT_I4 60"}));
}

TEST_F(CommonMethodsTest, LeaveFixedCurrentRepeatsCommand40UntilAccepted) {
    const std::string wait = delay(3, "Returning fld dev to original output");
    struct Case {
        const char* name;
        std::string script;
        VARIANT_BOOL inAbort;
        Lines builtins;
    };
    // In the third case the body does not run as an abort method, so the user's abort during the
    // first delay runs return_to_normal and no further pass.
    const Case cases[] = {
        {"two refusals, then accepted", "send 0 6\nsend 0 32\nsend 0 0\n", VARIANT_TRUE,
         leaveFixedCurrent({wait, send(40), shows(40, 6), wait, send(40), shows(40, 32), wait, send(40)})},
        // Run as an abort method, a raised flag changes nothing.
        {"aborted from the start, in abort", "aborted\nsend 0 2\nsend 0 0\n", VARIANT_TRUE,
         leaveFixedCurrent({wait, send(40), shows(40, 2), wait, send(40)})},
        {"aborted by the user during the first delay", "abort-after 6\nabort-method return_to_normal\n",
         VARIANT_FALSE,
         Lines{run("leave_fixed_current_mode"), dassign("0"), "_set_all_resp_code(0)", "_set_no_device(0)",
               "_set_comm_status(255, 0)", "_set_device_status(255, 0)", wait} +
             kReturnToNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.script);
        // The flag is raised only where a case's script asks for it.
        EXPECT_EQ(execute(L"leave_fixed_current_mode", c.inAbort), S_OK);
        EXPECT_EQ(picked(), c.builtins);
        host.model->context->tables.clear();
    }
}

// A device that never accepts command 40: the body gives up after 100 passes with E_ABORT, without
// the note, and the run that started it ends with that status too.
TEST_F(CommonMethodsTest, LeaveFixedCurrentGivesUpAfterAHundredRefusals) {
    std::string refusals;
    // One more refusal than the body will use, so the script cannot run out before the body gives
    // up.
    for (int i = 0; i < 101; ++i) refusals += "send 0 16\n";
    script(refusals);
    EXPECT_EQ(execute(L"leave_fixed_current_mode", VARIANT_TRUE), E_ABORT);
    Lines passes;
    // Each refused pass is a delay, command 40 and the shown code; one hundred of them come before
    // giving up.
    for (int i = 0; i < 100; ++i)
        passes = passes + Lines{delay(3, "Returning fld dev to original output"), send(40), shows(40, 16)};
    Lines expected = leaveFixedCurrent(passes);
    // The body stops before the note, so the list's last entry is dropped.
    expected.pop_back();  // no note
    EXPECT_EQ(picked(), expected);

    host.model->context->tables.clear();
    // Command 40 is accepted and the zero trim is refused with code 5. The failure exit runs
    // leave_fixed_current_mode, which meets the refusals, and its E_ABORT becomes the status of
    // the dac_trim run.
    script("send 0 0\nsend 0 5\n" + refusals);
    EXPECT_EQ(execute(L"dac_trim"), E_ABORT);
}

// ---- loop_test ---------------------------------------------------------------------------------

const std::string kLevel = "Choose analog output level";
// Choices 0 to 3 are 4mA, 20mA, Other and End. LoopTestRuns shows choice 9 acting as End.
const std::string kLevels = "4mA;20mA;Other;End";
const Lines kLoopStart = {
    run("loop_test"),          ack("WARN-Loop should be removed from automatic control"),
    addAbort("return_to_normal"), "_set_all_resp_code(0)", "_set_comm_status(255, 0)", "_set_device_status(255, 0)",
    "_set_no_device(0)",
};
std::string level(long choice) {
    return select(kLevel, kNone, kLevels, choice);
}
const Lines kLoopSwap = {removeAbort("return_to_normal"), addAbort("leave_fixed_current_mode")};
// Each time the output is fixed, VARID is called again and the message shows the id.
const Lines kFixed = {"VARID(" + kAV + ") -> 1",
                      ack("Fld dev output is fixed at %0 mA", "VT_BYREF|VT_ARRAY|VT_I4 [1]")};

TEST_F(CommonMethodsTest, LoopTestRuns) {
    struct Case {
        const char* name;
        std::string script;
        VARIANT_BOOL inAbort;
        Lines builtins;
    };
    // In the last case, run as an abort method, the failure exit does not end the body. The
    // refusal is shown and handled a second time. End then still sends command 40, and since it is
    // accepted, the swap and the fixed message follow before the final process_abort, with no
    // abort method after it.
    const Case cases[] = {
        {"4 mA fixed, then End", "select 0\nsend 0 0\nselect 3\n", VARIANT_FALSE,
         kLoopStart + Lines{level(0), dassign("4"), send(40)} + kLoopSwap + kFixed +
             Lines{level(3), kProcessAbort} + leaveFixedCurrent()},
        {"End at once: nothing sent, return_to_normal runs", "select 3\n", VARIANT_FALSE,
         kLoopStart + Lines{level(3), kProcessAbort} + kReturnToNormal},
        {"a choice beyond the list acts as End", "select 9\n", VARIANT_FALSE,
         kLoopStart + Lines{level(9), kProcessAbort} + kReturnToNormal},
        {"20 mA and another value fixed; the abort methods are swapped once", 
         "select 1\nsend 0 0\nselect 2\nsend 0 0\nselect 3\n", VARIANT_FALSE,
         kLoopStart + Lines{level(1), dassign("20"), send(40)} + kLoopSwap + kFixed +
             Lines{level(2), "get_dev_var_value(\"Output\", " + kNone + ", " + kAV + ") -> 0", send(40)} + kFixed +
             Lines{level(3), kProcessAbort} + leaveFixedCurrent()},
        {"codes 3 and 4 are shown and the menu comes back", "select 0\nsend 0 3\nselect 1\nsend 0 4\nselect 3\n",
         VARIANT_FALSE,
         kLoopStart + Lines{level(0), dassign("4"), send(40), shows(40, 3), level(1), dassign("20"), send(40),
                            shows(40, 4), level(3), kProcessAbort} +
             kReturnToNormal},
        {"code 16 before a fix: return_to_normal", "select 0\nsend 0 16\n", VARIANT_FALSE,
         kLoopStart + Lines{level(0), dassign("4"), send(40), shows(40, 16), delay(2, kError), kProcessAbort} +
             kReturnToNormal},
        {"code 16 after a fix: leave_fixed_current_mode", "select 0\nsend 0 0\nselect 1\nsend 0 16\n", VARIANT_FALSE,
         kLoopStart + Lines{level(0), dassign("4"), send(40)} + kLoopSwap + kFixed +
             Lines{level(1), dassign("20"), send(40), shows(40, 16), delay(2, kError), kProcessAbort} +
             leaveFixedCurrent()},
        {"in abort: a refusal is handled twice, End still sends, then the body ends",
         "select 0\nsend 0 16\nselect 3\nsend 0 0\n", VARIANT_TRUE,
         kLoopStart + Lines{level(0), dassign("4"), send(40), shows(40, 16), delay(2, kError), kProcessAbort,
                            shows(40, 16), delay(2, kError), kProcessAbort, level(3), kProcessAbort, send(40)} +
             kLoopSwap + kFixed + Lines{kProcessAbort}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.script);
        // The case decides whether the body runs as an abort method.
        EXPECT_EQ(execute(L"loop_test", c.inAbort), S_OK);
        EXPECT_EQ(picked(), c.builtins);
        host.model->context->tables.clear();
    }
}

// Run as ddprobe runs it, the context keeping only the latest locals table: every table the body
// hands over has a number of its own, also one the component makes at the address of a table the
// context has let go of.
TEST_F(CommonMethodsTest, EveryLocalsTableOfARunHasANumberOfItsOwn) {
    // With keepEveryTable false, the context keeps only the latest table. The component may then
    // make a new table where a released one stood, and this test checks that such a table still
    // gets a number of its own.
    script("select 0\nsend 0 0\nselect 1\nsend 0 0\nselect 2\nsend 0 0\nselect 3\n").keepEveryTable = false;
    EXPECT_EQ(execute(L"loop_test"), S_OK);
    // Captures the table's object number from each publish call.
    static const std::regex publish(R"(^#\d+ IMethodContext\.SetLocalVariables\((#\d+)\)$)");
    std::set<std::string> seen;
    int tables = 0;
    for (const std::string& line : trace().lines()) {
        std::smatch m;
        if (!std::regex_match(line, m, publish)) continue;
        ++tables;
        // A number seen before would mean two published tables share a number.
        EXPECT_TRUE(seen.insert(m[1].str()).second) << line;
    }
    // This run makes at least ten publish calls, enough to reuse a released table's place.
    EXPECT_GE(tables, 10);
}

// ---- scaled_dac_trim ---------------------------------------------------------------------------

const std::string kScale = "Trim will be scaled from %{low} to %{high}";
// A reading shown at a prompt is a by-reference single, so its preset is printed after this
// prefix.
const std::string kReading = "VT_BYREF|VT_R4 ";
// This body sets the four status values before its warning, in its own order.
const Lines kScaledStart = {
    run("scaled_dac_trim"),      "_set_comm_status(255, 0)", "_set_device_status(255, 0)", "_set_all_resp_code(0)",
    "_set_no_device(0)",         ack("WARN-Loop should be removed from automatic control"),
    addAbort("return_to_normal"),
};
// Choice 0 proceeds with the shown scale; choice 1 asks for a new low and high.
std::string scalePrompt(long choice) {
    return select(kScale, kNone, "Proceed;Change", choice);
}
std::string entry(const std::string& prompt, const std::string& shown) {
    return "get_local_var_value(\"" + prompt + "\", " + kNone + ", " + kReading + shown + ") -> 0";
}
// The same meter prompt and 4 mA setting as dac_trim, but with no confirmation of command 40
// before the swap.
const Lines kScaled4Start = {ack("Connect reference meter"), ack("Setting fld dev output to 4mA"), dassign("4"),
                             send(40)};
// One pass of a trim loop: the entry (showing the reading's local as it is preset, before the host
// writes the user's reading into it), the converted reading written and the trim command sent.
Lines reading(const std::string& preset, const std::string& written, long command) {
    // The preset shows the scale end for this point. The written value is the reading converted to
    // mA.
    return {entry("Enter meter value", preset), dassign(written), send(command)};
}
std::string confirmLow(long choice) {
    return select("Scaled output: %{low} equal readout device?", kNone, "Yes;No", choice);
}
std::string confirmHigh(long choice) {
    return select("Scaled output: %{high} equal readout device?", kNone, "Yes;No", choice);
}

TEST_F(CommonMethodsTest, ScaledDacTrimRuns) {
    struct Case {
        const char* name;
        std::string script;
        Lines builtins;
    };
    // A reading r on a scale from lo to hi is written as 4 + (r - lo) / (hi - lo) × 16. On 0 to
    // 100, 50 gives 12, 0 gives 4, 100 gives 20 and 75 gives 16. On the reversed scale 100 to 0,
    // 100 gives 4 and 0 gives 20. An equal pair, such as 5 and 5, is refused, and the scale is
    // asked for again.
    const Case cases[] = {
        {"the initial scale converts a reading to itself",
         "local 4.02\nlocal 19.5\n",
         kScaledStart + Lines{scalePrompt(0)} + kScaled4Start + kLoopSwap + reading("4", "4.02", 45) +
             Lines{confirmLow(0), ack("Setting fld dev output to 20mA"), dassign("20"), send(40)} +
             reading("20", "19.5", 46) + Lines{confirmHigh(0), kProcessAbort} + leaveFixedCurrent()},
        {"scale 0 to 100 after an equal pair; No, and code 4 to command 46, ask again",
         "select 1\nlocal 5\nlocal 5\nlocal 0\nlocal 100\nselect 0\n"
         "local 50\nsend 0 0\nsend 0 0\nselect 1\nlocal 0\nsend 0 0\nselect 0\n"
         "send 0 0\nlocal 100\nsend 0 4\nlocal 75\nsend 0 0\nselect 0\nsend 0 0\n",
         kScaledStart +
             Lines{scalePrompt(1), entry("Set scale- Lo output value", "4"), entry("Set scale- Hi output value", "20"),
                   ack("high - low = 0 is invalid"), entry("Set scale- Lo output value", "5"),
                   entry("Set scale- Hi output value", "5"), scalePrompt(0)} +
             kScaled4Start + kLoopSwap + reading("0", "12", 45) + Lines{confirmLow(1)} + reading("0", "4", 45) +
             Lines{confirmLow(0), ack("Setting fld dev output to 20mA"), dassign("20"), send(40)} +
             reading("100", "20", 46) + Lines{shows(46, 4)} + reading("100", "16", 46) +
             Lines{confirmHigh(0), kProcessAbort} + leaveFixedCurrent()},
        {"a reversed scale is accepted",
         "select 1\nlocal 100\nlocal 0\nselect 0\nlocal 100\nsend 0 0\nsend 0 0\nlocal 0\nsend 0 0\nsend 0 0\n",
         kScaledStart +
             Lines{scalePrompt(1), entry("Set scale- Lo output value", "4"), entry("Set scale- Hi output value", "20"),
                   scalePrompt(0)} +
             kScaled4Start + kLoopSwap + reading("100", "4", 45) +
             Lines{confirmLow(0), ack("Setting fld dev output to 20mA"), dassign("20"), send(40)} +
             reading("0", "20", 46) + Lines{confirmHigh(0), kProcessAbort} + leaveFixedCurrent()},
        {"command 40 refused at 4 mA: return_to_normal", "send 0 16\n",
         kScaledStart + Lines{scalePrompt(0)} + kScaled4Start +
             Lines{shows(40, 16), delay(2, kError), kProcessAbort} + kReturnToNormal},
        {"command 46 refused: leave_fixed_current_mode", "send 0 0\nsend 0 0\nsend 0 0\nsend 0 9\nsend 0 0\n",
         kScaledStart + Lines{scalePrompt(0)} + kScaled4Start + kLoopSwap + reading("4", "4", 45) +
             Lines{confirmLow(0), ack("Setting fld dev output to 20mA"), dassign("20"), send(40)} +
             reading("20", "20", 46) + Lines{shows(46, 9), delay(2, kError), kProcessAbort} + leaveFixedCurrent()},
    };
    // With the default scale 4 to 20, a reading is written unchanged, as in the first case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.script);
        EXPECT_EQ(execute(L"scaled_dac_trim"), S_OK);
        EXPECT_EQ(picked(), c.builtins);
        host.model->context->tables.clear();
    }
}

// The scale is published for the prompt's %{low} and %{high}; the reading is preset from it.
TEST_F(CommonMethodsTest, ScaledDacTrimPublishesItsScale) {
    // The new scale is 1.5 to 9.25.
    script("select 1\nlocal 1.5\nlocal 9.25\nselect 0\n");
    EXPECT_EQ(execute(L"scaled_dac_trim"), S_OK);
    // Tables: warning, scale, low, high, scale again.
    const std::vector<std::string> scaleTable = {
        "VT_BYREF|VT_I4 1",        "VT_BYREF|VT_DISPATCH #1", "VT_BYREF|VT_R4 1.5", "VT_BYREF|VT_R4 9.25",
        "VT_BYREF|VT_R4 0",        "VT_BYREF|VT_DISPATCH #2", "VT_BYREF|VT_DISPATCH #3", "VT_BYREF|VT_I4 60",
        "VT_BYREF|VT_I4 60"};
    // The fifth table comes from the second scale prompt. It holds the new low and high, and the
    // reading's local still at 0.
    EXPECT_EQ(table(4), scaleTable);
    Lines entries;
    for (const std::string& l : picked())
        if (l.starts_with("get_local_var_value(\"Enter")) entries.push_back(l);
    // The 4 mA reading is preset to the low end and the 20 mA reading to the high end.
    EXPECT_EQ(entries, (Lines{entry("Enter meter value", "1.5"), entry("Enter meter value", "9.25")}));
}

// Values from the host that are not finite numbers: infinity minus infinity ends the body with a
// floating-point fault; a reading that lands beyond the Single range reaches dassign as infinity.
TEST_F(CommonMethodsTest, ScaledDacTrimFloatingPointFaults) {
    script("select 1\nlocal inf\nlocal inf\n");
    // A low and a high both infinite make high minus low undefined, and the run ends with
    // DISP_E_OVERFLOW instead of S_OK.
    EXPECT_EQ(execute(L"scaled_dac_trim"), DISP_E_OVERFLOW);
    host.model->context->tables.clear();

    // On a scale from 0 to 1e-30, a reading of 1e30 gives 1e30 / 1e-30 × 16, far beyond the single
    // range.
    script("select 1\nlocal 0\nlocal 1e-30\nselect 0\nlocal 1e30\n");
    EXPECT_EQ(execute(L"scaled_dac_trim"), S_OK);
    Lines written;
    for (const std::string& l : picked())
        if (l.starts_with("dassign")) written.push_back(l);
    ASSERT_GE(written.size(), 2u);
    // The first dassign is the 4 mA setting, so the second one is the converted reading.
    EXPECT_EQ(written[1], dassign("inf"));
}

// ---- applied_rerange ---------------------------------------------------------------------------

const Lines kRerangeStart = {
    run("applied_rerange"),
    "_set_all_resp_code(0)",
    "_set_comm_status(255, 0)",
    "_set_no_device(0)",
    "_set_device_status(255, 0)",
    ack("WARN-Loop should be removed from automatic control"),
    addAbort("return_to_normal"),
    "VARID(\"sensor1_digital_value\") -> 1",
    "VARID(\"sensor1_digital_units\") -> 2",
};
// Choices 0 to 2 are 4mA, 20mA and Exit; -1 acts as Exit too.
std::string point(long choice) {
    return select("Set the:", kNone, "4mA;20mA;Exit", choice);
}
// Each read sends command 1 first. The prompt shows the two ids from the VARID calls, [1, 2, 0],
// with the options for the point.
Lines readValue(const std::string& options, long choice) {
    return {"send_command(1) -> 0",
            select("Current applied process value: %{0} %{1}", "VT_BYREF|VT_ARRAY|VT_I4 [1, 2, 0]", options, choice)};
}
const std::string kSet4 = "Set as 4mA value;Read new value;Leave as found";
const std::string kSet20 = "Set as 20mA value;Read new value;Leave as found";

TEST_F(CommonMethodsTest, AppliedRerangeRuns) {
    struct Case {
        const char* name;
        std::string script;
        VARIANT_BOOL inAbort;
        Lines builtins;
    };
    // In the third case, "Read new value" repeats the read. Setting a point sends 37 for 4 mA or
    // 36 for 20 mA, followed by send_command(15). "Leave as found" returns to the point prompt
    // without sending.
    const Case cases[] = {
        {"Exit at once sends nothing", "select 2\n", VARIANT_FALSE,
         kRerangeStart + Lines{point(2), kProcessAbort} + kReturnToNormal},
        {"a choice beyond the list acts as Exit", "select -1\n", VARIANT_FALSE,
         kRerangeStart + Lines{point(-1), kProcessAbort} + kReturnToNormal},
        {"4 mA read twice then set with 37; 20 mA left as found, then set with 36 and its code shown",
         "select 0\nselect 1\nselect 0\nsend 0 0\nselect 1\nselect 2\nselect 1\nselect 0\nsend 0 8\nselect 2\n",
         VARIANT_FALSE,
         kRerangeStart + Lines{point(0), ack("Apply new 4ma input")} + readValue(kSet4, 1) + readValue(kSet4, 0) +
             Lines{send(37), "send_command(15) -> 0", point(1), ack("Apply new 20ma input")} + readValue(kSet20, 2) +
             Lines{point(1), ack("Apply new 20ma input")} + readValue(kSet20, 0) +
             Lines{send(36), shows(36, 8), "send_command(15) -> 0", point(2), kProcessAbort} + kReturnToNormal},
        {"the user's abort at the warning runs nothing of this body", "abort-after 5\n", VARIANT_FALSE,
         Lines(kRerangeStart.begin(), kRerangeStart.begin() + 6)},
        // Run as an abort method, Exit cannot end the run through the abort check; it ends it itself.
        {"in abort, Exit ends the run", "aborted\nselect 1\nselect 0\nselect 2\n", VARIANT_TRUE,
         kRerangeStart + Lines{point(1), ack("Apply new 20ma input")} + readValue(kSet20, 0) +
             Lines{send(36), "send_command(15) -> 0", point(2), kProcessAbort}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.script);
        EXPECT_EQ(execute(L"applied_rerange", c.inAbort), S_OK);
        EXPECT_EQ(picked(), c.builtins);
        host.model->context->tables.clear();
    }
}

// When the host's process_abort does not make the abort check fire, Exit only brings the point
// prompt back. Such a run has no end of its own; a failing host call stops it here.
TEST_F(CommonMethodsTest, AppliedRerangeExitWithoutAbortComesBack) {
    // "abort-value 0" keeps process_abort from raising the flag, so Exit cannot end the run.
    // Failing a late call is the only way to stop it.
    script("abort-value 0\nselect 2\nselect 2\n");
    trace().clear();
    trace().failAt(300, E_FAIL);
    EXPECT_EQ(execute(L"applied_rerange", VARIANT_FALSE, false), E_FAIL);
    Lines builtins = picked();
    // Only the start of the run is compared; what comes after depends on how many passes fit
    // before the failing call.
    ASSERT_GE(builtins.size(), kRerangeStart.size() + 6);
    builtins.resize(kRerangeStart.size() + 6);
    // Once the two scripted choices are used up, the point prompt answers 0 here, which leads into
    // the 4 mA point.
    const Lines expected = kRerangeStart + Lines{point(2), kProcessAbort, point(2), kProcessAbort, point(0),
                                                 ack("Apply new 4ma input")};
    EXPECT_EQ(builtins, expected);
}

// ---- references --------------------------------------------------------------------------------

// Every use resolves the analog output (or the primary variable's value and unit) anew, at its own
// site: an element that is no collection reports each site's element column, a missing member its
// member column, and the builtins receive "!Nothing!".
TEST_F(CommonMethodsTest, EverySiteReportsItsOwnLocation) {
    auto at = [](int line, int column, const wchar_t* text) {
        auto pad = [](int n, size_t width) {
            std::wstring s = std::to_wstring(n);
            return std::wstring(width > s.size() ? width - s.size() : 0, L' ') + s;
        };
        return kFile + L":" + pad(line, 4) + L"," + pad(column, 3) + L": " + text;
    };
    const wchar_t* notCollection = L"reference must evaluate to collections";
    const wchar_t* nothing = L"reference evaluates to Nothing";
    struct Site {
        int line, elementColumn, memberColumn;
    };
    struct Case {
        const wchar_t* method;
        std::string script;
        std::vector<Site> sites;
    };
    // The sites are in the order the run reaches them. loop_test's four menu choices reach the
    // line-107 site once per pass, and leave_fixed_current_mode reaches a single site.
    const Case cases[] = {
        {L"dac_trim", "",
         {{152, 63, 69}, {165, 69, 75}, {169, 95, 101}, {171, 71, 77}, {191, 63, 69}, {203, 95, 101}, {205, 71, 77}}},
        {L"loop_test", "select 0\nselect 1\nselect 2\nselect 3\n",
         {{64, 79, 85}, {107, 84, 90}, {68, 79, 85}, {107, 84, 90}, {73, 103, 109}, {107, 84, 90}, {107, 84, 90}}},
        {L"leave_fixed_current_mode", "", {{435, 63, 69}}},
        {L"scaled_dac_trim", "", {{287, 63, 69}, {303, 71, 77}, {324, 63, 69}, {337, 71, 77}}},
        {L"applied_rerange", "select 2\n", {{484, 66, 72}, {485, 66, 72}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.method));
        // Two faults per method: element 1 that is no collection reports at each site's element
        // column, and a collection lacking the three members reports at each site's member column.
        for (bool element : {true, false}) {
            // Clearing the fixtures drops the mapping from SetUp, so only the fault set up below
            // is in force.
            host.kernel->clearFixtures();
            if (element) {
                host.kernel->elementNotCollection(L"dynamic_variables", 1);
            } else {
                host.kernel->setElement(L"dynamic_variables", 1, L"pv", KIND_COLLECTION);
                for (const wchar_t* member : {L"ANALOG_VALUE", L"DIGITAL_VALUE", L"DIGITAL_UNITS"})
                    host.kernel->missingMember(L"pv", member);
            }
            script(c.script);
            // With VARIANT_TRUE, the failure exits do not end the body, as in the other runs here,
            // so the run goes on past each unresolved site.
            EXPECT_EQ(execute(c.method, VARIANT_TRUE), S_OK);
            std::vector<std::wstring> expected;
            for (const Site& s : c.sites)
                expected.push_back(element ? at(s.line, s.elementColumn, notCollection)
                                           : at(s.line, s.memberColumn, nothing));
            EXPECT_EQ(messages(), expected);
            for (const std::string& l : picked()) {
                if (l.starts_with("dassign") || l.starts_with("VARID") || l.starts_with("get_dev_var_value")) {
                    // Every builtin that takes the unresolved reference receives "!Nothing!" in
                    // its place.
                    EXPECT_NE(l.find("\"!Nothing!\""), std::string::npos) << l;
                }
            }
            host.model->context->tables.clear();
        }
    }
}

// ---- failures ----------------------------------------------------------------------------------

// Every host call of a run, failing, ends the run with its status and leaves nothing held. Each run
// goes through its abort method as well.
TEST_F(CommonMethodsTest, EveryFailingHostCallEndsTheRun) {
    struct Case {
        const wchar_t* method;
        std::string script;
    };
    // Each script leads its body through retries, shown codes and its abort method, so the failing
    // calls cover those paths as well.
    const Case cases[] = {
        {L"dac_trim", "send 0 0\nsend 0 3\nsend 0 0\nselect 1\nsend 0 0\nsend 0 0\nsend 0 7\nsend 0 0\n"},
        {L"leave_fixed_current_mode", "abort-after 8\nabort-method return_to_normal\nsend 0 4\nsend 0 0\n"},
        {L"loop_test", "select 2\nsend 0 3\nselect 0\nsend 0 0\nselect 3\nsend 0 0\n"},
        {L"scaled_dac_trim", "select 1\nlocal 2\nlocal 2\nlocal 0\nlocal 10\nselect 0\nsend 0 0\nsend 0 4\nsend 0 0\n"
                             "send 0 0\nsend 0 0\nselect 1\nsend 0 0\nsend 0 0\n"},
        {L"applied_rerange", "select 0\nselect 1\nselect 0\nsend 0 5\nselect 1\nselect 2\nselect 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.method));
        // The script is reloaded for every failing position, so each run starts from the same
        // answers.
        expectEveryFailingCallEndsTheRun(c.method, [&] { script(c.script); }, 30);
    }
}

}  // namespace
