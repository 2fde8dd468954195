// The self test, the master reset, the two calibrator-mode abort methods and the sensor input trim:
// attributes and bodies, run through the registered component as a host runs them. Expected call
// sequences are written as the context's builtins in order (object numbers dropped); the item-model
// calls of member references are checked where a reference fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/method_runs.h"
#include "tests/support/trace_expect.h"

using namespace hosttest;

namespace {

using Lines = std::vector<std::string>;

std::string q(std::wstring_view s) {
    return quote(s);
}
// Compares two call sequences and shows where they part.
#define EXPECT_LINES(actual, expected) expectLines(actual, expected, __LINE__)
// Reports nothing when the sequences are equal. Otherwise i is the first index where they differ,
// and the report shows six entries from there for both sides, printing "(end)" past either end.
// For example, with three actual lines, four expected lines and the first two equal, i is 2 and
// entries 2 to 7 are printed.
void expectLines(const Lines& actual, const Lines& expected, int line) {
    if (actual == expected) return;
    size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    std::string report = "line " + std::to_string(line) + ": sequences part at " + std::to_string(i) + "\n";
    for (size_t k = i; k < i + 6; ++k) {
        report += "  actual:   " + (k < actual.size() ? actual[k] : "(end)") + "\n";
        report += "  expected: " + (k < expected.size() ? expected[k] : "(end)") + "\n";
    }
    ADD_FAILURE() << report;
}
// Appends every line of more to the end of to, keeping their order.
void add(Lines& to, const Lines& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// builtins() collapses every SetLocalVariables call to this name. Each occurrence therefore marks
// one locals table handed to the host, and the self-test case counts them against the number of
// tables.
const std::string PUBLISH = "SetLocalVariables";
// The abort check that lets the run go on; most expected builtins are followed by one.
const std::string GO_ON = "IsAborted() -> 0";
// The abort check that reports an abort; an expected sequence replaces a GO_ON with it where the
// scripted abort falls.
const std::string STOP = "IsAborted() -> 1";

// A prompt is expected as a publish of the locals, the acknowledge call with its result, then an
// abort check. ids defaults to "VT_I2 0" for texts that pass no variable ids.
Lines ack(std::wstring_view text, const std::string& ids = "VT_I2 0") {
    return {PUBLISH, "acknowledge(" + q(text) + ", " + ids + ") -> 0", GO_ON};
}
// Same pattern as ack, but the delay call shows no result.
Lines delay(long seconds, std::wstring_view text, const std::string& ids = "VT_I2 0") {
    return {PUBLISH, "delay(" + std::to_string(seconds) + ", " + q(text) + ", " + ids + ")", GO_ON};
}
// choice is the scripted answer that select_from_list returns.
Lines select(std::wstring_view text, std::wstring_view options, long choice, const std::string& ids = "VT_I2 0") {
    return {PUBLISH, "select_from_list(" + q(text) + ", " + ids + ", " + q(options) + ") -> " + std::to_string(choice),
            GO_ON};
}
// A command send has no publish before it, only the abort check after it.
Lines cmd(long number) {
    return {"send_command(" + std::to_string(number) + ") -> 0", GO_ON};
}
// Any builtin that is followed by a passing abort check.
Lines checked(const std::string& line) {
    return {line, GO_ON};
}
// The start of an abort method's run, as the test's view shows it.
std::string runs(const char* method) {
    return std::string("context ") + method;
}

// Shown first by the self test, the master reset and the trim's set-up. kAutomatic is shown at the
// end of each of them and of the calibrator re-read.
const std::wstring kManual =
    L"   -WARNING-   \r\nPressing 'OK' will \r\nchange device output. \r\nPut loop in manual.";
const std::wstring kAutomatic = L"\r\n   -WARNING-   \r\n\r\nReturn control loop \r\nto automatic control.";

// SetUp clears the trace after the base set-up, so calls made while preparing the host are not
// part of any expected sequence. It returns early if that set-up failed fatally.
struct FirstGroupTest : MethodRunTest {
    void SetUp() override {
        MethodRunTest::SetUp();
        if (HasFatalFailure()) return;
        trace().clear();
    }

    // The run as the context sees it: each builtin without its object number, and the start of every
    // method run ("context NAME"); with `bytes`, the GetByte calls on text locals too.
    static Lines builtins(bool bytes = false) {
        // Only trace lines that hold "IMethodContext.", "GetMethodContext(" or, with bytes set,
        // "IMethodString.GetByte(" are kept. Every other line is dropped.
        Lines out;
        for (const std::string& line : trace().lines()) {
            auto at = line.find("IMethodContext.");
            if (at != std::string::npos) {
                // 15 is the length of "IMethodContext.", so s starts at the builtin's name.
                std::string s = line.substr(at + 15);
                if (s.rfind("SetLocalVariables", 0) == 0) s = PUBLISH;
                // Keeps only the text after the first ')', so "get_more_status(...) -> 0" becomes
                // "get_more_status -> 0" whatever its arguments.
                if (s.rfind("get_more_status", 0) == 0) s = "get_more_status" + s.substr(s.find(')') + 1);
                // GetAbortMethods calls are left out of every expected sequence.
                if (s.rfind("GetAbortMethods", 0) == 0) continue;
                out.push_back(s);
            } else if (auto c = line.find("GetMethodContext("); c != std::string::npos) {
                auto open = line.find('"', c);
                // The method name is the first quoted string after GetMethodContext(.
                out.push_back("context " + line.substr(open + 1, line.find('"', open + 1) - open - 1));
            } else if (bytes && line.find("IMethodString.GetByte(") != std::string::npos) {
                out.push_back(line.substr(line.find("GetByte(")));
            }
        }
        return out;
    }

    // The item of a local in the last table handed to the host.
    std::string lastLocal(const wchar_t* key) {
        // Reads from the newest table, which holds the values last handed over. An empty list
        // gives "no table", and a failing Item gives "failed" with the status in hex, so each
        // outcome compares as a string.
        auto& tables = host.model->context->tables;
        if (tables.empty()) return "no table";
        Var result;
        Var index = Var::bstr(key);
        HRESULT hr = tables.back()->Item(index.get(), result.get());
        return FAILED(hr) ? "failed " + hex32(static_cast<unsigned long>(hr)) : result.str();
    }
};

// ---- attributes --------------------------------------------------------------------------------

struct AttrsCase {
    const wchar_t* method;
    const wchar_t* help;
    const wchar_t* label;
};
// Help and label texts are compared verbatim, including the multi-language label of the self test.
const AttrsCase kAttrs[] = {
    {L"self_test", L"Self Test- Directs the electronics to perform a selftest. Reports any errors that occured.",
     L"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto"},
    {L"master_reset",
     L"A Master Reset Commands the electronics to reset and perform a selftest. Reports any errors that occured.",
     L"Master Reset"},
    {L"AM_read_active_calibrator_mode", L"Re-reads the active calibrator mode.", L"Re-read ACM"},
    {L"AM_turn_off_calibrator_mode", L"Turns off the active calibrator mode.", L"disable ACM"},
    {L"METHOD_sensor_1_input_trim",
     L"Sensor Input Trim - Performs the calibration of the sensor to the input electronics.", L"Snsr 1 input trim"},
};

TEST_F(FirstGroupTest, EachBuilderSetsTheHelpThenTheLabel) {
    for (const AttrsCase& c : kAttrs) {
        SCOPED_TRACE(utf8(c.method));
        // The trace is cleared after the attributes object is made, so only calls made by
        // ComputeMethodAttrs are seen; that object appears as #1.
        Held<MethodAttrsObj> attrs = makeMethodAttrs(c.method);
        Held<IMethodAttrs> obj(static_cast<IMethodAttrs*>(attrs.get()));
        Held<IMethodAttrs> result;
        Bstr name(c.method);
        trace().clear();
        EXPECT_EQ(host.dataModel->ComputeMethodAttrs(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                     result.out()),
                  S_OK);
        EXPECT_EQ(trace().lines(), (Lines{"#1 IMethodAttrs.SetHelp(" + q(c.help) + ")",
                                          "#1 IMethodAttrs.SetLabel(" + q(c.label) + ")"}));
        // The result must be the same object that was passed in.
        EXPECT_EQ(result.get(), static_cast<IMethodAttrs*>(attrs.get()));

        // A failing SetHelp: no SetLabel, the host's status.
        Held<IMethodAttrs> none;
        trace().clear();
        // Fails the first traced call, SetHelp. The builder must return that status unchanged and
        // make no further call, so exactly one line is traced.
        trace().failAt(1, E_ACCESSDENIED);
        EXPECT_EQ(host.dataModel->ComputeMethodAttrs(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                     none.out()),
                  E_ACCESSDENIED);
        EXPECT_EQ(trace().lines().size(), 1u);
    }
}

// ---- self test and master reset ----------------------------------------------------------------

struct DeviceTestValues {
    // method is the body run. abortMethod is the method it registers. command is the command it
    // sends: 41 for the self test, 42 for the master reset. progress is its wait. stuck and ok are
    // its closing messages. reread marks the master reset, which withdraws its abort method and
    // sends 180 before the final warning.
    const wchar_t* method;
    const char* abortMethod;
    long command;
    Lines progress;
    std::wstring stuck, ok;
    bool reread;
};
const DeviceTestValues kSelfTest{L"self_test", "auto_loop_msg", 41,
                                 delay(6, L" Self Test\r\n in progress.\r\n   Please wait..."),
                                 L"Device may be stuck in selftest.", L"Self Test OK", false};
const DeviceTestValues kMasterReset{L"master_reset", "AM_read_active_calibrator_mode", 42,
                                    delay(5, L" Master Reset\r\n in progress.\r\n   Please wait..."),
                                    L"Device may be stuck in master reset.", L"Master Reset OK", true};

// The part both outcomes share: manual warning, registration of the abort method, the four
// communication and response settings, the command, then the progress delay.
Lines deviceTestStart(const DeviceTestValues& v) {
    Lines l = {runs(utf8(v.method).c_str())};
    add(l, ack(kManual));
    add(l, {std::string("add_abort_method(\"") + v.abortMethod + "\") -> true", "_set_comm_status(255, 0)",
            "_set_all_resp_code(0)", "_set_device_status(255, 0)", "_set_no_device(0)"});
    add(l, cmd(v.command));
    add(l, v.progress);
    return l;
}
// The self test goes straight to the automatic warning. The master reset first removes its abort
// method and sends 180.
Lines deviceTestEnd(const DeviceTestValues& v) {
    Lines l;
    if (v.reread) {
        l.push_back(std::string("remove_abort_method(\"") + v.abortMethod + "\") -> true");
        add(l, cmd(180));
    }
    add(l, ack(kAutomatic));
    return l;
}
// n status reads separated by empty one-second delays: reads(1) is a single read, and reads(5) is
// five reads with four delays.
Lines reads(int n) {
    Lines l = checked("get_more_status -> 0");
    for (int i = 1; i < n; ++i) {
        add(l, delay(1, L""));
        add(l, checked("get_more_status -> 0"));
    }
    return l;
}

TEST_F(FirstGroupTest, SelfTestAndMasterResetPollWhileBusyAndReportTheOutcome) {
    struct Case {
        const char* name;
        std::string script;
        int reads;
        // reads is how many status reads the poll makes before it stops.
        int outcome;  // 0 stuck, 1 ok, 2 bits
    };
    const Case cases[] = {
        {"ok at once", "more 0 0 0 0 0 0 0\n", 1, 1},
        {"busy on all five reads", "", 5, 0},
        {"busy four times, then bits", "", 5, 2},
        {"error code, clear bytes", "more 0 6 0 0 0 0 0\n", 1, 1},
    };
    for (const DeviceTestValues* v : {&kSelfTest, &kMasterReset}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(utf8(v->method) + ": " + c.name);
            // Outcome 0 appends five replies that keep the poll going until the limit. Outcome 2
            // appends four such replies and then one with status bits, so both make five reads.
            std::string s = c.script;
            if (c.outcome == 0)
                for (int i = 0; i < 5; ++i) s += "more 0 32 255 255 255 255 255\n";
            if (c.outcome == 2) {
                for (int i = 0; i < 4; ++i) s += "more 0 32\n";
                // 129 sets bits 1 and 128 of the first specific status byte, which is why two
                // displays follow for it. The last value differs per method and is shown for the
                // fifth byte.
                s += "more 0 0 129 0 0 0 " + std::string(v->reread ? "16" : "2") + "\n";
            }
            script(s);
            EXPECT_EQ(execute(v->method), S_OK);
            Lines expected = deviceTestStart(*v);
            add(expected, reads(c.reads));
            // Outcome 1 covers both a clear first reply and a reply whose second value is 6 with
            // clear bytes; both end the poll with the ok message after one read.
            if (c.outcome == 0) add(expected, ack(v->stuck));
            if (c.outcome == 1) add(expected, ack(v->ok));
            if (c.outcome == 2) {
                std::string last = v->reread ? "16" : "2";
                add(expected, checked("display_xmtr_status(\"xmtr_specific_status_0\", 1)"));
                add(expected, checked("display_xmtr_status(\"xmtr_specific_status_0\", 128)"));
                add(expected, checked("display_xmtr_status(\"xmtr_specific_status_4\", " + last + ")"));
            }
            add(expected, deviceTestEnd(*v));
            EXPECT_LINES(builtins(), expected);
            // number_of_tries in the last table equals the number of reads made.
            EXPECT_EQ(lastLocal(L"number_of_tries"), "VT_BYREF|VT_I4 " + std::to_string(c.reads));
            // Every publish in the expected sequence must correspond to exactly one table held by
            // the context.
            EXPECT_EQ(long(host.model->context->tables.size()), std::count(expected.begin(), expected.end(), PUBLISH));
        }
    }
}

// Each of the 40 bit tests reads its byte afresh, in byte order and ascending bit order.
TEST_F(FirstGroupTest, SelfTestReadsEachStatusByteForEveryBitTest) {
    // Only the fifth status byte is set, to 1, so its lowest bit is the one bit that is displayed.
    script("more 0 0 0 0 0 0 1\n");
    EXPECT_EQ(execute(L"self_test"), S_OK);
    Lines bytes;
    for (const std::string& l : builtins(true))
        if (l.rfind("GetByte(", 0) == 0 || l.rfind("display_xmtr_status", 0) == 0) bytes.push_back(l);
    // Five reads of bytes 0 to 4 follow these two. Then come 5 bytes times 8 bits, 40 reads, each
    // one fresh, with the single display right after the read for byte 4, bit 1.
    Lines expected = {"GetByte(0) -> 0", "GetByte(0) -> 0"};  // the poll's test, the stuck test
    for (int n = 0; n < 5; ++n) expected.push_back("GetByte(" + std::to_string(n) + ") -> " + (n == 4 ? "1" : "0"));
    for (int n = 0; n < 5; ++n)
        for (int bit = 1; bit <= 128; bit <<= 1) {
            expected.push_back("GetByte(" + std::to_string(n) + ") -> " + (n == 4 ? "1" : "0"));
            if (n == 4 && bit == 1) expected.push_back("display_xmtr_status(\"xmtr_specific_status_4\", 1)");
        }
    EXPECT_EQ(bytes, expected);
}

TEST_F(FirstGroupTest, AnAbortRunsOnlyTheAbortMethodRegisteredAtThatPoint) {
    // The re-read method's body as it runs after an abort: every check reports aborted, yet the
    // body goes on to its final warning.
    const Lines readAcm = [] {
        Lines l = {runs("AM_read_active_calibrator_mode"), "_set_all_resp_code(0)", "_set_comm_status(255, 0)",
                   "_set_device_status(255, 0)", "_set_no_device(0)", "send_command(180) -> 0", STOP};
        add(l, {PUBLISH, "acknowledge(" + q(kAutomatic) + ", VT_I2 0) -> 0", STOP});
        return l;
    }();
    const Lines autoLoop = {runs("auto_loop_msg"), PUBLISH, "acknowledge(" + q(kAutomatic) + ", VT_I2 0) -> 0", STOP};

    // At the first warning nothing is registered yet: the body ends, nothing is sent.
    for (const DeviceTestValues* v : {&kSelfTest, &kMasterReset}) {
        // The first abort check comes right after the manual warning. Nothing is registered by
        // then, so no abort method starts and no command is sent.
        script("abort-after 1\n");
        EXPECT_EQ(execute(v->method), S_OK);
        EXPECT_EQ(builtins(), (Lines{runs(utf8(v->method).c_str()), PUBLISH,
                                     "acknowledge(" + q(kManual) + ", VT_I2 0) -> 0", STOP}));
    }
    // During the progress delay (8th builtin): the abort method runs once, no read follows.
    for (const DeviceTestValues* v : {&kSelfTest, &kMasterReset}) {
        script("abort-after 8\n");
        EXPECT_EQ(execute(v->method), S_OK);
        Lines expected = deviceTestStart(*v);
        // The progress delay's check reports the abort instead of passing. The method registered
        // by then runs once: the calibrator re-read for the master reset, the loop message for the
        // self test.
        expected.back() = STOP;
        add(expected, v->reread ? readAcm : autoLoop);
        EXPECT_LINES(builtins(), expected);
    }
    // Master reset, after the first of two status bits: no further bit, no withdrawal, no 180 of its own.
    script("more 0 0 3\nabort-after 10\n");
    EXPECT_EQ(execute(L"master_reset"), S_OK);
    Lines expected = deviceTestStart(kMasterReset);
    add(expected, checked("get_more_status -> 0"));
    add(expected, {"display_xmtr_status(\"xmtr_specific_status_0\", 1)", STOP});
    add(expected, readAcm);
    EXPECT_LINES(builtins(), expected);

    // At the final warning: the master reset has withdrawn its method, the self test has not.
    for (const DeviceTestValues* v : {&kSelfTest, &kMasterReset}) {
        // The count lands on the check of the final warning. It is larger for the master reset
        // because its removal and its 180 come before that warning.
        script(std::string("abort-after ") + (v->reread ? "13" : "11") + "\n");
        EXPECT_EQ(execute(v->method), S_OK);
        Lines expected = deviceTestStart(*v);
        add(expected, checked("get_more_status -> 0"));
        add(expected, ack(v->ok));
        add(expected, deviceTestEnd(*v));
        expected.back() = STOP;
        // Only the self test still has its method registered at that point, so only it is followed
        // by an abort method.
        if (!v->reread) add(expected, autoLoop);
        EXPECT_LINES(builtins(), expected);
    }
    // Run as an abort method, the flag is ignored and the body runs to its end.
    script("aborted\n");
    // "aborted" makes every check report an abort. The body run as an abort method still makes six
    // checks: manual warning, command 41, progress delay, one status read, ok message and
    // automatic warning. It ends with the automatic warning followed by a STOP.
    EXPECT_EQ(execute(L"self_test", VARIANT_TRUE), S_OK);
    Lines all = builtins();
    EXPECT_EQ(std::count(all.begin(), all.end(), STOP), 6);
    EXPECT_EQ(all[all.size() - 2], "acknowledge(" + q(kAutomatic) + ", VT_I2 0) -> 0");
}

// ---- calibrator-mode abort methods -------------------------------------------------------------

TEST_F(FirstGroupTest, CalibratorModeBodies) {
    // The calibrator bodies set the same four values as the device tests, with the response code
    // first.
    const Lines handling = {"_set_all_resp_code(0)", "_set_comm_status(255, 0)", "_set_device_status(255, 0)",
                            "_set_no_device(0)"};
    // With an empty script the re-read sends 180 and shows the automatic warning. It publishes one
    // table with no locals.
    script("");
    EXPECT_EQ(execute(L"AM_read_active_calibrator_mode"), S_OK);
    Lines expected = {runs("AM_read_active_calibrator_mode")};
    add(expected, handling);
    add(expected, cmd(180));
    add(expected, ack(kAutomatic));
    EXPECT_LINES(builtins(), expected);
    ASSERT_EQ(host.model->context->tables.size(), 1u);
    EXPECT_EQ(tableCount(host.model->context->tables[0].get()), 0);

    const std::wstring question = L"Exiting Sensor Trim:  Should Active Calibrator be Disabled?";
    const std::wstring options = L"Disable Calibrator;Leave It On";
    // Only answer 0 writes calibrator_mode 1 and sends 181 then 180. Answer 1 and the out-of-range
    // 7 leave the variable at 0 and send nothing.
    for (long choice : {0, 1, 7}) {
        SCOPED_TRACE(choice);
        script("select " + std::to_string(choice) + "\nvalue calibrator_mode 0\n");
        EXPECT_EQ(execute(L"AM_turn_off_calibrator_mode"), S_OK);
        Lines expected = {runs("AM_turn_off_calibrator_mode")};
        add(expected, handling);
        add(expected, select(question, options, choice));
        if (choice == 0) {
            expected.push_back("iassign(\"calibrator_mode\", 1) -> true");
            add(expected, cmd(181));
            add(expected, cmd(180));
        }
        EXPECT_LINES(builtins(), expected);
        ASSERT_EQ(host.model->context->tables.size(), 1u);
        // The body has a single local, cal_mode_choice, and publishes one table, before its
        // prompt.
        EXPECT_EQ(tableCount(host.model->context->tables[0].get()), 1);
        EXPECT_EQ(lastLocal(L"cal_mode_choice"), "VT_BYREF|VT_I4 0");
        EXPECT_EQ(host.model->context->script.values[L"calibrator_mode"], choice == 0 ? 1 : 0);
    }
    // Run directly and aborted at the prompt: nothing written, nothing sent.
    script("abort-after 5\n");
    EXPECT_EQ(execute(L"AM_turn_off_calibrator_mode"), S_OK);
    EXPECT_EQ(builtins().back(), STOP);
    EXPECT_EQ(builtins().size(), 1u + 4 + 3);
}

// ---- sensor input trim -------------------------------------------------------------------------

const std::wstring kPath = kDeviceFile;

// The trim's own settings: all response codes reset, then four specific codes each set with 1.
const Lines kTrimHandling = {"_set_all_resp_code(0)", "_set_comm_status(255, 0)", "_set_resp_code(2, 1)",
                             "_set_resp_code(5, 1)",  "_set_resp_code(9, 1)",     "_set_resp_code(10, 1)"};

// Phase A up to command 136 with a configured sensor and no write protection.
Lines trimStart() {
    // 19 lines in all, so dropping the last five leaves the sensor-type read at the end.
    Lines l = {runs("METHOD_sensor_1_input_trim")};
    add(l, kTrimHandling);
    add(l, cmd(15));
    add(l, {"ivar_value(\"write_protect\") -> 0", "iassign(\"sensor_number_variable_code\", 0) -> true"});
    add(l, cmd(140));
    l.push_back("ivar_value(\"sensor_1_type\") -> 0");
    add(l, cmd(139));
    l.push_back("iassign(\"sensor_number_variable_code\", 0) -> true");
    add(l, cmd(136));
    return l;
}

const std::wstring kLowConnect = L"Connect Snsr Low ref input in the range:\r\n\r\n%{1} to %{2} %{0}";
const std::wstring kUpperConnect = L"Connect Snsr Upper ref input in the range:\r\n\r\n%{1} to %{2} %{0}";
const std::wstring kRetry = L"Do you wish to correct the problem and try again?";
const std::wstring kRetryOptions = L"Yes;No- Abort method";

// One trim point: the connect prompt with the ids vid, a response reset, the value prompt after
// its own publish, then command 144 for the lower point or 143 for the upper. The response status
// is displayed only for a nonzero code.
Lines pointAttempt(bool lower, const std::string& vid, int code) {
    Lines l = ack(lower ? kLowConnect : kUpperConnect, "VT_BYREF|VT_ARRAY|VT_I4 " + vid);
    l.push_back("_set_all_resp_code(0)");
    l.push_back(PUBLISH);
    if (lower)
        add(l, checked("get_dev_var_value(" + q(L"Enter Snsr Lower trim ref input value:") +
                       ", VT_I2 0, \"sensor_1_lower_trim_point_value\") -> 0"));
    else
        add(l, checked("get_dev_var_value(" + q(L"Enter Snsr Upper trim ref input value:") +
                       ", VT_I2 0, \"sensor_1_upper_trim_point_value\") -> 0"));
    add(l, checked(std::string("send(") + (lower ? "144" : "143") + ", #) -> 0"));
    if (code) add(l, checked(std::string("display_response_status(") + (lower ? "144" : "143") + ", " +
                             std::to_string(code) + ")"));
    return l;
}
// A 15-second wait, a response reset and one status read, whose check passes.
Lines trimExecution() {
    Lines l = delay(15, L"Performing Sensor trim...");
    l.push_back("_set_all_resp_code(0)");
    add(l, checked("get_more_status -> 0"));
    return l;
}
// Ten readings, each with two response codes set, command 33 and a value read. No abort check
// follows the value read. Then the ids of value and units are looked up and the average is shown
// for four seconds.
Lines verification(const std::string& ids) {
    Lines l = delay(1, L"Verifying Snsr Trim Complete...");
    l.push_back("iassign(\"transmitter_variable_code_1\", 2) -> true");
    for (int i = 0; i < 10; ++i) {
        add(l, {"_set_resp_code(2, 1)", "_set_resp_code(5, 1)"});
        add(l, cmd(33));
        l.push_back("fvar_value(\"sensor1_digital_value\") -> 20.25");
    }
    add(l, checked("VARID(\"sensor1_digital_value\") -> 11"));
    add(l, checked("VARID(\"sensor1_digital_units\") -> 12"));
    add(l, delay(4, L"Snsr is %{pv} %{1}", "VT_BYREF|VT_ARRAY|VT_I4 " + ids));
    return l;
}

struct TrimTest : FirstGroupTest {
    // A device that accepts everything; readings of 20.25; fixed variable ids.
    static std::string device() {
        // The connection is 3, so no two-wire question is asked. Every reading is 20.25, and the
        // variable ids 4 to 7, 11 and 12 are the ones the expected lines use.
        return "value sensor_1_connection 3\nvalue sensor1_digital_value 20.25\n"
               "varid sensor_1_upper_lower_trim_units 4\nvarid sensor_1_lower_trim_point_limit 5\n"
               "varid sensor_1_upper_trim_point_limit 6\nvarid sensor_1_two_wire_offset 7\n"
               "varid sensor1_digital_value 11\nvarid sensor1_digital_units 12\n";
    }
    // Phase B with the calibrator off and the given answer (0 yes, 1 no), or on (answer -1).
    static Lines setUp(int answer) {
        Lines l = ack(kManual);
        add(l, cmd(180));
        l.push_back(std::string("ivar_value(\"calibrator_mode\") -> ") + (answer < 0 ? "0" : "1"));
        if (answer < 0) {
            l.push_back("add_abort_method(\"AM_turn_off_calibrator_mode\") -> true");
            add(l, ack(L"Sensor Trim:  Active Calibrator is already enabled."));
        } else {
            add(l, select(L"Sensor Trim:  Are you using an Active Calibrator", L"Yes;No", answer));
            if (answer == 0) {
                add(l, {"add_abort_method(\"AM_turn_off_calibrator_mode\") -> true",
                        "iassign(\"calibrator_mode\", 0) -> true"});
                add(l, cmd(181));
            }
        }
        add(l, {"add_abort_method(\"AM_snsr_1_trim\") -> true", "add_abort_method(\"auto_loop_msg\") -> true"});
        add(l, {PUBLISH, "get_dev_var_value(" + q(L"Enter Snsr Trim Units") +
                             ", VT_I2 0, \"sensor_1_upper_lower_trim_units\") -> 0", GO_ON});
        add(l, {"iassign(\"sensor_number_variable_code\", 0) -> true", "_set_resp_code(12, 1)"});
        add(l, cmd(142));
        add(l, checked("VARID(\"sensor_1_upper_lower_trim_units\") -> 4"));
        add(l, checked("VARID(\"sensor_1_lower_trim_point_limit\") -> 5"));
        add(l, checked("VARID(\"sensor_1_upper_trim_point_limit\") -> 6"));
        add(l, {"iassign(\"sensor_1_calibration_mode\", 1) -> true", "_set_resp_code(12, 1)"});
        add(l, checked("send(145, #) -> 0"));
        return l;
    }
    // With wasOff, the method restores calibrator_mode to 1, sends 181 and withdraws the
    // calibrator abort method. Otherwise that method stays registered after the run.
    static Lines cleanUp(bool wasOff) {
        Lines l = {"remove_abort_method(\"AM_snsr_1_trim\") -> true"};
        if (wasOff) {
            add(l, {"iassign(\"calibrator_mode\", 1) -> true", "_set_all_resp_code(0)"});
            add(l, cmd(181));
            l.push_back("remove_abort_method(\"AM_turn_off_calibrator_mode\") -> true");
        }
        add(l, cmd(142));
        add(l, cmd(180));
        l.push_back("remove_abort_method(\"auto_loop_msg\") -> true");
        add(l, ack(kAutomatic));
        return l;
    }
    // Normalises the status argument of send.
    static Lines view() {
        Lines l = builtins();
        for (std::string& s : l)
            if (s.rfind("send(", 0) == 0) s = s.substr(0, s.find('#')) + "#" + s.substr(s.find(')'));
        return l;
    }
};

TEST_F(TrimTest, LowerAndUpperWithAnActiveCalibratorRunsEveryPhaseInOrder) {
    // calibrator_mode 1 asks about the calibrator. The first answer, 0, is "Yes"; the second, 1,
    // is "Lower and Upper".
    script(device() + "value calibrator_mode 1\nselect 0\nselect 1\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
    Lines expected = trimStart();
    expected.push_back("ivar_value(\"sensor_1_connection\") -> 3");
    expected.push_back("fvar_value(\"sensor_1_two_wire_offset\") -> 0");
    add(expected, setUp(0));
    add(expected, select(L"Select Sensor Trim Points:\r\nUpper is Slope.\r\nLower is Offset.",
                         L"Lower Only;Lower and Upper", 1));
    for (bool lower : {true, false}) {
        add(expected, pointAttempt(lower, "[4, 5, 6]", 0));
        add(expected, trimExecution());
        add(expected, verification("[11, 12]"));
    }
    add(expected, cleanUp(true));
    EXPECT_LINES(view(), expected);
    // A full run reports no diagnostics and leaves no abort method registered.
    EXPECT_TRUE(host.model->diagnostics->messages.empty());
    EXPECT_TRUE(host.model->context->abortMethodNames().empty());

    // Every table has the 17 locals in order; the last one the run's final values.
    const std::vector<std::wstring> keys = {
        L"trimSnsrIndx", L"otherSnsrIndx", L"trimSnsrNum", L"otherSnsrNum", L"dev_var", L"orig_ACM",
        L"i", L"trim_bits", L"pv", L"v_id", L"ids", L"two", L"two_result", L"cal_mode_choice",
        L"status", L"xmtr_status", L"status_string"};
    // Each table is checked by name and by 1-based position: key k must equal item k + 1.
    for (auto& table : host.model->context->tables) {
        ASSERT_EQ(tableCount(table.get()), 17);
        for (size_t k = 0; k < keys.size(); ++k) {
            Var position = Var::i4(long(k + 1));
            EXPECT_EQ(tableItem(table.get(), keys[k]).str(), tableItem(table.get(), *position.get()).str())
                << utf8(keys[k]);
        }
    }
    // i is 10 after the last ten readings, and pv is their average of 20.25.
    const std::pair<const wchar_t*, const char*> finals[] = {
        {L"trimSnsrIndx", "VT_BYREF|VT_I4 0"}, {L"otherSnsrIndx", "VT_BYREF|VT_I4 1"},
        {L"trimSnsrNum", "VT_BYREF|VT_I4 1"},  {L"otherSnsrNum", "VT_BYREF|VT_I4 2"},
        {L"dev_var", "VT_BYREF|VT_I4 2"},      {L"orig_ACM", "VT_BYREF|VT_I4 1"},
        {L"i", "VT_BYREF|VT_I4 10"},           {L"trim_bits", "VT_BYREF|VT_I4 0"},
        {L"pv", "VT_BYREF|VT_R4 20.25"},       {L"v_id", "VT_BYREF|VT_ARRAY|VT_I4 [4, 5, 6]"},
        {L"ids", "VT_BYREF|VT_ARRAY|VT_I4 [11, 12]"}, {L"two", "VT_BYREF|VT_ARRAY|VT_I4 [0]"},
        {L"two_result", "VT_BYREF|VT_I4 0"},   {L"cal_mode_choice", "VT_BYREF|VT_I4 0"},
    };
    for (auto& [key, value] : finals) EXPECT_EQ(lastLocal(key), value) << utf8(key);
}

// Preconditions: write protection, an unconfigured sensor and a refused two-wire offset end the
// run through process_abort before anything is written; an accepted offset goes on.
TEST_F(TrimTest, PreconditionsEndTheRunBeforeAnythingIsWritten) {
    const std::wstring protectedText =
        L" >>> ABORTING <<<\r\nWrite Protection is enabled, it must be disabled to do a sensor trim.";
    const std::wstring notConfigured = L" >>> ABORTING <<<\r\nSnsr %{trimSnsrNum} is not configured.";
    const std::wstring twoWire =
        L"Snsr Conn is 2w and  offst is %{0} ohms.\r\nThis will affect the sensor input trim.";

    // Write protection stops the run right after command 15: warning, process_abort, then the STOP
    // check.
    script("value write_protect 1\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
    Lines expected = {runs("METHOD_sensor_1_input_trim")};
    add(expected, kTrimHandling);
    add(expected, cmd(15));
    expected.push_back("ivar_value(\"write_protect\") -> 1");
    add(expected, ack(protectedText));
    add(expected, {"process_abort()", STOP});
    EXPECT_LINES(view(), expected);

    script("value sensor_1_type 250\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
    expected = trimStart();
    // 19 - 5 keeps the 14 lines up to the type read, whose value is then replaced by 250.
    expected.resize(expected.size() - 5);  // up to the type's value
    expected.back() = "ivar_value(\"sensor_1_type\") -> 250";
    add(expected, ack(notConfigured));
    add(expected, {"process_abort()", STOP});
    EXPECT_LINES(view(), expected);
    EXPECT_EQ(lastLocal(L"trimSnsrNum"), "VT_BYREF|VT_I4 1");

    for (long choice : {1, 0}) {
        // A two-wire connection looks up the offset's id, 7, and asks whether to continue. Answer
        // 1 aborts; answer 0 goes on until the scripted abort at the set-up's first warning.
        script(device() + "value sensor_1_connection 2\nvalue sensor_1_two_wire_offset -1.5\nselect " +
               std::to_string(choice) + "\nabort-after 19\n");
        EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
        expected = trimStart();
        add(expected, {"ivar_value(\"sensor_1_connection\") -> 2", "fvar_value(\"sensor_1_two_wire_offset\") -> -1.5"});
        add(expected, checked("VARID(\"sensor_1_two_wire_offset\") -> 7"));
        add(expected, select(twoWire, L"Continue as is;Abort (to change)", choice, "VT_BYREF|VT_ARRAY|VT_I4 [7]"));
        if (choice == 1) {
            add(expected, {"process_abort()", STOP});
        } else {
            add(expected, ack(kManual));  // the 19th builtin: the set-up's warning
            expected.back() = STOP;
        }
        EXPECT_LINES(view(), expected);
    }

    // Run as an abort method, the write-protection abort does not end it.
    script(device() + "value write_protect 1\nvalue sensor_1_type 250\nabort-after 40\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim", VARIANT_TRUE), S_OK);
    Lines all = view();
    EXPECT_NE(std::find(all.begin(), all.end(), "send_command(136) -> 0"), all.end());
    EXPECT_EQ(all.back(), "IsAborted() -> 1");
    EXPECT_EQ(all[all.size() - 2], "acknowledge(" + q(kAutomatic) + ", VT_I2 0) -> 0");
}

// Refusals: a refused point is shown with its command and may be tried again; trim failure bits
// are shown and lead to the same question; the calibrator on at the start is left on.
TEST_F(TrimTest, RefusedPointsAndTrimFailuresAskToTryAgain) {
    // Calibrator on; "Lower Only"; the lower point refused once (code 3), then accepted; the trim
    // then fails with both bits; "Yes"; the second trim passes.
    script(device() + "value calibrator_mode 0\nsend 0 0\nselect 0\nsend 0 3\nselect 0\nsend 0 0\n"
                      "more 0 0 0 0 24\nselect 0\nsend 0 0\nmore 0 0 0 0 4\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
    Lines expected = trimStart();
    expected.push_back("ivar_value(\"sensor_1_connection\") -> 3");
    expected.push_back("fvar_value(\"sensor_1_two_wire_offset\") -> 0");
    add(expected, setUp(-1));
    add(expected, select(L"Select Sensor Trim Points:\r\nUpper is Slope.\r\nLower is Offset.",
                         L"Lower Only;Lower and Upper", 0));
    add(expected, pointAttempt(true, "[4, 5, 6]", 3));
    add(expected, select(kRetry, kRetryOptions, 0));
    add(expected, pointAttempt(true, "[4, 5, 6]", 0));
    add(expected, trimExecution());
    add(expected, checked("display_xmtr_status(\"xmtr_specific_status_2\", 8)"));
    add(expected, checked("display_xmtr_status(\"xmtr_specific_status_2\", 16)"));
    add(expected, select(kRetry, kRetryOptions, 0));
    add(expected, pointAttempt(true, "[4, 5, 6]", 0));
    add(expected, trimExecution());
    add(expected, verification("[11, 12]"));
    add(expected, cleanUp(false));
    EXPECT_LINES(view(), expected);
    // Because the calibrator was already on, its abort method is never withdrawn.
    EXPECT_EQ(host.model->context->abortMethodNames(), std::vector<std::wstring>{L"AM_turn_off_calibrator_mode"});
}

TEST_F(TrimTest, DeviceStuckOrBusyAfterTheTrimAbortsWithTheSetUpsAbortMethods) {
    for (int code : {8, 32}) {
        SCOPED_TRACE(code);
        // The list of requested contexts is cleared so each code's run is checked alone.
        host.model->contextRequests.clear();
        // "select 1" declines the calibrator and "select 0" picks the lower point only. The
        // reply's second value is the code, and its 8 in the third specific byte must not be
        // displayed.
        script(device() + "value calibrator_mode 1\nselect 1\nselect 0\nmore 0 " + std::to_string(code) +
               " 0 0 8\n");
        EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
        Lines all = view();
        auto at = std::find(all.begin(), all.end(), "get_more_status -> 0");
        ASSERT_NE(at, all.end());
        // Skips the status read and its check, so tail starts at the abort message.
        Lines tail(at + 2, all.end());
        Lines expected = ack(code == 8 ? L" >>> ABORTING <<<\r\n Stuck in digital trim."
                                       : L" >>> ABORTING <<<\r\n Device is Busy.");
        add(expected, {"process_abort()", STOP, runs("AM_snsr_1_trim")});
        ASSERT_GE(tail.size(), expected.size());
        EXPECT_EQ(Lines(tail.begin(), tail.begin() + long(expected.size())), expected);
        EXPECT_EQ(std::count(tail.begin(), tail.end(), "display_xmtr_status(\"xmtr_specific_status_2\", 8)"), 0);
        // The calibrator was never registered, so only the trim and loop abort methods run, in
        // that order.
        EXPECT_EQ(host.model->contextRequests,
                  (std::vector<std::wstring>{L"METHOD_sensor_1_input_trim", L"AM_snsr_1_trim", L"auto_loop_msg"}));
    }
}

// An abort at the trim-units prompt runs the abort methods in registration order; command 142 is
// not sent.
TEST_F(TrimTest, AbortAtTheTrimUnitsPromptRunsTheAbortMethodsInOrder) {
    // Builtins up to the prompt: 6 handling, 15, wp, iassign, 140, type, 139, iassign, 136, conn,
    // offset, warning, 180, mode, add, ack, add, add, the prompt.
    script(device() + "value calibrator_mode 0\nabort-after 24\nselect 1\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
    EXPECT_EQ(host.model->contextRequests,
              (std::vector<std::wstring>{L"METHOD_sensor_1_input_trim", L"AM_turn_off_calibrator_mode",
                                         L"AM_snsr_1_trim", L"auto_loop_msg"}));
    Lines all = view();
    EXPECT_EQ(std::count(all.begin(), all.end(), "send_command(142) -> 0"), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "send(145, #) -> 0"), 1);  // AM_snsr_1_trim's
}

// References that do not resolve are reported with their own place and pass "!Nothing!" on.
TEST_F(TrimTest, UnresolvedReferencesReportTheirPlaceAndPassNothing) {
    // Two reference failures are injected: a member missing from the sensor variables, and element
    // 2 of the transmitter variables not being a collection. They are cleared after the run so
    // that they do not reach other tests.
    host.kernel->missingMember(L"sensor_1_variables", L"SENSOR_TYPE");
    host.kernel->elementNotCollection(L"transmitter_variables", 2);
    script(device() + "value calibrator_mode 1\nselect 1\nselect 0\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
    host.kernel->clearFixtures();
    // One message for the sensor-type reference, ten for the reading loop and one each for the two
    // id lookups. Each names its file and position.
    std::vector<std::wstring> expected = {kPath + L":3843, 53: reference evaluates to Nothing"};
    for (int i = 0; i < 10; ++i) expected.push_back(kPath + L":4106, 51: reference must evaluate to collections");
    expected.push_back(kPath + L":4111, 46: reference must evaluate to collections");
    expected.push_back(kPath + L":4112, 46: reference must evaluate to collections");
    std::vector<std::wstring> messages;
    for (const Text& m : host.model->diagnostics->messages) messages.push_back(m ? *m : L"(null)");
    EXPECT_EQ(messages, expected);
    Lines all = view();
    // Each failing reference passes "!Nothing!" to its read: once for the type, and ten times in
    // the loop.
    EXPECT_EQ(std::count(all.begin(), all.end(), "ivar_value(\"!Nothing!\") -> 0"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "fvar_value(\"!Nothing!\") -> 0"), 10);
}

// Each reading is added to the Single sum and the sum rounded to Single at once; the average is
// that sum divided by the Single 10. Ten readings of 0.1 average one Single step above 0.1
// (0.10000001); a sum kept in Double would give 0.1.
TEST_F(TrimTest, ReadingsAreSummedInSinglePrecision) {
    float sum = 0.0f;
    double wide = 0.0;
    for (int i = 0; i < 10; ++i) {
        // Every step adds in double and rounds back to float, as the body does. wide keeps the
        // plain double sum.
        sum = static_cast<float>(static_cast<double>(sum) + 0.1);
        wide += 0.1;
    }
    const float average = sum / 10.0f;
    // If both ways gave the same average, the check on pv below could not tell them apart.
    ASSERT_NE(average, static_cast<float>(wide / 10.0));  // the readings tell the two sums apart

    script(device() + "value calibrator_mode 1\nselect 1\nselect 0\nvalue sensor1_digital_value 0.1\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), S_OK);
    Lines all = view();
    EXPECT_EQ(std::count(all.begin(), all.end(), "fvar_value(\"sensor1_digital_value\") -> 0.1"), 10);
    // The published pv must be the float average computed above.
    EXPECT_EQ(lastLocal(L"pv"), "VT_BYREF|VT_R4 " + number(average));
}

// The sum of the readings leaves the Single range: the run ends with the overflow, no abort
// method runs.
TEST_F(TrimTest, ReadingsBeyondTheSingleRangeEndTheRunWithOverflow) {
    // The float range ends near 3.4e38. 3e38 + 3e38 = 6e38 already exceeds it, so the run stops at
    // the second reading with DISP_E_OVERFLOW and no abort method is requested.
    script(device() + "value calibrator_mode 1\nselect 1\nselect 0\nvalue sensor1_digital_value 3e38\n");
    EXPECT_EQ(execute(L"METHOD_sensor_1_input_trim"), DISP_E_OVERFLOW);
    Lines all = view();
    EXPECT_EQ(std::count(all.begin(), all.end(), "fvar_value(\"sensor1_digital_value\") -> 3e+38"), 2);
    EXPECT_EQ(host.model->contextRequests, std::vector<std::wstring>{L"METHOD_sensor_1_input_trim"});
}

// ---- failing host calls ------------------------------------------------------------------------

TEST_F(FirstGroupTest, EveryFailingHostCallEndsTheRunWithThatStatus) {
    struct Case {
        const wchar_t* method;
        std::string script;
    };
    // Each script steers its method down a different branch: a busy poll then a bit, two status
    // bits, clear status, an abort in every check, a refused and retried trim point, and an abort
    // at the units prompt.
    const Case cases[] = {
        {L"self_test", "more 0 32\nmore 0 0 1\nabort-after 12\n"},
        {L"master_reset", "more 0 0 2\nabort-after 10\n"},
        {L"master_reset", "more 0 0 0\n"},
        {L"AM_read_active_calibrator_mode", ""},
        {L"AM_turn_off_calibrator_mode", "aborted\n"},
        {L"METHOD_sensor_1_input_trim",
         TrimTest::device() + "value calibrator_mode 1\nselect 0\nselect 0\nsend 0 0\nsend 0 3\nselect 0\nsend 0 0\n"},
        {L"METHOD_sensor_1_input_trim", TrimTest::device() + "value calibrator_mode 0\nabort-after 24\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.method));
        // The lambda captures c by reference; it is used only within this iteration.
        expectEveryFailingCallEndsTheRun(c.method, [&] { script(c.script); }, 5);
    }
}

}  // namespace
