// The device methods of trim location, sensor configuration, notices, coefficient display and
// variable re-mapping: their attributes and their bodies, run through the registered component as a
// host runs them, against a kernel that knows the collection of sensor 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/method_runs.h"
#include "tests/support/trace_expect.h"

using namespace hosttest;

namespace {

using Lines = std::vector<std::string>;

// Renders a wide string in the quoted form the trace uses for text arguments, so expected lines
// can be built from the same constants the methods display.
std::string q(std::wstring_view s) {
    return quote(s);
}

// Joins the parts in order and keeps duplicates, so an expected run can be built from repeated
// blocks such as two identical busy passes.
Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each diagnostic report is expected to start with this file name, followed by a position and the
// message.
const std::wstring kFile = kDeviceFile;

// Prompt texts are compared whole, including the "\r\n" breaks and trailing spaces. Tests also
// check their lengths, so a cut or edited literal shows up as a length mismatch.
constexpr const wchar_t* kManualLoop =
    L"   -WARNING-   \r\nPressing 'OK' will \r\nchange device output. \r\nPut loop in manual.";
constexpr const wchar_t* kReturnLoop = L"\r\n   -WARNING-   \r\n\r\nReturn control loop \r\nto automatic control.";
constexpr const wchar_t* kSendNotice =
    L"  - NOTICE - \r\n\r\nUser must \"SEND\"  information to the transmitter to update dependent parameters";

// Shared fixture: a host whose kernel describes sensor 1, plus helpers that reduce a traced run to
// the calls the assertions compare.
struct SecondGroupTest : MethodRunTest {
    void SetUp() override {
        MethodRunTest::SetUp();
        // If the base setup already failed fatally, no sensor description is attempted on a broken
        // host. The trace is cleared last, so each test sees only the calls of its own runs and
        // none from the fixture.
        if (HasFatalFailure()) return;
        describeSensor1();
        trace().clear();
    }

    void describeSensor1() {
        // Element 0 of sensor_variables becomes the collection sensor_1_variables and its members
        // are then filled in. References such as SENSOR_CALIB or SENSOR_TYPE resolve unless a test
        // removes them with missingMember.
        host.kernel->setElement(L"sensor_variables", 0, L"sensor_1_variables", KIND_COLLECTION);
        describeSensor1Variables(*host.kernel);
    }

    MethodContextObj& script(const std::string& text) {
        // The record of requested method contexts is cleared before each script. Tests that run
        // several scripts therefore compare only what the latest run asked for: the method itself
        // first, then any abort methods it ran.
        host.model->contextRequests.clear();
        return MethodRunTest::script(text);
    }

    // The run as the method context and the diagnostics see it: the context's calls, the reads of
    // status bytes, the members that references reached and the reports, without object numbers.
    static Lines calls() {
        // Example: "#3 IMethodContext.IsAborted() -> 0" loses everything up to its first space and
        // becomes "IMethodContext.IsAborted() -> 0". "new MethodString -> #1" becomes
        // "MethodString -> #1" and is dropped because no kept prefix matches. Any object numbers
        // left in the body turn into a bare "#".
        static const std::regex id("#[0-9]+");
        Lines picked;
        for (const std::string& line : trace().lines()) {
            // When a line has no space, find returns npos and npos + 1 wraps to 0, so the whole
            // line is taken as the body.
            std::string body = line.substr(line.find(' ') + 1);
            if (body.rfind("IMethodContext.", 0) == 0 || body.rfind("IMethodString.GetByte", 0) == 0 ||
                body.rfind("IDDKernel.GetCollectionMember", 0) == 0 || body.rfind("IDiagnostics.", 0) == 0)
                picked.push_back(std::regex_replace(body, id, "#"));
        }
        return picked;
    }

    std::vector<std::wstring> reports() const {
        std::vector<std::wstring> out;
        // Messages are optional; an absent one shows as "<null>" so it can still be compared.
        for (auto& m : host.model->diagnostics->messages) out.push_back(m.value_or(L"<null>"));
        return out;
    }

    static long count(const Lines& lines, const std::string& what) {
        // Counts lines that contain the text anywhere, not exact matches. A fragment such as
        // "IMethodContext.send(145" therefore counts every send of command 145, whatever its other
        // arguments or result.
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(what) != std::string::npos; });
    }
};

// ---- building blocks of expected runs, as the context sees them -----------------------------------

const std::string kNone = "VT_I2 0";

std::string member(const char* name) {
    // The expected trace of a member lookup in a collection; the collection and result objects
    // show as "#" once calls() has stripped their numbers.
    return std::string("IDDKernel.GetCollectionMember(#, VT_BSTR \"") + name + "\") -> #";
}
Lines ack(std::wstring_view prompt, const std::string& ids = kNone) {
    // Every prompting builtin shows up as three calls: the locals table is handed to the context,
    // the prompt runs and returns 0, then the abort flag is checked. ids is the second argument,
    // "VT_I2 0" when the prompt references no variables.
    return {"IMethodContext.SetLocalVariables(#)", "IMethodContext.acknowledge(" + q(prompt) + ", " + ids + ") -> 0",
            "IMethodContext.IsAborted() -> 0"};
}
Lines delay(int seconds, std::wstring_view prompt) {
    // Same shape as ack, except that delay returns nothing, so no result follows the call.
    return {"IMethodContext.SetLocalVariables(#)",
            "IMethodContext.delay(" + std::to_string(seconds) + ", " + q(prompt) + ", " + kNone + ")",
            "IMethodContext.IsAborted() -> 0"};
}
Lines devValue(std::wstring_view prompt, const char* memberName, const char* variable) {
    // The member lookup comes before the locals are handed over: the reference to the variable is
    // resolved first, then the user is asked for its value.
    return {member(memberName), "IMethodContext.SetLocalVariables(#)",
            "IMethodContext.get_dev_var_value(" + q(prompt) + ", " + kNone + ", \"" + variable + "\") -> 0",
            "IMethodContext.IsAborted() -> 0"};
}
Lines command(int number) {
    // send_command takes only the command number; its result and the abort check follow it.
    return {"IMethodContext.send_command(" + std::to_string(number) + ") -> 0", "IMethodContext.IsAborted() -> 0"};
}
Lines sendWith(int number) {
    // send passes the command number and an object for the reply, shown as "#". Status bytes are
    // then read from that object with GetByte.
    return {"IMethodContext.send(" + std::to_string(number) + ", #) -> 0", "IMethodContext.IsAborted() -> 0"};
}
std::string byte0(int value) {
    // One read of byte 0 of the reply. The trim and configuration tests count these reads to tell
    // apart the passes of a send loop.
    return "IMethodString.GetByte(0) -> " + std::to_string(value);
}
Lines display(int command, int code) {
    // Showing a status reads byte 0 again just before display_response_status. A refusal trace
    // therefore has one more read than the loop condition alone makes.
    return {byte0(code),
            "IMethodContext.display_response_status(" + std::to_string(command) + ", " + std::to_string(code) + ")",
            "IMethodContext.IsAborted() -> 0"};
}
std::string iassign(const std::string& var, int value) {
    // An integer assignment that succeeds. When the reference cannot be resolved, the variable
    // name in this line becomes "!Nothing!".
    return "IMethodContext.iassign(\"" + var + "\", " + std::to_string(value) + ") -> true";
}

// ---- attributes --------------------------------------------------------------------------------

struct AttrsCase {
    // One row per method: its name, plus the label and help text it must set, compared whole.
    const wchar_t* method;
    const wchar_t* label;
    const wchar_t* help;
    size_t helpLength;  // where the length is known; 0 otherwise
};

// Help texts are compared character for character, including doubled spaces and the multilingual
// text with its language markers.
const AttrsCase kAttrs[] = {
    {L"METHOD_sensor_1_trim_factory", L"Snsr 1 trim-fact",
     L"Trim Location(Factory) - set trim location to factory. This sets the transmitter to operate using the "
     L"factory trim coefficients.  This can be set to User by executing a complete Sensor input trim.",
     196},
    {L"AM_snsr_1_trim", L"Snsr 1 trim-abort",
     L"Trim abort - set trim location to factory. This sets the transmitter to operate using the factory trim "
     L"coefficients. This can be set to User by executing a complete Sensor input trim",
     182},
    {L"AM_snsr_1_config", L"AM snsr1config", L"Abort method for snsr 1 config", 0},
    {L"METHOD_sensor_1_type_conn", L"Connections",
     L"Sensor Connections - Configure Sensor Type, (including Callendar Van Dusen), and Number of Wires.  Includes "
     L"R0, Alpha, Delta, and Beta for CVD.",
     143},
    {L"auto_loop_msg", L"Loop Notice", L"Notify the operator that the control loop should be return to automatic",
     0},
    {L"give_unit_notice", L"Edit Notice",
     L"Notify the operator that this information must be sent before further editing.", 0},
    {L"METHOD_change_sensor_units", L"Post Units Check",
     L"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
     L"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|fr|Unité de variable "
     L"d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de mesure réglée minimum, "
     L"la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de gamme.|de|Einheit "
     L"Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, "
     L"untere Meßbereichsgrenze und obere Meßbereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha "
     L"dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, "
     L".b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.",
     793},
    {L"METHOD_sensor_1_calvandu_disp", L"Cal VanDusen",
     L"Displays Callendar Van Dusen coefficients; R0, Alpha, Delta, Beta. Shows whether they are active or "
     L"inactive.  NOTE:  Values are changed in Connections Method under Cal VanDusen.",
     178},
    {L"AM_re_read_mapping", L"Re-read Var Map", L"Re-reads the variable mapping.", 0},
    {L"METHOD_variable_remapping", L"Variable re-map",
     L"Variable re-mapping - Re-map the device variables into PV, SV, TV and QV", 0},
};

HRESULT computeAttrs(HostSetup& host, const wchar_t* method, MethodAttrsObj* attrs, Held<IMethodAttrs>* result) {
    // Calls the component's ComputeMethodAttrs as a host would. It passes the method name as a
    // BSTR, the kernel and model, the attributes object in and out, and an out pointer for the
    // object returned.
    Bstr name(method);
    // Wraps the attributes object as the interface the call expects; the caller keeps its own
    // reference through attrs.
    Held<IMethodAttrs> obj(static_cast<IMethodAttrs*>(attrs));
    return host.dataModel->ComputeMethodAttrs(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                              result->out());
}

// The help, then the label, once each, with the whole texts; a repeated request makes the same calls.
TEST_F(SecondGroupTest, EachBuilderSetsTheHelpThenTheLabel) {
    for (const AttrsCase& c : kAttrs) {
        SCOPED_TRACE(utf8(c.method));
        // A zero length means none was recorded. Otherwise the literal's length is checked first,
        // so a truncated expected text fails here rather than only in the trace comparison.
        if (c.helpLength) {
            EXPECT_EQ(std::wcslen(c.help), c.helpLength);
        }
        Held<MethodAttrsObj> attrs = makeMethodAttrs(c.method);
        const Lines expected = {"#1 IMethodAttrs.SetHelp(" + q(c.help) + ")",
                                "#1 IMethodAttrs.SetLabel(" + q(c.label) + ")"};
        // Two requests on the same object must make exactly the same two calls. This shows the
        // builder neither skips nor adds calls when the attributes are already set.
        for (int request = 0; request < 2; ++request) {
            Held<IMethodAttrs> result;
            trace().clear();
            EXPECT_EQ(computeAttrs(host, c.method, attrs.get(), &result), S_OK);
            EXPECT_EQ(trace().lines(), expected);
            // The object returned is the very object that was passed in.
            EXPECT_EQ(result.get(), static_cast<IMethodAttrs*>(attrs.get()));
        }
        // After both requests the object holds the whole texts.
        EXPECT_EQ(attrs->help, Text(c.help));
        EXPECT_EQ(attrs->label, Text(c.label));
    }
}

TEST_F(SecondGroupTest, FailingSetHelpLeavesTheLabelUnsetAndFailingSetLabelKeepsTheHelp) {
    for (const AttrsCase& c : kAttrs) {
        SCOPED_TRACE(utf8(c.method));
        // failAt makes the n-th traced call return E_ACCESSDENIED. With 1, SetHelp fails and
        // SetLabel is never reached; with 2, SetHelp succeeds and SetLabel fails.
        for (int failing : {1, 2}) {
            Held<MethodAttrsObj> attrs = makeMethodAttrs(c.method);
            Held<IMethodAttrs> result;
            trace().clear();
            trace().failAt(failing, E_ACCESSDENIED);
            EXPECT_EQ(computeAttrs(host, c.method, attrs.get(), &result), E_ACCESSDENIED);
            // The trace stops at the failing call, so its length equals that call's number.
            EXPECT_EQ(trace().lines().size(), size_t(failing));
            EXPECT_EQ(attrs->help, failing == 1 ? Text() : Text(c.help));
            EXPECT_FALSE(attrs->label);
            // No references may stay outstanding after a failed request; accountReport lists any
            // that do.
            EXPECT_EQ(outstanding(), 0) << accountReport();
        }
    }
}

// ---- notices -----------------------------------------------------------------------------------

TEST_F(SecondGroupTest, NoticesShowTheirTextWithAnEmptyLocalsTable) {
    // Length checks on the literals, so an edited notice text fails here.
    EXPECT_EQ(std::wcslen(kReturnLoop), 64u);
    EXPECT_EQ(std::wcslen(kSendNotice), 96u);
    struct Case {
        const wchar_t* method;
        Lines policies;
        const wchar_t* prompt;
    };
    // Only give_unit_notice sets communication and device status policies before its prompt; the
    // other two methods prompt at once.
    const Case cases[] = {
        {L"auto_loop_msg", {}, kReturnLoop},
        {L"give_unit_notice",
         {"#4 IMethodContext._set_comm_status(255, 0)", "#4 IMethodContext._set_device_status(255, 0)"},
         kSendNotice},
        {L"METHOD_change_sensor_units", {}, kSendNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.method));
        script("");
        EXPECT_EQ(execute(c.method), S_OK);
        const Lines expected = concat({
            {"#1 IComponentModel.GetMethodContext(#2, " + q(c.method) + ") -> #3"},
            [&] {
                Lines p;
                // The policy lines are written against #4 and rewritten to #3, which is the number
                // GetMethodContext returns for the context in this run.
                for (const std::string& l : c.policies) p.push_back(std::regex_replace(l, std::regex("#4"), "#3"));
                return p;
            }(),
            {"#3 IMethodContext.SetLocalVariables(#4)", "#3 IMethodContext.acknowledge(" + q(c.prompt) + ", VT_I2 0) -> 0",
             "#3 IMethodContext.IsAborted() -> 0"},
        });
        // The whole trace is compared, so no call other than these may happen.
        EXPECT_EQ(trace().lines(), expected);
        auto& tables = host.model->context->tables;
        // A notice hands exactly one locals table to the context, and that table has no entries.
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tableCount(tables[0].get()), 0);
    }
}

// Run as an abort method the flag is asked for but not acted on; run by the host, the registered
// abort methods run, each with InAbort set, and the notice still ends with success.
TEST_F(SecondGroupTest, NoticeAbortedAfterThePrompt) {
    // "aborted" makes every abort check report 1. With VARIANT_TRUE the method runs as an abort
    // method, so the flag is read after the prompt, but no GetAbortMethods follows and the run
    // still returns S_OK.
    script("aborted\nabort-method auto_loop_msg\n");
    EXPECT_EQ(execute(L"METHOD_change_sensor_units", VARIANT_TRUE), S_OK);
    EXPECT_EQ(calls(), concat({{"IMethodContext.SetLocalVariables(#)",
                                "IMethodContext.acknowledge(" + q(kSendNotice) + ", VT_I2 0) -> 0",
                                "IMethodContext.IsAborted() -> 1"}}));

    // Here the abort is raised during the run, with auto_loop_msg as the registered abort method.
    // After the notice's prompt GetAbortMethods is called, auto_loop_msg shows its own prompt in a
    // new context, and GetAbortMethods is called once more.
    script("abort-after 1\nabort-method auto_loop_msg\n");
    EXPECT_EQ(execute(L"give_unit_notice"), S_OK);
    EXPECT_EQ(calls(), (Lines{
                           "IMethodContext._set_comm_status(255, 0)",
                           "IMethodContext._set_device_status(255, 0)",
                           "IMethodContext.SetLocalVariables(#)",
                           "IMethodContext.acknowledge(" + q(kSendNotice) + ", VT_I2 0) -> 0",
                           "IMethodContext.IsAborted() -> 1",
                           "IMethodContext.GetAbortMethods() -> #",
                           "IMethodContext.SetLocalVariables(#)",
                           "IMethodContext.acknowledge(" + q(kReturnLoop) + ", VT_I2 0) -> 0",
                           "IMethodContext.IsAborted() -> 1",
                           "IMethodContext.GetAbortMethods() -> #",
                       }));
    // Two contexts were requested: the notice's own, then the abort method's.
    EXPECT_EQ(host.model->contextRequests, (std::vector<std::wstring>{L"give_unit_notice", L"auto_loop_msg"}));
}

// ---- trim location ------------------------------------------------------------------------------

constexpr const wchar_t* kReverted = L"Trim location has reverted to factory trim mode.";
constexpr const wchar_t* kReverting = L"Trim mode reverting to Factory Trim...";

// Opening of the menu trim method: three status policies, the manual-loop warning, then the
// registration of auto_loop_msg. An abort at the warning therefore has no abort method to run. The
// sensor number, then sensor 1's calibration mode, are set to 0 before any send.
const Lines kFactoryStart = concat({
    {"IMethodContext._set_comm_status(255, 0)", "IMethodContext._set_device_status(255, 0)",
     "IMethodContext._set_all_resp_code(0)"},
    ack(kManualLoop),
    {"IMethodContext.add_abort_method(\"auto_loop_msg\") -> true", iassign("sensor_number_variable_code", 0),
     member("SENSOR_CALIB"), iassign("sensor_1_calibration_mode", 0)},
});
// Closing steps: a 3-second message, auto_loop_msg unregistered, then the return-to-automatic
// warning shown directly rather than through the abort method.
const Lines kFactoryEnd = concat({
    delay(3, kReverted),
    {"IMethodContext.remove_abort_method(\"auto_loop_msg\") -> true"},
    ack(kReturnLoop),
});
// The abort method shows no warning and writes the sensor number and calibration mode before its
// policies. It sets the communication status policy but not the device status one.
const Lines kTrimAbortStart = {
    iassign("sensor_number_variable_code", 0), member("SENSOR_CALIB"), iassign("sensor_1_calibration_mode", 0),
    "IMethodContext._set_all_resp_code(0)", "IMethodContext._set_comm_status(255, 0)"};

TEST_F(SecondGroupTest, FactoryTrimAcceptedAtOnce) {
    // "send 0 0" scripts the answer to the next send; the second number is the status byte the
    // method reads, here 0.
    script("send 0 0\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_trim_factory"), S_OK);
    const Lines& lines = trace().lines();
    ASSERT_GE(lines.size(), 3u);
    // Before the context is requested, a method string of size 3 is created to hold send replies.
    // The raw trace is checked here, object numbers included.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"new MethodString -> #1", "#1 IMethodString.SetSize(3)",
                     "#2 IComponentModel.GetMethodContext(#3, \"METHOD_sensor_1_trim_factory\") -> #4"}));
    // With answer 0 the byte is read once and the run goes straight to its closing steps; no
    // status is displayed.
    EXPECT_EQ(calls(), concat({kFactoryStart, sendWith(145), {byte0(0)}, kFactoryEnd}));
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(std::wcslen(kManualLoop), 81u);
    EXPECT_EQ(std::wcslen(kReverted), 48u);
    EXPECT_EQ(std::wcslen(kReverting), 38u);
}

// Busy answers repeat the send: at once in the menu method, after the 3-second message in the abort
// method. Neither repeats the writes or the policies.
TEST_F(SecondGroupTest, BusyAnswersRepeatTheSend) {
    // Two busy answers of 32, then success.
    script("send 0 32\nsend 0 32\nsend 0 0\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_trim_factory"), S_OK);
    // In the menu method each busy pass is one send followed by three reads of byte 0, with no
    // pause before the next send.
    const Lines busy = concat({sendWith(145), {byte0(32), byte0(32), byte0(32)}});
    EXPECT_EQ(calls(), concat({kFactoryStart, busy, busy, sendWith(145), {byte0(0)}, kFactoryEnd}));

    script("send 0 32\nsend 0 32\nsend 0 0\n");
    EXPECT_EQ(execute(L"AM_snsr_1_trim", VARIANT_TRUE), S_OK);
    // In the abort method every pass pauses 3 seconds with the reverting message before the byte
    // is read. After the final pass byte 0 is read twice.
    const Lines pass = concat({sendWith(145), delay(3, kReverting)});
    EXPECT_EQ(calls(), concat({kTrimAbortStart, pass, {byte0(32)}, pass, {byte0(32)}, pass, {byte0(0), byte0(0)}}));
}

// A refusal: the menu method shows it and aborts itself, so auto_loop_msg closes the run; the abort
// method shows it once and ends.
TEST_F(SecondGroupTest, RefusedTrimMode) {
    // Code 7 is neither success nor busy. After two reads the menu method displays it and calls
    // process_abort, and the registered auto_loop_msg then runs and shows its warning.
    script("send 0 7\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_trim_factory"), S_OK);
    EXPECT_EQ(calls(), concat({kFactoryStart,
                               sendWith(145),
                               {byte0(7), byte0(7)},
                               display(145, 7),
                               {"IMethodContext.process_abort()", "IMethodContext.IsAborted() -> 1",
                                "IMethodContext.GetAbortMethods() -> #", "IMethodContext.SetLocalVariables(#)",
                                "IMethodContext.acknowledge(" + q(kReturnLoop) + ", VT_I2 0) -> 0",
                                "IMethodContext.IsAborted() -> 1", "IMethodContext.GetAbortMethods() -> #"}}));
    // The context requests show that the closing warning came from auto_loop_msg run as an abort
    // method, not from the menu method's own end.
    EXPECT_EQ(host.model->contextRequests,
              (std::vector<std::wstring>{L"METHOD_sensor_1_trim_factory", L"auto_loop_msg"}));

    // Run without the abort-method flag, the trim abort method still ends after displaying the
    // refusal; no process_abort and no abort methods follow.
    script("send 0 7\n");
    EXPECT_EQ(execute(L"AM_snsr_1_trim"), S_OK);
    EXPECT_EQ(calls(),
              concat({kTrimAbortStart, sendWith(145), delay(3, kReverting), {byte0(7), byte0(7)}, display(145, 7)}));
}

TEST_F(SecondGroupTest, FactoryTrimAbortedAtTheWarningWritesNothing) {
    // The abort is raised after the fourth builtin call, the acknowledge of the warning, which
    // follows three policies. auto_loop_msg is not registered yet, so no abort method runs and no
    // device variable is written.
    script("abort-after 4\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_trim_factory"), S_OK);
    EXPECT_EQ(calls(), (Lines{"IMethodContext._set_comm_status(255, 0)", "IMethodContext._set_device_status(255, 0)",
                              "IMethodContext._set_all_resp_code(0)", "IMethodContext.SetLocalVariables(#)",
                              "IMethodContext.acknowledge(" + q(kManualLoop) + ", VT_I2 0) -> 0",
                              "IMethodContext.IsAborted() -> 1", "IMethodContext.GetAbortMethods() -> #",
                              "IMethodContext.GetAbortMethods() -> #"}));
}

// The abort method run with the abort flag up still does all its work.
TEST_F(SecondGroupTest, TrimAbortMethodIgnoresTheFlagInAbort) {
    // Every abort check reports 1, yet the send, the 3-second pause and the byte reads all happen,
    // and GetAbortMethods is never called.
    script("aborted\nsend 0 0\n");
    EXPECT_EQ(execute(L"AM_snsr_1_trim", VARIANT_TRUE), S_OK);
    EXPECT_EQ(calls(), concat({kTrimAbortStart,
                               {"IMethodContext.send(145, #) -> 0", "IMethodContext.IsAborted() -> 1",
                                "IMethodContext.SetLocalVariables(#)",
                                "IMethodContext.delay(3, " + q(kReverting) + ", VT_I2 0)",
                                "IMethodContext.IsAborted() -> 1", byte0(0), byte0(0)}}));
}

// A device that stays busy: at most 100 sends. The abort method then shows the code and ends; the
// menu method treats it as a refusal and, when that does not end it, fails.
TEST_F(SecondGroupTest, DeviceThatStaysBusyIsSentTheCommandAHundredTimes) {
    // The single scripted busy answer serves every send of the run, so the loop stops only at its
    // limit of 100 sends.
    script("send 0 32\n");
    EXPECT_EQ(execute(L"AM_snsr_1_trim", VARIANT_TRUE), S_OK);
    Lines run = calls();
    EXPECT_EQ(count(run, "IMethodContext.send(145"), 100);
    // After the hundredth send the abort method reads the byte once more, displays code 32 and
    // ends.
    EXPECT_EQ(Lines(run.end() - 4, run.end()), concat({{byte0(32)}, display(145, 32)}));

    script("send 0 32\n");
    // Run as an abort method, the menu method's process_abort does not end it. The run then fails
    // with E_ABORT, after one status display and before any 3-second message.
    EXPECT_EQ(execute(L"METHOD_sensor_1_trim_factory", VARIANT_TRUE), E_ABORT);
    run = calls();
    EXPECT_EQ(count(run, "IMethodContext.send(145"), 100);
    EXPECT_EQ(count(run, "display_response_status(145, 32)"), 1);
    EXPECT_EQ(count(run, "process_abort"), 1);
    EXPECT_EQ(count(run, "delay("), 0);

    script("send 0 32\n");
    // Run normally, the same loop ends through process_abort, and auto_loop_msg shows the closing
    // warning exactly once.
    EXPECT_EQ(execute(L"METHOD_sensor_1_trim_factory"), S_OK);
    run = calls();
    EXPECT_EQ(count(run, "IMethodContext.send(145"), 100);
    EXPECT_EQ(count(run, "acknowledge(" + q(kReturnLoop)), 1);
}

TEST_F(SecondGroupTest, UnresolvedCalibrationModeIsReportedAndAssignedAsNothing) {
    struct Case {
        const wchar_t* method;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"METHOD_sensor_1_trim_factory", L":4187, 38: reference evaluates to Nothing"},
        {L"AM_snsr_1_trim", L":4230, 36: reference evaluates to Nothing"},
    };
    // SENSOR_CALIB is removed from the sensor 1 collection, so the member lookup yields Nothing in
    // both methods.
    host.kernel->missingMember(L"sensor_1_variables", L"SENSOR_CALIB");
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.method));
        script("send 0 0\n");
        EXPECT_EQ(execute(c.method), S_OK);
        // Each method reports the failed reference once, at its own position in the device file,
        // and carries on. The assignment goes to "!Nothing!" and command 145 is still sent once.
        EXPECT_EQ(reports(), std::vector<std::wstring>{kFile + c.message});
        const Lines run = calls();
        EXPECT_EQ(count(run, iassign("!Nothing!", 0)), 1);
        EXPECT_EQ(count(run, "IMethodContext.send(145"), 1);
    }
}

// ---- coefficient display ------------------------------------------------------------------------

float fromBits(unsigned bits) {
    float f;
    // Copies the bit pattern into the float, sizeof f bytes, rather than converting the integer's
    // value.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The prompt shows the locals R0, alpha, delta and beta through format specifiers. It is preceded
// by "CalVanDu:" and either the state word or the spaces of kCoefficientPrompt.
const std::wstring kShownCoefficients =
    L"\r\n\r\n R0   =%[8.3f]{R0}\r\n Alpha=%[12.6e]{alpha}\r\n Delta=%[9.6f]{delta}\r\n Beta =%[9.6f]{beta}";

void setCoefficients(MethodContextObj& context, double r0, float a, float b, float c) {
    // Scripts the values the four coefficient variables return when read. R0 is passed as a double
    // and the other three as floats.
    context.script.values[L"sensor_1_special_snsr_coeff_0"] = r0;
    context.script.values[L"sensor_1_special_snsr_coeff_1"] = a;
    context.script.values[L"sensor_1_special_snsr_coeff_2"] = b;
    context.script.values[L"sensor_1_special_snsr_coeff_3"] = c;
}

TEST_F(SecondGroupTest, DisplayConvertsAssignsAndShowsTheCoefficients) {
    const float a = 3.9083e-3f, b = -5.775e-7f, c = -4.183e-12f;
    // These patterns are the Single values the method must assign for a, b and c; the assigned
    // values must print exactly as these floats do.
    const float alpha = fromBits(0x3B7C5982), delta = fromBits(0x3FBFF8FA), beta = fromBits(0x3DDE7B6A);
    // Only type 8 is shown as Active; types 1 and 250 both give Inactive, and the calls are
    // otherwise the same.
    for (short type : {8, 1, 250}) {
        SCOPED_TRACE(type);
        MethodContextObj& context = script("");
        setCoefficients(context, 100.25, a, b, c);
        context.script.values[L"sensor_1_type"] = type;
        EXPECT_EQ(execute(L"METHOD_sensor_1_calvandu_disp"), S_OK);
        auto read = [](const char* m, const char* var, double v) {
            return Lines{member(m), std::string("IMethodContext.fvar_value(\"") + var + "\") -> " + number(v)};
        };
        auto assign = [](const char* m, const char* var, float v) {
            return Lines{member(m), std::string("IMethodContext.fassign(\"") + var + "\", " + number(v) + ") -> true"};
        };
        // Example: type 8 gives "CalVanDu:  Active" followed by the coefficient lines.
        const std::wstring prompt = std::wstring(L"CalVanDu:  ") + (type == 8 ? L"Active" : L"Inactive") +
                                    kShownCoefficients;
        // In order: the four coefficients are read, alpha, delta and beta are assigned, the sensor
        // type is read twice through one lookup, and the prompt is shown with four zero ids.
        EXPECT_EQ(calls(),
                  concat({read("SPECIAL_SENSOR_COEFF_0", "sensor_1_special_snsr_coeff_0", 100.25),
                          read("SPECIAL_SENSOR_COEFF_1", "sensor_1_special_snsr_coeff_1", double(a)),
                          read("SPECIAL_SENSOR_COEFF_2", "sensor_1_special_snsr_coeff_2", double(b)),
                          read("SPECIAL_SENSOR_COEFF_3", "sensor_1_special_snsr_coeff_3", double(c)),
                          assign("CVD_ALPHA", "sensor_1_special_alpha", alpha),
                          assign("CVD_DELTA", "sensor_1_special_delta", delta),
                          assign("CVD_BETA", "sensor_1_special_beta", beta),
                          {member("SENSOR_TYPE"), "IMethodContext.ivar_value(\"sensor_1_type\") -> " + std::to_string(type),
                           "IMethodContext.ivar_value(\"sensor_1_type\") -> " + std::to_string(type)},
                          ack(prompt, "VT_BYREF|VT_ARRAY|VT_I4 [0, 0, 0, 0]")}));
        // The table: the seven Single locals as computed, then v_ids.
        auto& tables = host.model->context->tables;
        ASSERT_EQ(tables.size(), 1u);
        std::vector<std::string> items;
        for (const Var& v : tableItems(tables[0].get())) items.push_back(v.str());
        // 100.25 is exactly representable as a Single, so the R0 entry prints as the scripted
        // value.
        EXPECT_EQ(items, (std::vector<std::string>{
                             "VT_BYREF|VT_R4 100.25", "VT_BYREF|VT_R4 " + number(alpha),
                             "VT_BYREF|VT_R4 " + number(delta), "VT_BYREF|VT_R4 " + number(beta),
                             "VT_BYREF|VT_R4 " + number(a), "VT_BYREF|VT_R4 " + number(b),
                             "VT_BYREF|VT_R4 " + number(c), "VT_BYREF|VT_ARRAY|VT_I4 [0, 0, 0, 0]"}));
        // Each local can also be looked up by name in the table.
        for (const wchar_t* key : {L"R0", L"alpha", L"delta", L"beta", L"A", L"B", L"C", L"v_ids"}) {
            HRESULT hr = E_FAIL;
            tableItem(tables[0].get(), key, &hr);
            EXPECT_EQ(hr, S_OK) << utf8(key);
        }
    }
}

// An alpha of zero cannot be converted: the run fails before anything is assigned or shown.
TEST_F(SecondGroupTest, DisplayWithAlphaZeroFailsBeforeAnyAssignment) {
    struct Case {
        float a, b;
        HRESULT hr;
    };
    // Two failing inputs, each with the fourth coefficient 0: a = 0 and b = 0 end the run with
    // DISP_E_OVERFLOW, while a = -25 and b = 0.25 end it with DISP_E_DIVBYZERO.
    const Case cases[] = {{0, 0, DISP_E_OVERFLOW}, {-25, 0.25f, DISP_E_DIVBYZERO}};
    for (const Case& c : cases) {
        MethodContextObj& context = script("");
        setCoefficients(context, 100, c.a, c.b, 0);
        EXPECT_EQ(execute(L"METHOD_sensor_1_calvandu_disp"), c.hr);
        const Lines run = calls();
        // All four reads happen before the failure, and nothing is assigned or shown.
        EXPECT_EQ(count(run, "fvar_value"), 4);
        EXPECT_EQ(count(run, "fassign"), 0);
        EXPECT_EQ(count(run, "acknowledge"), 0);
    }
}

TEST_F(SecondGroupTest, DisplayWithAMissingBetaMemberAssignsNothing) {
    // With CVD_BETA missing, the beta assignment is reported and goes to "!Nothing!" with the
    // computed value. The assignments of alpha and delta still reach their variables.
    host.kernel->missingMember(L"sensor_1_variables", L"CVD_BETA");
    MethodContextObj& context = script("");
    setCoefficients(context, 100, 3.9083e-3f, -5.775e-7f, -4.183e-12f);
    EXPECT_EQ(execute(L"METHOD_sensor_1_calvandu_disp"), S_OK);
    EXPECT_EQ(reports(), std::vector<std::wstring>{kFile + L":4629,488: reference evaluates to Nothing"});
    const Lines run = calls();
    EXPECT_EQ(count(run, "fassign(\"!Nothing!\", " + number(fromBits(0x3DDE7B6A)) + ")"), 1);
    EXPECT_EQ(count(run, "fassign(\"sensor_1_special_delta\""), 1);
}

// ---- re-read mapping -----------------------------------------------------------------------------

TEST_F(SecondGroupTest, ReReadMappingSendsAllThreeCommandsEvenWhenAborted) {
    // The abort method's policies. It has no prompt, so no locals table is handed over.
    const Lines policies = {"IMethodContext._set_all_resp_code(0)", "IMethodContext._set_comm_status(255, 0)",
                            "IMethodContext._set_device_status(255, 0)", "IMethodContext._set_no_device(0)"};
    // Command 50 answers 6 and every abort check reports 1. Run as an abort method, it still sends
    // 50, 15 and 14 in that order.
    script("aborted\ncommand 6\n");
    EXPECT_EQ(execute(L"AM_re_read_mapping", VARIANT_TRUE), S_OK);
    EXPECT_EQ(calls(), concat({policies,
                               {"IMethodContext.send_command(50) -> 6", "IMethodContext.IsAborted() -> 1",
                                "IMethodContext.send_command(15) -> 0", "IMethodContext.IsAborted() -> 1",
                                "IMethodContext.send_command(14) -> 0", "IMethodContext.IsAborted() -> 1"}}));
    EXPECT_TRUE(host.model->context->tables.empty());

    // Run normally, the abort raised after the fifth builtin (four policies, then command 50) ends
    // the run there, so 15 and 14 are never sent.
    script("abort-after 5\n");
    EXPECT_EQ(execute(L"AM_re_read_mapping"), S_OK);
    EXPECT_EQ(calls(), concat({policies,
                               {"IMethodContext.send_command(50) -> 0", "IMethodContext.IsAborted() -> 1",
                                "IMethodContext.GetAbortMethods() -> #", "IMethodContext.GetAbortMethods() -> #"}}));
}

// ---- sensor connections --------------------------------------------------------------------------

constexpr const wchar_t* kWriteProtection =
    L" >>> ABORTING <<<\r\nWrite Protection is enabled, it must be disabled to change sensor connections.";
constexpr const wchar_t* kStillMapped =
    L" >>> ABORTING <<<\r\nSensor is mapped to a dynamic variable.Must un-map variable before it. can be disabled.";
constexpr const wchar_t* kConnectionSet = L"Sensor connection\r\nset to: %{0}";
constexpr const wchar_t* kConnectionNotUsed =
    L"Not Used is invalid for Number of Wires.\r\n\r\n OK - Snsr to 2 wire\r\n ABORT- To exit & fix";
const std::wstring kCoefficientPrompt = L"CalVanDu:   " + kShownCoefficients;

// The number of the builtin call (as "abort-after" counts them) of the n-th line containing `what`.
int builtinNumber(const Lines& run, const std::string& what, int occurrence = 1) {
    // Numbers only calls to the method context other than abort checks, abort-method lists and
    // locals hand-overs; status byte reads, member lookups and reports are skipped too. Example:
    // in kRemapStart the five policies are numbers 1 to 5, so the opening warning's acknowledge is
    // number 6.
    int number = 0;
    for (const std::string& line : run) {
        if (line.rfind("IMethodContext.", 0) != 0) continue;
        if (line.find("IsAborted") != std::string::npos || line.find("GetAbortMethods") != std::string::npos ||
            line.find("SetLocalVariables") != std::string::npos)
            continue;
        ++number;
        if (line.find(what) != std::string::npos && --occurrence == 0) return number;
    }
    // Records a failure and returns 0 when the text occurs fewer times than asked.
    ADD_FAILURE() << "no " << what;
    return 0;
}

std::string ivar(const std::string& var, int value) {
    return "IMethodContext.ivar_value(\"" + var + "\") -> " + std::to_string(value);
}

// Connection tests start from a device scripted by device(), on top of the sensor 1 description of
// the base fixture.
struct ConnectionsTest : SecondGroupTest {
    // A device that is not write-protected, sensor 1 mapped nowhere, of type `type` with the given
    // connection and the example coefficients, answering command 141 as `sends` says.
    MethodContextObj& device(short type, short connection, const std::string& more = "") {
        // script comes first because it clears the context requests; it also returns the context
        // whose scripted values are then set.
        MethodContextObj& context = script(more);
        auto& v = context.script.values;
        v[L"write_protect"] = 0;
        v[L"sensor_1_type"] = type;
        v[L"sensor_1_connection"] = connection;
        // Each dynamic variable code is set to 1. The not-used tests change one of them to see
        // whether sensor 1 counts as mapped.
        for (const wchar_t* code : {L"primary_variable_code", L"secondary_variable_code", L"tertiary_variable_code",
                                    L"fourth_variable_code"})
            v[code] = 1;
        setCoefficients(context, 100, 3.9083e-3f, -5.775e-7f, -4.183e-12f);
        return context;
    }
};

// Entry of the connections method: policies with response codes 5 and 9, command 15 and the
// write-protect read. Only then come response code 7 and commands 139, 50 and 140 around the
// sensor number, before the warning and the registration of auto_loop_msg.
const Lines kEntry = concat({
    {"IMethodContext._set_all_resp_code(0)", "IMethodContext._set_comm_status(255, 0)",
     "IMethodContext._set_device_status(255, 0)", "IMethodContext._set_resp_code(5, 1)",
     "IMethodContext._set_resp_code(9, 1)"},
    command(15),
    {ivar("write_protect", 0), "IMethodContext._set_resp_code(7, 1)"},
    command(139),
    command(50),
    {iassign("sensor_number_variable_code", 0)},
    command(140),
    ack(kManualLoop),
    {"IMethodContext.add_abort_method(\"auto_loop_msg\") -> true", iassign("sensor_number_variable_code", 0)},
});
Lines typeEntry(int type) {
    // The type is asked for, then read twice through one lookup.
    return concat({devValue(L"Enter Sensor type", "SENSOR_TYPE", "sensor_1_type"),
                   {member("SENSOR_TYPE"), ivar("sensor_1_type", type), ivar("sensor_1_type", type)}});
}
Lines typeTest(int type) {
    // The type test after entry: two lookups and four reads, which decide between asking for the
    // connection and setting it.
    return {member("SENSOR_TYPE"), ivar("sensor_1_type", type), member("SENSOR_TYPE"),
            ivar("sensor_1_type", type),  ivar("sensor_1_type", type), ivar("sensor_1_type", type)};
}
Lines connectionAsked(int connection) {
    return concat({devValue(L"Enter Sensor connection", "SENSOR_CONN", "sensor_1_connection"),
                   {member("SENSOR_CONN"), ivar("sensor_1_connection", connection),
                    ivar("sensor_1_connection", connection)}});
}
Lines typeAgain(int type) {
    return {member("SENSOR_TYPE"), ivar("sensor_1_type", type), ivar("sensor_1_type", type)};
}
// Before the configuration send, auto_loop_msg is unregistered and then registered again after
// AM_snsr_1_config. On an abort AM_snsr_1_config runs first and auto_loop_msg last, as the context
// requests in the refusal tests show.
const Lines kSendStart = {"IMethodContext.remove_abort_method(\"auto_loop_msg\") -> true",
                          "IMethodContext.add_abort_method(\"AM_snsr_1_config\") -> true",
                          "IMethodContext.add_abort_method(\"auto_loop_msg\") -> true"};
Lines configurationPass(int answer) {
    // One pass of the configuration loop: command 141 sent, a 2-second pause with an empty prompt,
    // byte 0 read once.
    return concat({sendWith(141), delay(2, L""), {byte0(answer)}});
}
// Clean-up after a successful configuration: AM_snsr_1_config unregistered, commands 146, 54 and
// 15, calibration mode set to 0, command 145, a 1-second pause and command 142. Then auto_loop_msg
// is unregistered and the closing warning is shown directly.
const Lines kCleanUp = concat({
    {"IMethodContext.remove_abort_method(\"AM_snsr_1_config\") -> true"},
    command(146),
    command(54),
    command(15),
    {member("SENSOR_CALIB"), iassign("sensor_1_calibration_mode", 0)},
    command(145),
    delay(1, L""),
    command(142),
    {"IMethodContext.remove_abort_method(\"auto_loop_msg\") -> true"},
    ack(kReturnLoop),
});

TEST_F(ConnectionsTest, CalVanDusenSensorFromTypeEntryToTheClosingWarning) {
    const float a = 3.9083e-3f, b = -5.775e-7f, c = -4.183e-12f;
    const float alpha = fromBits(0x3B7C5982), delta = fromBits(0x3FBFF8FA), beta = fromBits(0x3DDE7B6A);
    // Type 8 with connection 3; the single scripted answer 0 lets the first configuration pass
    // succeed.
    device(8, 3, "send 0 0\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    auto read = [](const char* m, const char* var, double v) {
        return Lines{member(m), std::string("IMethodContext.fvar_value(\"") + var + "\") -> " + number(v)};
    };
    auto assign = [](const char* m, const char* var, float v) {
        return Lines{member(m), std::string("IMethodContext.fassign(\"") + var + "\", " + number(v) + ") -> true"};
    };
    // For type 8 the stored coefficients are read and converted, and the user enters R0, alpha,
    // delta and beta. The entered values are read back and shown, the back-converted coefficients
    // are assigned, and commands 175 and 174 are sent around a 2-second pause.
    const Lines coefficients = concat({
        typeAgain(8),
        read("SPECIAL_SENSOR_COEFF_0", "sensor_1_special_snsr_coeff_0", 100),
        read("SPECIAL_SENSOR_COEFF_1", "sensor_1_special_snsr_coeff_1", a),
        read("SPECIAL_SENSOR_COEFF_2", "sensor_1_special_snsr_coeff_2", b),
        read("SPECIAL_SENSOR_COEFF_3", "sensor_1_special_snsr_coeff_3", c),
        assign("CVD_ALPHA", "sensor_1_special_alpha", alpha),
        assign("CVD_DELTA", "sensor_1_special_delta", delta),
        assign("CVD_BETA", "sensor_1_special_beta", beta),
        devValue(L"Enter Sensor R0", "SPECIAL_SENSOR_COEFF_0", "sensor_1_special_snsr_coeff_0"),
        devValue(L"Enter Sensor Alpha", "CVD_ALPHA", "sensor_1_special_alpha"),
        devValue(L"Enter Sensor Delta", "CVD_DELTA", "sensor_1_special_delta"),
        devValue(L"Enter Sensor Beta", "CVD_BETA", "sensor_1_special_beta"),
        read("CVD_ALPHA", "sensor_1_special_alpha", alpha),
        read("CVD_DELTA", "sensor_1_special_delta", delta),
        read("CVD_BETA", "sensor_1_special_beta", beta),
        ack(kCoefficientPrompt, "VT_BYREF|VT_ARRAY|VT_I4 [0, 0, 0, 0]"),
        // The round trip of these values gives back A, B and C exactly.
        assign("SPECIAL_SENSOR_COEFF_1", "sensor_1_special_snsr_coeff_1", fromBits(0x3B801132)),
        assign("SPECIAL_SENSOR_COEFF_2", "sensor_1_special_snsr_coeff_2", fromBits(0xB51B057F)),
        assign("SPECIAL_SENSOR_COEFF_3", "sensor_1_special_snsr_coeff_3", fromBits(0xAC932D1D)),
        command(175),
        delay(2, L""),
        command(174),
    });
    // After the successful pass byte 0 is read once more before the clean-up.
    EXPECT_EQ(calls(), concat({kEntry, typeEntry(8), typeTest(8), connectionAsked(3), coefficients, kSendStart,
                               configurationPass(0), {byte0(0)}, kCleanUp}));
    EXPECT_TRUE(reports().empty());
    // Every abort method registered during the run has been removed by its end.
    EXPECT_TRUE(host.model->context->abortMethods.empty());

    // Every table holds the eleven locals in their order.
    auto& tables = host.model->context->tables;
    // Each hand-over gave the context a table, so there must be at least one.
    ASSERT_FALSE(tables.empty());
    const wchar_t* keys[] = {L"status", L"R0", L"alpha", L"delta", L"beta", L"A",
                             L"B",      L"C",  L"v_id",  L"v_ids", L"done"};
    for (auto& table : tables) {
        EXPECT_EQ(tableCount(table.get()), 11);
        for (const wchar_t* key : keys) {
            HRESULT hr = E_FAIL;
            tableItem(table.get(), key, &hr);
            EXPECT_EQ(hr, S_OK) << utf8(key);
        }
    }
    // In the last table, status (index 0) holds an object, v_id (index 8) a two-element array of
    // zeros, and done (index 10) 0.
    const std::vector<Var> last = tableItems(tables.back().get());
    ASSERT_EQ(last.size(), 11u);
    EXPECT_EQ(last[0].str().rfind("VT_BYREF|VT_DISPATCH #", 0), 0u);
    EXPECT_EQ(last[8].str(), "VT_BYREF|VT_ARRAY|VT_I4 [0, 0]");
    EXPECT_EQ(last[10].str(), "VT_BYREF|VT_I4 0");
}

// The round trip need not give back the same Single values: here C comes back one unit larger.
TEST_F(ConnectionsTest, RoundTripOfUnchangedValuesIsAssignedAsComputed) {
    // device sets the standard coefficients, which are replaced here with other values before the
    // run.
    MethodContextObj& context = device(8, 3, "send 0 0\n");
    setCoefficients(context, 100, 3.8824e-3f, -5.105e-7f, -3.181e-12f);
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    const Lines run = calls();
    EXPECT_EQ(count(run, "fassign(\"sensor_1_special_alpha\", " + number(fromBits(0x3B7B1763)) + ")"), 1);
    EXPECT_EQ(count(run, "fassign(\"sensor_1_special_delta\", " + number(fromBits(0x3FAA8D05)) + ")"), 1);
    EXPECT_EQ(count(run, "fassign(\"sensor_1_special_beta\", " + number(fromBits(0x3DAA094F)) + ")"), 1);
    EXPECT_EQ(count(run, "fassign(\"sensor_1_special_snsr_coeff_1\", " + number(3.8824e-3f) + ")"), 1);
    EXPECT_EQ(count(run, "fassign(\"sensor_1_special_snsr_coeff_2\", " + number(-5.105e-7f) + ")"), 1);
    EXPECT_EQ(count(run, "fassign(\"sensor_1_special_snsr_coeff_3\", " + number(fromBits(0xAC5FD7CE)) + ")"), 1);
}

// alpha = 0 entered by the user converts to zero coefficients without a fault; zero stored
// coefficients fail the run before anything is assigned or sent.
TEST_F(ConnectionsTest, CoefficientFaults) {
    // All three stored coefficients are 0. The run ends with DISP_E_OVERFLOW right after reading
    // the fourth coefficient, before any prompt for R0 and before any send of 141.
    MethodContextObj& context = device(8, 3, "send 0 0\n");
    setCoefficients(context, 100, 0, 0, 0);
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), DISP_E_OVERFLOW);
    Lines run = calls();
    EXPECT_EQ(count(run, "fassign"), 0);
    EXPECT_EQ(count(run, "get_dev_var_value(\"Enter Sensor R0\""), 0);
    EXPECT_EQ(count(run, "send(141"), 0);
    EXPECT_EQ(run.back(), "IMethodContext.fvar_value(\"sensor_1_special_snsr_coeff_3\") -> 0");
}

TEST_F(ConnectionsTest, SensorTypeDecidesTheConnectionPath) {
    struct Case {
        short type;
        bool twoWire;
    };
    // Types 128, 138 and 143 take the two-wire path. Types 127 and 144, just outside them, ask for
    // the connection, as do 0 and 8.
    const Case cases[] = {{128, true}, {143, true}, {138, true}, {127, false}, {144, false}, {0, false}, {8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        device(c.type, 4, "send 0 0\n");
        EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
        const Lines run = calls();
        // The two-wire path assigns connection 2 without asking and shows it with the id from
        // VARID. The asked path prompts and reads back the scripted connection 4.
        const Lines twoWire = concat({typeTest(c.type),
                                      {member("SENSOR_CONN"), iassign("sensor_1_connection", 2), member("SENSOR_CONN"),
                                       "IMethodContext.VARID(\"sensor_1_connection\") -> 1",
                                       "IMethodContext.IsAborted() -> 0"},
                                      ack(kConnectionSet, "VT_BYREF|VT_ARRAY|VT_I4 [1, 0]"), typeAgain(c.type)});
        const Lines asked = concat({typeTest(c.type), connectionAsked(4), typeAgain(c.type)});
        const Lines& expected = c.twoWire ? twoWire : asked;
        // search finds the expected block as one contiguous stretch anywhere in the trace.
        auto at = std::search(run.begin(), run.end(), expected.begin(), expected.end());
        EXPECT_NE(at, run.end());
        EXPECT_EQ(count(run, "Enter Sensor connection"), c.twoWire ? 0 : 1);
        // Either path goes on to exactly one configuration send.
        EXPECT_EQ(count(run, "send(141"), 1);
    }
}

// A connection entered as "Not used" is refused and replaced by 2 wires; an abort at that notice
// leaves it and ends the run through auto_loop_msg.
TEST_F(ConnectionsTest, NotUsedConnectionIsReplacedOrTheRunAborted) {
    // Connection 250 entered for type 1: the notice is shown and 2 is assigned instead.
    device(1, 250, "send 0 0\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    Lines run = calls();
    const Lines refused = concat({connectionAsked(250), ack(kConnectionNotUsed),
                                  {member("SENSOR_CONN"), iassign("sensor_1_connection", 2)}, typeAgain(1)});
    EXPECT_NE(std::search(run.begin(), run.end(), refused.begin(), refused.end()), run.end());
    EXPECT_EQ(std::wcslen(kConnectionNotUsed), 87u);

    // The builtin number of the notice tells abort-after where to abort in the second run.
    const int notice = builtinNumber(run, "acknowledge(" + q(kConnectionNotUsed));
    device(1, 250, "send 0 0\nabort-after " + std::to_string(notice) + "\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    run = calls();
    // Aborted at the notice, the run assigns no connection and sends nothing. auto_loop_msg is the
    // only abort method run and shows the closing warning once.
    EXPECT_EQ(count(run, "iassign(\"sensor_1_connection\""), 0);
    EXPECT_EQ(count(run, "acknowledge(" + q(kReturnLoop)), 1);
    EXPECT_EQ(count(run, "send(141"), 0);
    EXPECT_EQ(host.model->contextRequests,
              (std::vector<std::wstring>{L"METHOD_sensor_1_type_conn", L"auto_loop_msg"}));
}

// Type "Not used": refused while sensor 1 is mapped into any dynamic variable (all four codes read
// first); otherwise the connection becomes "Not used" too and is shown.
TEST_F(ConnectionsTest, NotUsedSensorType) {
    const char* codes[] = {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                           "fourth_variable_code"};
    {
        // fourth_variable_code 2 marks sensor 1 as mapped. All four codes are still read before
        // the refusal, then process_abort runs auto_loop_msg.
        MethodContextObj& context = device(250, 3, "send 0 0\n");
        context.script.values[L"fourth_variable_code"] = 2;
        EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
        const Lines run = calls();
        const Lines refused = concat({typeEntry(250),
                                      {ivar(codes[0], 1), ivar(codes[1], 1), ivar(codes[2], 1), ivar(codes[3], 2)},
                                      {"IMethodContext.SetLocalVariables(#)",
                                       "IMethodContext.acknowledge(" + q(kStillMapped) + ", VT_I2 0) -> 0",
                                       "IMethodContext.IsAborted() -> 0", "IMethodContext.process_abort()",
                                       "IMethodContext.IsAborted() -> 1", "IMethodContext.GetAbortMethods() -> #",
                                       "IMethodContext.SetLocalVariables(#)",
                                       "IMethodContext.acknowledge(" + q(kReturnLoop) + ", VT_I2 0) -> 0",
                                       "IMethodContext.IsAborted() -> 1", "IMethodContext.GetAbortMethods() -> #"}});
        EXPECT_EQ(run, concat({kEntry, refused}));
        EXPECT_EQ(std::wcslen(kStillMapped), 106u);
    }
    {
        MethodContextObj& context = device(250, 3, "send 0 0\n");
        // With 250 in secondary_variable_code the type is accepted. The connection is set to 250
        // and shown, and the run goes through the full configuration and clean-up.
        context.script.values[L"secondary_variable_code"] = 250;
        EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
        EXPECT_EQ(calls(), concat({kEntry, typeEntry(250),
                                   {ivar(codes[0], 1), ivar(codes[1], 250), ivar(codes[2], 1), ivar(codes[3], 1),
                                    member("SENSOR_CONN"), iassign("sensor_1_connection", 250), member("SENSOR_CONN"),
                                    "IMethodContext.VARID(\"sensor_1_connection\") -> 1",
                                    "IMethodContext.IsAborted() -> 0"},
                                   ack(kConnectionSet, "VT_BYREF|VT_ARRAY|VT_I4 [1, 0]"), typeAgain(250), kSendStart,
                                   configurationPass(0), {byte0(0)}, kCleanUp}));
    }
}

TEST_F(ConnectionsTest, WriteProtectedDevice) {
    // No answer is scripted here; the refusal comes before any configuration send.
    MethodContextObj& context = device(1, 3);
    context.script.values[L"write_protect"] = 1;
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    // The refusal follows the write_protect read directly, before response code 7 is set.
    // auto_loop_msg is not registered yet, so neither abort-method list leads to an abort method
    // run.
    EXPECT_EQ(calls(), concat({{"IMethodContext._set_all_resp_code(0)", "IMethodContext._set_comm_status(255, 0)",
                                "IMethodContext._set_device_status(255, 0)", "IMethodContext._set_resp_code(5, 1)",
                                "IMethodContext._set_resp_code(9, 1)"},
                               command(15),
                               {ivar("write_protect", 1)},
                               ack(kWriteProtection),
                               {"IMethodContext.process_abort()", "IMethodContext.IsAborted() -> 1",
                                "IMethodContext.GetAbortMethods() -> #", "IMethodContext.GetAbortMethods() -> #"}}));
    EXPECT_EQ(std::wcslen(kWriteProtection), 97u);

    // Run as an abort method the refusal does not end it, and code 7 never aborts the run.
    MethodContextObj& again = device(1, 3, "send 0 0\n");
    // Run as an abort method with write protection on, the method continues past the refusal.
    // Command 139 is sent, response code 7 is never set, and the closing warning appears once.
    again.script.values[L"write_protect"] = 1;
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn", VARIANT_TRUE), S_OK);
    const Lines run = calls();
    EXPECT_EQ(count(run, "_set_resp_code(7"), 0);
    EXPECT_EQ(count(run, "send_command(139)"), 1);
    EXPECT_EQ(count(run, "acknowledge(" + q(kReturnLoop)), 1);
}

// Answers of command 141: 0 and 8 end the loop; 11 and 12 let the user correct and send again;
// anything else is sent again silently; 7 aborts the run through both abort methods.
TEST_F(ConnectionsTest, ConfigurationAnswers) {
    // Code 11 leads to a new type prompt and code 12 to a new connection prompt. Each comes after
    // the code is displayed, and one byte read follows before the next pass.
    const Lines typeCorrection = concat({display(141, 11), devValue(L"Enter Sensor type", "SENSOR_TYPE", "sensor_1_type")});
    const Lines connCorrection =
        concat({display(141, 12), devValue(L"Enter Sensor connection", "SENSOR_CONN", "sensor_1_connection")});
    struct Case {
        const char* script;
        Lines loop;
        bool cleanUp;
    };
    // Code 8 is displayed and ends the loop, followed by clean-up; 32 is sent again without a
    // display; 7 aborts.
    const Case cases[] = {
        {"send 0 8\n", concat({configurationPass(8), display(141, 8), {byte0(8)}}), true},
        {"send 0 11\nsend 0 0\n",
         concat({configurationPass(11), typeCorrection, {byte0(11)}, configurationPass(0), {byte0(0)}}), true},
        {"send 0 12\nsend 0 12\nsend 0 0\n",
         concat({configurationPass(12), connCorrection, {byte0(12)}, configurationPass(12), connCorrection,
                 {byte0(12)}, configurationPass(0), {byte0(0)}}),
         true},
        {"send 0 32\nsend 0 0\n", concat({configurationPass(32), {byte0(32)}, configurationPass(0), {byte0(0)}}), true},
        {"send 0 7\n",
         concat({configurationPass(7), display(141, 7),
                 {"IMethodContext.process_abort()", "IMethodContext.IsAborted() -> 1",
                  "IMethodContext.GetAbortMethods() -> #"}}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        device(1, 3, c.script);
        EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
        // Everything up to the configuration loop is the same in every case and is compared
        // exactly.
        const Lines before = concat({kEntry, typeEntry(1), typeTest(1), connectionAsked(3), typeAgain(1), kSendStart});
        Lines run = calls();
        ASSERT_GE(run.size(), before.size() + c.loop.size());
        EXPECT_EQ(Lines(run.begin(), run.begin() + before.size()), before);
        EXPECT_EQ(Lines(run.begin() + before.size(), run.begin() + before.size() + c.loop.size()), c.loop);
        const Lines rest(run.begin() + before.size() + c.loop.size(), run.end());
        if (c.cleanUp) {
            EXPECT_EQ(rest, kCleanUp);
        } else {
            // AM_snsr_1_config, then auto_loop_msg, then the second pass.
            EXPECT_EQ(host.model->contextRequests,
                      (std::vector<std::wstring>{L"METHOD_sensor_1_type_conn", L"AM_snsr_1_config", L"auto_loop_msg"}));
            // In the abort path, AM_snsr_1_config sends command 142 once.
            EXPECT_EQ(count(rest, "send_command(142)"), 1);
            EXPECT_EQ(rest.back(), "IMethodContext.GetAbortMethods() -> #");
        }
    }
}

// Aborts in the last stretch: during the configuration loop both abort methods run; after it only
// auto_loop_msg; at the closing warning none.
TEST_F(ConnectionsTest, AbortsDuringTheConfigurationAndTheCleanUp) {
    device(1, 3, "send 0 11\nsend 0 0\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    // A clean run with one type correction gives the builtin numbers at which the aborts are
    // raised.
    const Lines clean = calls();
    struct Case {
        const char* name;
        int abortAfter;
        std::vector<std::wstring> abortMethods;
    };
    // The second type prompt is the correction after code 11, while AM_snsr_1_config is still
    // registered. By the 1-second delay it has been removed, and by the closing warning
    // auto_loop_msg has been removed too.
    const Case cases[] = {
        {"second type prompt", builtinNumber(clean, "Enter Sensor type", 2), {L"AM_snsr_1_config", L"auto_loop_msg"}},
        {"one-second delay", builtinNumber(clean, "delay(1,"), {L"auto_loop_msg"}},
        {"closing warning", builtinNumber(clean, "acknowledge(" + q(kReturnLoop)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device(1, 3, "send 0 11\nsend 0 0\nabort-after " + std::to_string(c.abortAfter) + "\n");
        EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
        // The first context request is the method itself; the rest are the abort methods that ran.
        std::vector<std::wstring> ran(host.model->contextRequests.begin() + 1, host.model->contextRequests.end());
        EXPECT_EQ(ran, c.abortMethods);
    }
    // An abort at the type prompt of the configuration loop: nothing of the clean-up of this run.
    device(1, 3, "send 0 11\nsend 0 0\nabort-after " + std::to_string(cases[0].abortAfter) + "\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    EXPECT_EQ(count(calls(), "send(141"), 1);
    EXPECT_EQ(count(calls(), "delay(1,"), 0);
}

// A device that keeps answering without a code the run handles: at most 100 sends in a row without
// a correction by the user, then the run is aborted as on a refusal (its abort methods restore the
// factory trim); run as an abort method, it fails.
TEST_F(ConnectionsTest, DeviceThatStaysBusyIsAbortedAfterAHundredSends) {
    // A constant busy answer gives 100 sends, after which both abort methods run as they do after
    // a refusal.
    device(1, 3, "send 0 32\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    Lines run = calls();
    EXPECT_EQ(count(run, "send(141"), 100);
    EXPECT_EQ(host.model->contextRequests,
              (std::vector<std::wstring>{L"METHOD_sensor_1_type_conn", L"AM_snsr_1_config", L"auto_loop_msg"}));

    device(1, 3, "send 0 32\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn", VARIANT_TRUE), E_ABORT);
    EXPECT_EQ(count(calls(), "send(141"), 100);

    // A correction by the user starts the count again.
    std::string answers;
    // Example: after 99 busy sends, the 100th answers 12 and the user corrects the connection,
    // which resets the count. After 99 more busy sends, the next answers 0, so the run succeeds
    // after 200 sends in all.
    for (int i = 0; i < 99; ++i) answers += "send 0 32\n";
    answers += "send 0 12\n";
    for (int i = 0; i < 99; ++i) answers += "send 0 32\n";
    answers += "send 0 0\n";
    device(1, 3, answers);
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    run = calls();
    EXPECT_EQ(count(run, "send(141"), 200);
    EXPECT_EQ(count(run, "acknowledge(" + q(kReturnLoop)), 1);
}

TEST_F(ConnectionsTest, UnresolvedReferencesAreReportedAtTheirSites) {
    // With SENSOR_CALIB and SENSOR_TYPE missing, each reference site reports once, in the order
    // run. Only the calibration mode assignment goes to "!Nothing!".
    host.kernel->missingMember(L"sensor_1_variables", L"SENSOR_CALIB");
    host.kernel->missingMember(L"sensor_1_variables", L"SENSOR_TYPE");
    device(1, 3, "send 0 0\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_type_conn"), S_OK);
    EXPECT_EQ(reports(), (std::vector<std::wstring>{
                             kFile + L":4382, 73: reference evaluates to Nothing",
                             kFile + L":4385, 44: reference evaluates to Nothing",
                             kFile + L":4405, 51: reference evaluates to Nothing",
                             kFile + L":4406, 51: reference evaluates to Nothing",
                             kFile + L":4427, 44: reference evaluates to Nothing",
                             kFile + L":4546, 37: reference evaluates to Nothing",
                         }));
    EXPECT_EQ(count(calls(), iassign("!Nothing!", 0)), 1);

    // Fixtures are cleared and element 0 of sensor_variables is made something other than a
    // collection. The abort method's reference then fails with a different message, and the run
    // still returns S_OK.
    host.kernel->clearFixtures();
    host.kernel->elementNotCollection(L"sensor_variables", 0);
    script("");
    EXPECT_EQ(execute(L"AM_snsr_1_config"), S_OK);
    EXPECT_EQ(reports(), std::vector<std::wstring>{kFile + L":4282, 33: reference must evaluate to collections"});
}

// The abort method returns sensor 1 to factory trim whatever the abort flag says.
TEST_F(ConnectionsTest, ConfigurationAbortMethod) {
    // Every abort check reports 1, yet the method runs every step.
    script("aborted\n");
    EXPECT_EQ(execute(L"AM_snsr_1_config", VARIANT_TRUE), S_OK);
    // Appends the abort check that follows each step.
    auto checked = [](Lines l) {
        l.push_back("IMethodContext.IsAborted() -> 1");
        return l;
    };
    // The policies include _set_no_device(0) and the sensor number is set first. The calibration
    // mode is written between commands 15 and 145.
    EXPECT_EQ(calls(), concat({{"IMethodContext._set_all_resp_code(0)", "IMethodContext._set_comm_status(255, 0)",
                                "IMethodContext._set_device_status(255, 0)", "IMethodContext._set_no_device(0)",
                                iassign("sensor_number_variable_code", 0)},
                               checked({"IMethodContext.send_command(146) -> 0"}),
                               checked({"IMethodContext.send_command(54) -> 0"}),
                               checked({"IMethodContext.send_command(15) -> 0"}),
                               {member("SENSOR_CALIB"), iassign("sensor_1_calibration_mode", 0)},
                               checked({"IMethodContext.send_command(145) -> 0"}),
                               checked({"IMethodContext.SetLocalVariables(#)",
                                        "IMethodContext.delay(3, \"Reverting to Factory Trim Mode...\", VT_I2 0)"}),
                               checked({"IMethodContext.send_command(142) -> 0"})}));
    // One locals table with no entries, handed over for the delay.
    ASSERT_EQ(host.model->context->tables.size(), 1u);
    EXPECT_EQ(tableCount(host.model->context->tables[0].get()), 0);
}

// ---- variable re-mapping ------------------------------------------------------------------------

constexpr const wchar_t* kSummary = L"Variable mapping:\r\n  PV is %{0}\r\n  SV is %{1}\r\n  TV is %{2}\r\n  QV is %{3}";
// The summary fills PV to QV from the ids array; the retry question follows a refused decision.
constexpr const wchar_t* kRetry = L"Do you wish to correct the problem and try again?";

Lines offer(int sensorType, const char* prompt, const char* options, int choice) {
    // The sensor type is read before each offer, and the list returns the scripted choice.
    return {ivar("sensor_1_type", sensorType), "IMethodContext.SetLocalVariables(#)",
            std::string("IMethodContext.select_from_list(\"") + prompt + "\", VT_I2 0, \"" + options + "\") -> " +
                std::to_string(choice),
            "IMethodContext.IsAborted() -> 0"};
}
Lines decision(const char* variable, int code) {
    // A choice becomes an assignment of the variable code, a send of command 51 and a 2-second
    // pause.
    return concat({{iassign(variable, code)}, sendWith(51), delay(2, L"")});
}

// Opening of re-mapping: policies and the warning, then both abort methods registered. Commands
// 139 and 140 are sent around sensor number 0, max_sensors is read, and command 50 follows.
const Lines kRemapStart = concat({
    {"IMethodContext._set_comm_status(255, 0)", "IMethodContext._set_all_resp_code(0)",
     "IMethodContext._set_resp_code(5, 1)", "IMethodContext._set_resp_code(9, 1)",
     "IMethodContext._set_device_status(255, 0)"},
    ack(kManualLoop),
    {"IMethodContext.add_abort_method(\"AM_re_read_mapping\") -> true",
     "IMethodContext.add_abort_method(\"auto_loop_msg\") -> true"},
    command(139),
    {iassign("sensor_number_variable_code", 0)},
    command(140),
    {ivar("max_sensors", 1)},
    command(50),
});
// Closing: AM_re_read_mapping is unregistered before the summary and the mapping is re-read with
// command 50. The four ids are gathered with VARID and shown, then auto_loop_msg is unregistered
// and the closing warning shown.
const Lines kRemapEnd = concat({
    {"IMethodContext.remove_abort_method(\"AM_re_read_mapping\") -> true"},
    command(50),
    {"IMethodContext.VARID(\"primary_variable_code\") -> 1", "IMethodContext.IsAborted() -> 0",
     "IMethodContext.VARID(\"secondary_variable_code\") -> 2", "IMethodContext.IsAborted() -> 0",
     "IMethodContext.VARID(\"tertiary_variable_code\") -> 3", "IMethodContext.IsAborted() -> 0",
     "IMethodContext.VARID(\"fourth_variable_code\") -> 4", "IMethodContext.IsAborted() -> 0"},
    ack(kSummary, "VT_BYREF|VT_ARRAY|VT_I4 [1, 2, 3, 4]"),
    {"IMethodContext.remove_abort_method(\"auto_loop_msg\") -> true"},
    ack(kReturnLoop),
});

TEST_F(SecondGroupTest, RemappingOffersEachDynamicVariableAndShowsTheResult) {
    // PV is offered without "Not Used"; SV, TV and QV add it as the third option.
    const char* sensorOptions = "TermTemp;Snsr 1;Not Used";
    MethodContextObj& context = script("select 1\nselect 0\nselect 2\nselect 5\n");
    context.script.values[L"max_sensors"] = 1;
    context.script.values[L"sensor_1_type"] = 1;
    EXPECT_EQ(execute(L"METHOD_variable_remapping"), S_OK);
    // Choice 1 for PV gives code 2 and SV 0 gives 1; TV 2 and QV 5 (past the list) both give 250.
    // Commands 15 and 14 are sent only after PV.
    EXPECT_EQ(calls(), concat({kRemapStart,
                               offer(1, "Select PV", "TermTemp;Snsr 1", 1), decision("primary_variable_code", 2),
                               command(15), command(14), {byte0(0)},
                               offer(1, "Select SV", sensorOptions, 0), decision("secondary_variable_code", 1),
                               {byte0(0)},
                               offer(1, "Select TV", sensorOptions, 2), decision("tertiary_variable_code", 250),
                               {byte0(0)},
                               offer(1, "Select QV", sensorOptions, 5), decision("fourth_variable_code", 250),
                               {byte0(0)}, kRemapEnd}));
    // Every table: v_id, usrInput, inputOffset, notUsedIndex, i, status.
    for (auto& table : host.model->context->tables) {
        // Each table holds six locals.
        EXPECT_EQ(tableCount(table.get()), 6);
        for (const wchar_t* key : {L"v_id", L"usrInput", L"inputOffset", L"notUsedIndex", L"i", L"status"}) {
            HRESULT hr = E_FAIL;
            tableItem(table.get(), key, &hr);
            EXPECT_EQ(hr, S_OK) << utf8(key);
        }
    }
}

// The options and codes follow the sensor type read before each offer.
TEST_F(SecondGroupTest, RemappingCodesByChoice) {
    struct Case {
        short sensorType;
        std::vector<long> choices;
        std::vector<int> codes;
        const char* pvOptions;
        const char* otherOptions;
    };
    // With sensor type 250 the lists hold only TermTemp and Not Used, and an SV choice of 1 gives
    // 250. With type 1, an SV choice of 1 gives 2 and 7 gives 250. A PV choice of -3 gives 2, and
    // -1 for QV gives 250.
    const Case cases[] = {
        {250, {1, 1, 0, -1}, {1, 250, 1, 250}, "TermTemp", "TermTemp;Not Used"},
        {1, {0, 1, 7, -1}, {1, 2, 250, 250}, "TermTemp;Snsr 1", "TermTemp;Snsr 1;Not Used"},
        {1, {-3, 2, 1, 0}, {2, 250, 2, 1}, "TermTemp;Snsr 1", "TermTemp;Snsr 1;Not Used"},
    };
    const char* variables[] = {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                               "fourth_variable_code"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.choices));
        std::string text;
        for (long choice : c.choices) text += "select " + std::to_string(choice) + "\n";
        MethodContextObj& context = script(text);
        context.script.values[L"sensor_1_type"] = c.sensorType;
        EXPECT_EQ(execute(L"METHOD_variable_remapping"), S_OK);
        const Lines run = calls();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(count(run, iassign(variables[k], c.codes[k])), 1) << variables[k];
            EXPECT_EQ(count(run, std::string(", VT_I2 0, \"") + (k == 0 ? c.pvOptions : c.otherOptions) + "\") -> " +
                                     std::to_string(c.choices[k])),
                      1);
        }
    }
}

TEST_F(SecondGroupTest, RemappingWithTwoSensorsReadsBothConfigurations) {
    MethodContextObj& context = script("");
    // max_sensors 2 makes the method set sensor number 1 and send command 140 again before command
    // 50.
    context.script.values[L"max_sensors"] = 2;
    EXPECT_EQ(execute(L"METHOD_variable_remapping"), S_OK);
    const Lines run = calls();
    const Lines expected = concat({{iassign("sensor_number_variable_code", 0)}, command(140),
                                   {ivar("max_sensors", 2), iassign("sensor_number_variable_code", 1)}, command(140),
                                   command(50)});
    EXPECT_NE(std::search(run.begin(), run.end(), expected.begin(), expected.end()), run.end());
    // The scripted variable keeps the last value assigned to it, 1.
    EXPECT_EQ(context.script.values[L"sensor_number_variable_code"], 1);
}

// A refused decision is shown; "Yes" offers the same variable again (PV with commands 15 and 14 sent
// again), anything else aborts the run through both abort methods.
TEST_F(SecondGroupTest, RemappingRefusedDecision) {
    // The sends answer 16, then 0. The choices are PV 1, then "Yes" (0), then PV 1 again.
    MethodContextObj& context = script("send 0 16\nsend 0 0\nselect 1\nselect 0\nselect 1\n");
    context.script.values[L"sensor_1_type"] = 1;
    EXPECT_EQ(execute(L"METHOD_variable_remapping"), S_OK);
    Lines run = calls();
    const Lines retried = concat({offer(1, "Select PV", "TermTemp;Snsr 1", 1), decision("primary_variable_code", 2),
                                  command(15), command(14), {byte0(16)}, display(51, 16),
                                  {"IMethodContext.SetLocalVariables(#)",
                                   "IMethodContext.select_from_list(" + q(kRetry) +
                                       ", VT_I2 0, \"Yes;No- Abort method\") -> 0",
                                   "IMethodContext.IsAborted() -> 0"},
                                  offer(1, "Select PV", "TermTemp;Snsr 1", 1), decision("primary_variable_code", 2),
                                  command(15), command(14), {byte0(0)}});
    // The retried block follows the opening directly, and the run ends with the normal closing.
    ASSERT_GE(run.size(), kRemapStart.size() + retried.size());
    EXPECT_EQ(Lines(run.begin() + kRemapStart.size(), run.begin() + kRemapStart.size() + retried.size()), retried);
    EXPECT_EQ(Lines(run.end() - kRemapEnd.size(), run.end()), kRemapEnd);

    // SV refused, then "No- Abort method".
    MethodContextObj& again = script("send 0 0\nsend 0 7\nselect 0\nselect 0\nselect 1\n");
    // PV succeeds with 0, SV is refused with 7, and choice 1 takes "No- Abort method".
    again.script.values[L"sensor_1_type"] = 1;
    EXPECT_EQ(execute(L"METHOD_variable_remapping"), S_OK);
    run = calls();
    EXPECT_EQ(count(run, "send_command(15)"), 2);  // after PV, and in AM_re_read_mapping
    EXPECT_EQ(count(run, "display_response_status(51, 7)"), 1);
    EXPECT_EQ(count(run, "process_abort"), 1);
    EXPECT_EQ(count(run, "Variable mapping"), 0);
    // The abort runs AM_re_read_mapping and then auto_loop_msg, and no summary is shown.
    EXPECT_EQ(host.model->contextRequests, (std::vector<std::wstring>{L"METHOD_variable_remapping",
                                                                      L"AM_re_read_mapping", L"auto_loop_msg"}));

    // Run as an abort method, "No" goes on with the next variable.
    MethodContextObj& inAbort = script("send 0 0\nsend 0 7\nsend 0 0\nsend 0 0\nselect 0\nselect 0\nselect 1\n");
    // Run as an abort method, the refused SV is passed over and TV and QV follow, so 51 is sent
    // four times and the summary appears.
    inAbort.script.values[L"sensor_1_type"] = 1;
    EXPECT_EQ(execute(L"METHOD_variable_remapping", VARIANT_TRUE), S_OK);
    run = calls();
    EXPECT_EQ(count(run, "send(51"), 4);
    EXPECT_EQ(count(run, "Variable mapping"), 1);
}

TEST_F(SecondGroupTest, RemappingAbortsRunTheMethodsRegisteredAtThatPoint) {
    script("");
    EXPECT_EQ(execute(L"METHOD_variable_remapping"), S_OK);
    const Lines clean = calls();
    struct Case {
        const char* name;
        int abortAfter;
        std::vector<std::wstring> abortMethods;
    };
    // The warning (builtin 6) comes before registration, so nothing runs. At command 139 or the SV
    // list both abort methods run. By the summary AM_re_read_mapping is unregistered, and by the
    // closing warning both are.
    const Case cases[] = {
        {"opening warning", 6, {}},
        {"command 139", builtinNumber(clean, "send_command(139)"), {L"AM_re_read_mapping", L"auto_loop_msg"}},
        {"SV list", builtinNumber(clean, "Select SV"), {L"AM_re_read_mapping", L"auto_loop_msg"}},
        {"summary", builtinNumber(clean, "Variable mapping"), {L"auto_loop_msg"}},
        {"closing warning", builtinNumber(clean, "acknowledge(" + q(kReturnLoop)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script("abort-after " + std::to_string(c.abortAfter) + "\n");
        EXPECT_EQ(execute(L"METHOD_variable_remapping"), S_OK);
        std::vector<std::wstring> ran(host.model->contextRequests.begin() + 1, host.model->contextRequests.end());
        EXPECT_EQ(ran, c.abortMethods);
        // An abort at the SV list leaves secondary_variable_code unassigned.
        if (std::string(c.name) == "SV list") {
            EXPECT_EQ(count(calls(), "iassign(\"secondary_variable_code\""), 0);
        }
    }
}

// ---- failures ------------------------------------------------------------------------------------

// Every failing host call of a run ends it with that status and leaves nothing held, including the
// abort methods run from inside it.
TEST_F(SecondGroupTest, EveryFailingHostCallEndsTheRunWithThatStatus) {
    struct Case {
        const wchar_t* method;
        std::string text;
        short sensorType;
    };
    // Each script leads its method into busy answers, refusals or aborts. The calls failed in turn
    // therefore include those on these paths and in the abort methods they start.
    const Case cases[] = {
        {L"auto_loop_msg", "", 0},
        {L"give_unit_notice", "abort-after 3\nabort-method auto_loop_msg\n", 0},
        {L"METHOD_sensor_1_trim_factory", "send 0 32\nsend 0 7\n", 0},
        {L"AM_snsr_1_trim", "send 0 32\nsend 0 5\n", 0},
        {L"METHOD_sensor_1_calvandu_disp", "", 8},
        {L"AM_re_read_mapping", "", 0},
        {L"METHOD_variable_remapping", "send 0 0\nsend 0 7\nselect 0\nselect 0\nselect 1\n", 1},
        {L"METHOD_sensor_1_type_conn", "send 0 12\nsend 0 7\n", 8},
        {L"AM_snsr_1_config", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.method));
        expectEveryFailingCallEndsTheRun(
            c.method,
            [&] {
                // The setup runs again before each failing run and re-scripts the context. Sensor
                // type and coefficients are set for every method, though only some read them.
                MethodContextObj& context = script(c.text);
                context.script.values[L"sensor_1_type"] = c.sensorType;
                setCoefficients(context, 100, 3.9083e-3f, -5.775e-7f, -4.183e-12f);
            },
            3);
    }
}

}  // namespace
