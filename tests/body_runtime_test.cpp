// The method-body frame as a body uses it: entry order, the locals tables handed to the host, the
// frame steps around every builtin, the abort check and the abort methods, member references, and
// the checked arithmetic. Bodies are run in-process on the recording host; abort methods run the
// component's own bodies by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "frame/com.h"
#include "methods/body_runtime.h"
#include "methods/body_references.h"
#include "recording_host/host.h"
#include "recording_host/method_fixtures.h"
#include "tests/support/host_fixture.h"
#include "tests/support/method_runs.h"

using namespace hosttest;
using zrk::LocalDecl;
using zrk::MethodFrame;

namespace {

using Lines = std::vector<std::string>;

// Runs method bodies in-process against the recording host and checks the frame's behaviour by
// comparing the host trace, where objects are labelled #K, with expected lines. Each FrameTest
// case calls script() to install a fresh method context, then run() to pass a lambda body and a
// locals table to RunBody. The fixture owns the component model, the kernel and the method item
// used as Obj, and it registers two named method items so the abort passes can find them. The
// helpers build expected trace fragments. Further tests cover the checked arithmetic,
// member-reference messages, and resolution through ReferenceTest.
std::string q(std::wstring_view s) {
    return quote(s);
}

// Formats a trace label: id(7) gives "#7".
std::string id(int n) {
    std::string s = "#";
    s += std::to_string(n);
    return s;
}

// The two passes of RunAbortMethods over an empty abort-method list, objects numbered from `next`.
Lines emptyAbortPasses(int context, int next) {
    // Each pass asks the context for its abort-method list, takes an enumerator from it through
    // DISPID_NEWENUM, and gets nothing from Next. The second pass's objects follow the first's, so
    // emptyAbortPasses(7, 9) uses #9 and #10, then #11 and #12.
    return {
        id(context) + " IMethodContext.GetAbortMethods() -> " + id(next),
        id(next) + " IDispatch.Invoke(DISPID_NEWENUM) -> " + id(next + 1),
        id(next + 1) + " IEnumVARIANT.Next(1) -> none",
        id(context) + " IMethodContext.GetAbortMethods() -> " + id(next + 2),
        id(next + 2) + " IDispatch.Invoke(DISPID_NEWENUM) -> " + id(next + 3),
        id(next + 3) + " IEnumVARIANT.Next(1) -> none",
    };
}

// The highest #K in the lines, plus one.
int nextId(const Lines& lines) {
    // Reads the digits after every '#' on every line with atoi, so "#5 X -> #7" gives 7 and the
    // result is 8. A '#' with no digits after it gives 0 and never raises the top. Callers use the
    // result to number a trailing fragment, which assumes each new host object takes the next free
    // number.
    int top = 0;
    for (const auto& l : lines)
        for (size_t at = l.find('#'); at != std::string::npos; at = l.find('#', at + 1)) top = std::max(top, std::atoi(l.c_str() + at + 1));
    return top + 1;
}

// Takes a by value, so the caller's list is untouched and the copy comes back with b appended.
Lines concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Joins braced fragments in the order given; threeAbortMethodsRun uses it to mix literal lines
// with noticeRun output.
Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A variable of the recording host's scripts that the catalogue does not hold ("pressure"),
// handed over as a name already resolved: a body's literal names are the catalogue's, checked
// while compiling.
zrk::Bstr resolved(const wchar_t* name) {
    return zrk::Bstr(name);
}

Lines tail(const Lines& lines, size_t from) {
    // Gives the lines from index from to the end. If from is past the end, it returns an empty
    // list and never builds an invalid range: with 5 lines and from 3, the last two come back;
    // with from 9, none do.
    return from >= lines.size() ? Lines{} : Lines(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
}

// The prompt text expected from the return_to_normal abort body. It is passed to noticeRun and
// searched for when a failure is injected into that body.
constexpr const wchar_t* kNoticeEnglish = L"NOTE-Loop may be returned to automatic control";
// The prompt text expected from the warning_message abort body, passed to noticeRun in the same
// way.
constexpr const wchar_t* kWarningEnglish =
    L"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
    L"sending.";

// Holds the host objects one test shares across several run() calls; the model's context is
// swapped by each script() call.
struct FrameTest : RecordingHostTest {
    Held<ComponentModelObj> model = makeComponentModel();
    Held<KernelObj> kernel = makeKernel();
    Held<MethodAttrsObj> self = makeMethodAttrs(L"test_method");
    // Set in SetUp to the item of self, and passed by reference as Obj to every body and abort
    // method.
    Held<IDDItem> obj;

    void SetUp() override {
        // Taken from self so the body's Obj and the abort methods' Obj are the same item.
        obj = Held<IDDItem>(self->item());
        // The component model knows the two methods whose bodies run as abort methods here.
        for (const wchar_t* name : {L"return_to_normal", L"warning_message"}) {
            // no_such_method is never registered, so Find returns null for it during the first
            // abort pass.
            Held<MethodAttrsObj> m = makeMethodAttrs(name);
            // Appended to the model's item list, which IDDItemList.Find searches when an abort
            // method is looked up.
            model->items->items.push_back(Held<IDispatch>(static_cast<IDispatch*>(m->item())));
        }
        RecordingHostTest::SetUp();
    }
    // Drops the locals tables the current context collected.
    void release() override { model->context->tables.clear(); }

    // A fresh context answering from the script.
    void script(const char* text) {
        // A parse failure is reported but the context is still installed, so the test carries on
        // with whatever was parsed.
        Script s;
        std::string error;
        if (!parseScript(text, s, &error)) ADD_FAILURE() << error;
        // A new context starts with no tables and no abort methods, so checks after a second
        // script() call see only the second run.
        model->context = make<MethodContextObj>();
        model->context->setScript(std::move(s));
    }

    template <class Statements>
    HRESULT run(std::span<const LocalDecl> locals, Statements&& statements, VARIANT_BOOL inAbort = VARIANT_FALSE,
                bool clearTrace = true) {
        // The method name GetMethodContext is asked for; the traces show it as "test_method".
        Bstr name(L"test_method");
        // Sweeps pass false so one trace spans their repeated runs.
        if (clearTrace) trace().clear();
        // guarded turns a fault raised by the body into the returned HRESULT, and gives S_OK when
        // the body completes.
        return zrk::guarded([&] {
            // inAbort goes by pointer; the frame reads it at each abort check, and as an abort
            // method the flag is ignored.
            zrk::RunBody({kernel.get(), model.get(), name.ref(), obj.inout(), &inAbort}, locals, statements);
        });
    }

    // What the host reads in a locals table through its interface: per position, the item as text
    // (by-reference items as the value they refer to), also found by its key.
    static std::string item(IKeyedCollection* table, Var index) {
        Var result;
        // Index may be a 1-based position or a key string; the table answers both through Item.
        HRESULT hr = table->Item(index.get(), result.get());
        // A failing Item shows as "failed 0x..." so the mismatch appears in the expectation.
        return FAILED(hr) ? "failed " + hex32(static_cast<unsigned long>(hr)) : result.str();
    }
    void expectTable(IKeyedCollection* table, const std::vector<std::pair<std::wstring, std::string>>& entries) {
        // Starts at -1 so a get_Count that leaves it unset cannot match an empty table.
        long count = -1;
        ASSERT_EQ(table->get_Count(&count), S_OK);
        ASSERT_EQ(count, static_cast<long>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            // Positions are 1-based: entry i is asked for at i + 1.
            EXPECT_EQ(item(table, Var::i4(static_cast<long>(i + 1))), entries[i].second) << i;
            // The same entry asked for by its name must give the same text.
            EXPECT_EQ(item(table, Var::bstr(entries[i].first)), entries[i].second) << utf8(entries[i].first);
        }
    }
};

// ---- entry and locals tables ------------------------------------------------------------------

namespace entry {
// Two text locals, a Long, a three-element array, a Single and a two-element array. Only the text
// locals create host objects at entry.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(disp_string1, Text, 25);
ZRK_LOCAL(slen1, Long);
ZRK_LOCAL(var_ids, LongArray, 3);
ZRK_LOCAL(tmp_av, Single);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(two, LongArray, 2);
ZRK_LOCALS_END(locals);
}  // namespace entry

// Text locals are created and sized before the context is fetched. Each prompting builtin hands
// over a new table just before it runs, and an abort check follows each builtin.
TEST_F(FrameTest, EntryCreatesTextLocalsThenGetsTheContextAndTablesHoldTheLocalsAtEachPublish) {
    using namespace entry;
    // The script's local value is what get_local_var_value writes into the float local.
    script("local 2.25\n");
    HRESULT hr = run(locals, [](MethodFrame& f) {
        f.Long(slen1) = 60;
        f.acknowledge(L"first", zrk::IDS_NONE);
        f.Long(slen1) = 61;
        // Index 2 is the last element of the three-element array.
        f.Array(var_ids)[2] = 7;
        f.Single(tmp_av) = 1.5f;
        // The host writes 2.25 into tmp_av here, after this call's table has been handed over.
        f.get_local_var_value(L"second", zrk::IDS_NONE, tmp_av);
        f.acknowledge(L"third", zrk::IDS_NONE);
    });
    EXPECT_EQ(hr, S_OK);
    // #3 is the model, #4 the Obj item, #5 the context; #6 to #8 are the three tables in order.
    const Lines expected = {
        "new MethodString -> #1",
        "#1 IMethodString.SetSize(25)",
        "new MethodString -> #2",
        "#2 IMethodString.SetSize(3)",
        "#3 IComponentModel.GetMethodContext(#4, \"test_method\") -> #5",
        "#5 IMethodContext.SetLocalVariables(#6)",
        "#5 IMethodContext.acknowledge(\"first\", VT_I2 0) -> 0",
        "#5 IMethodContext.IsAborted() -> 0",
        "#5 IMethodContext.SetLocalVariables(#7)",
        "#5 IMethodContext.get_local_var_value(\"second\", VT_I2 0, VT_BYREF|VT_R4 1.5) -> 0",
        "#5 IMethodContext.IsAborted() -> 0",
        "#5 IMethodContext.SetLocalVariables(#8)",
        "#5 IMethodContext.acknowledge(\"third\", VT_I2 0) -> 0",
        "#5 IMethodContext.IsAborted() -> 0",
    };
    EXPECT_EQ(trace().lines(), expected);

    auto& tables = model->context->tables;
    // Three prompting builtins, so three tables; send-only calls would add none.
    ASSERT_EQ(tables.size(), 3u);
    // Text locals appear as their MethodString objects by reference; numeric locals appear as
    // references to their values at the time of reading.
    expectTable(tables[0].get(), {{L"disp_string1", "VT_BYREF|VT_DISPATCH #1"},
                                  {L"slen1", "VT_BYREF|VT_I4 60"},
                                  {L"var_ids", "VT_BYREF|VT_ARRAY|VT_I4 [0, 0, 0]"},
                                  {L"tmp_av", "VT_BYREF|VT_R4 0"},
                                  {L"status", "VT_BYREF|VT_DISPATCH #2"},
                                  {L"two", "VT_BYREF|VT_ARRAY|VT_I4 [0, 0]"}});
    // The host's entry in the float local reaches the next table, not the one handed over before.
    expectTable(tables[1].get(), {{L"disp_string1", "VT_BYREF|VT_DISPATCH #1"},
                                  {L"slen1", "VT_BYREF|VT_I4 61"},
                                  {L"var_ids", "VT_BYREF|VT_ARRAY|VT_I4 [0, 0, 7]"},
                                  {L"tmp_av", "VT_BYREF|VT_R4 1.5"},
                                  {L"status", "VT_BYREF|VT_DISPATCH #2"},
                                  {L"two", "VT_BYREF|VT_ARRAY|VT_I4 [0, 0]"}});
    // Only this table shows the 2.25 the host stored during the second prompt.
    expectTable(tables[2].get(), {{L"disp_string1", "VT_BYREF|VT_DISPATCH #1"},
                                  {L"slen1", "VT_BYREF|VT_I4 61"},
                                  {L"var_ids", "VT_BYREF|VT_ARRAY|VT_I4 [0, 0, 7]"},
                                  {L"tmp_av", "VT_BYREF|VT_R4 2.25"},
                                  {L"status", "VT_BYREF|VT_DISPATCH #2"},
                                  {L"two", "VT_BYREF|VT_ARRAY|VT_I4 [0, 0]"}});
}

namespace one_long {
// A body whose one local is not a text, so entry creates no MethodString.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(n, Long);
ZRK_LOCALS_END(one);
}  // namespace one_long

TEST_F(FrameTest, BodyWithoutLocalsPublishesEmptyTablesAndWithoutPromptsNone) {
    script("");
    // delay prompts, so it hands over a table even with no locals: one table with zero entries.
    EXPECT_EQ(run(std::span<const LocalDecl>(), [](MethodFrame& f) { f.delay(3, L"wait", zrk::IDS_NONE); }), S_OK);
    ASSERT_EQ(model->context->tables.size(), 1u);
    EXPECT_EQ(tableCount(model->context->tables[0].get()), 0);

    script("");
    // send_command does not prompt, so no table is handed over although the body has a local.
    EXPECT_EQ(run(one_long::one, [](MethodFrame& f) { f.send_command(38); }), S_OK);
    EXPECT_TRUE(model->context->tables.empty());
}

// ---- frame steps of every builtin --------------------------------------------------------------

namespace every_builtin {
// Four text locals get #1 to #4; after them come the model #5, the Obj #6, the context #7, and the
// first table #8.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(prompt, Text, 60);
ZRK_LOCAL(options, Text, 40);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(more, Text, 5);
ZRK_LOCAL(n, Long);
ZRK_LOCAL(x, Single);
ZRK_LOCAL(ids, LongArray, 2);
ZRK_LOCALS_END(locals);
}  // namespace every_builtin

// Every builtin with the abort flag up from the start and InAbort False: a prompting builtin is
// preceded by SetLocalVariables; a builtin with an abort check is followed by IsAborted, which ends
// the body through both (empty) passes of RunAbortMethods; every other builtin is followed by the
// next statement (here _set_no_device) without IsAborted.
TEST_F(FrameTest, EachBuiltinHasTheFrameStepsOfItsGroup) {
    using namespace every_builtin;
    // The entry steps shared by every case below.
    const Lines entry = {
        "new MethodString -> #1", "#1 IMethodString.SetSize(60)", "new MethodString -> #2",
        "#2 IMethodString.SetSize(40)", "new MethodString -> #3", "#3 IMethodString.SetSize(3)",
        "new MethodString -> #4", "#4 IMethodString.SetSize(5)",
        "#5 IComponentModel.GetMethodContext(#6, \"test_method\") -> #7",
    };
    using zrk::IDS_ARRAY;
    using zrk::IDS_NONE;
    using zrk::textOf;
    // abortCheck decides the expected tail: both abort passes after IsAborted, or the next
    // statement's _set_no_device line.
    struct Case {
        const char* name;
        std::function<void(MethodFrame&)> call;
        bool abortCheck;
        Lines lines;
    };
    // #8 is the first object created after entry, whichever prompting builtin runs.
    const std::string publish = "#7 IMethodContext.SetLocalVariables(#8)";
    // Text arguments show as GetText reads after the publish line, prompt before options; send and
    // get_more_status pass the text locals' objects themselves.
    const Case cases[] = {
        {"_set_comm_status", [](MethodFrame& f) { f._set_comm_status(zrk::MASK_ALL, zrk::ACTION_IGNORE); }, false,
         {"#7 IMethodContext._set_comm_status(255, 0)"}},
        {"_set_all_resp_code", [](MethodFrame& f) { f._set_all_resp_code(zrk::ACTION_IGNORE); }, false,
         {"#7 IMethodContext._set_all_resp_code(0)"}},
        {"_set_resp_code", [](MethodFrame& f) { f._set_resp_code(5, zrk::ACTION_ABORT); }, false,
         {"#7 IMethodContext._set_resp_code(5, 1)"}},
        {"_set_device_status", [](MethodFrame& f) { f._set_device_status(zrk::MASK_ALL, zrk::ACTION_IGNORE); }, false,
         {"#7 IMethodContext._set_device_status(255, 0)"}},
        {"abort", [](MethodFrame& f) { f.abort(); }, true, {"#7 IMethodContext.abort(0)"}},
        {"acknowledge", [](MethodFrame& f) { f.acknowledge(textOf(prompt), IDS_NONE); }, true,
         {publish, "#1 IMethodString.GetText() -> \"\"", "#7 IMethodContext.acknowledge(\"\", VT_I2 0) -> 0"}},
        {"add_abort_method", [](MethodFrame& f) { f.add_abort_method(L"return_to_normal"); }, false,
         {"#7 IMethodContext.add_abort_method(\"return_to_normal\") -> true"}},
        {"dassign", [](MethodFrame& f) { f.dassign(resolved(L"pressure"), 4.0f); }, false,
         {"#7 IMethodContext.dassign(\"pressure\", 4) -> true"}},
        {"delay", [](MethodFrame& f) { f.delay(5, textOf(prompt), IDS_ARRAY(ids)); }, true,
         {publish, "#1 IMethodString.GetText() -> \"\"",
          "#7 IMethodContext.delay(5, \"\", VT_BYREF|VT_ARRAY|VT_I4 [0, 0])"}},
        {"display_response_status", [](MethodFrame& f) { f.display_response_status(40, 3); }, true,
         {"#7 IMethodContext.display_response_status(40, 3)"}},
        {"display_xmtr_status", [](MethodFrame& f) { f.display_xmtr_status(L"xmtr_specific_status_0", 128); }, true,
         {"#7 IMethodContext.display_xmtr_status(\"xmtr_specific_status_0\", 128)"}},
        {"fassign", [](MethodFrame& f) { f.fassign(resolved(L"pressure"), 1.5f); }, false,
         {"#7 IMethodContext.fassign(\"pressure\", 1.5) -> true"}},
        {"fvar_value", [](MethodFrame& f) { f.fvar_value(resolved(L"pressure")); }, false,
         {"#7 IMethodContext.fvar_value(\"pressure\") -> 0"}},
        {"get_dev_var_value",
         [](MethodFrame& f) { f.get_dev_var_value(L"Enter %{1}", IDS_ARRAY(ids), resolved(L"pressure")); }, true,
         {publish, "#7 IMethodContext.get_dev_var_value(\"Enter %{1}\", VT_BYREF|VT_ARRAY|VT_I4 [0, 0], \"pressure\") -> 0"}},
        {"get_local_var_value", [](MethodFrame& f) { f.get_local_var_value(textOf(prompt), IDS_NONE, x); }, true,
         {publish, "#1 IMethodString.GetText() -> \"\"",
          "#7 IMethodContext.get_local_var_value(\"\", VT_I2 0, VT_BYREF|VT_R4 0) -> 0"}},
        {"get_more_status", [](MethodFrame& f) { f.get_more_status(status, more); }, true,
         {"#7 IMethodContext.get_more_status(#3, #4) -> 0"}},
        {"iassign", [](MethodFrame& f) { f.iassign(L"sensor_number_variable_code", 32767); }, false,
         {"#7 IMethodContext.iassign(\"sensor_number_variable_code\", 32767) -> true"}},
        {"ivar_value", [](MethodFrame& f) { f.ivar_value(L"sensor_number_variable_code"); }, false,
         {"#7 IMethodContext.ivar_value(\"sensor_number_variable_code\") -> 0"}},
        {"process_abort", [](MethodFrame& f) { f.process_abort(); }, true, {"#7 IMethodContext.process_abort()"}},
        {"remove_abort_method", [](MethodFrame& f) { f.remove_abort_method(L"return_to_normal"); }, false,
         {"#7 IMethodContext.remove_abort_method(\"return_to_normal\") -> false"}},
        {"select_from_list", [](MethodFrame& f) { f.select_from_list(textOf(prompt), IDS_NONE, textOf(options)); },
         true,
         {publish, "#1 IMethodString.GetText() -> \"\"", "#2 IMethodString.GetText() -> \"\"",
          "#7 IMethodContext.select_from_list(\"\", VT_I2 0, \"\") -> 0"}},
        {"send", [](MethodFrame& f) { f.send(3, status); }, true, {"#7 IMethodContext.send(3, #3) -> 0"}},
        {"send_command", [](MethodFrame& f) { f.send_command(38); }, true,
         {"#7 IMethodContext.send_command(38) -> 0"}},
        {"VARID", [](MethodFrame& f) { f.VARID(resolved(L"pressure")); }, true, {"#7 IMethodContext.VARID(\"pressure\") -> 1"}},
    };
    // Each case installs a context whose flag is already up, so IsAborted answers 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script("aborted\n");
        HRESULT hr = run(locals, [&](MethodFrame& f) {
            c.call(f);
            // This line shows in the trace only when the builtin has no abort check.
            f._set_no_device(zrk::ACTION_IGNORE);
        });
        EXPECT_EQ(hr, S_OK);
        Lines expected = concat(entry, c.lines);
        // The abort passes number their objects after the highest so far. For acknowledge the
        // highest is #8, so they use #9 to #12; for send_command it is #7, so they use #8 to #11.
        if (c.abortCheck)
            expected = concat(concat(expected, {"#7 IMethodContext.IsAborted() -> 1"}), emptyAbortPasses(7, nextId(expected)));
        else
            expected.push_back("#7 IMethodContext._set_no_device(0)");
        EXPECT_EQ(trace().lines(), expected);
    }
}

namespace two_texts {
// Two text locals of 60 characters, #1 and #2 in the trace.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(disp_string1, Text, 60);
ZRK_LOCAL(disp_string2, Text, 60);
ZRK_LOCALS_END(locals);
}  // namespace two_texts

// The text of a text local is read after PublishLocals and right before the call, prompt first.
TEST_F(FrameTest, TextArgumentsAreReadFromTheirLocalsAfterPublishing) {
    using namespace two_texts;
    // The context localizes to de and answers select_from_list with 1.
    script("language de\nselect 1\n");
    long choice = -1;
    HRESULT hr = run(locals, [&](MethodFrame& f) {
        // Storing a text localizes it through the context and sets it on the local's MethodString
        // right away, before any table is handed over.
        f.SetLocalText(disp_string1, L"Choose|de|Wählen");
        f.SetLocalText(disp_string2, L"Yes;No|de|Ja;Nein");
        // Both texts are read after SetLocalVariables, prompt before options, and the host's
        // choice comes back as the result.
        choice = f.select_from_list(zrk::textOf(disp_string1), zrk::IDS_NONE, zrk::textOf(disp_string2));
    });
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(choice, 1);
    const Lines expected = {
        "new MethodString -> #1",
        "#1 IMethodString.SetSize(60)",
        "new MethodString -> #2",
        "#2 IMethodString.SetSize(60)",
        "#3 IComponentModel.GetMethodContext(#4, \"test_method\") -> #5",
        "#5 IMethodContext.GetLocalizedText(\"Choose|de|Wählen\") -> \"Wählen\"",
        "#1 IMethodString.SetText(\"Wählen\")",
        "#5 IMethodContext.GetLocalizedText(\"Yes;No|de|Ja;Nein\") -> \"Ja;Nein\"",
        "#2 IMethodString.SetText(\"Ja;Nein\")",
        "#5 IMethodContext.SetLocalVariables(#6)",
        "#1 IMethodString.GetText() -> \"Wählen\"",
        "#2 IMethodString.GetText() -> \"Ja;Nein\"",
        "#5 IMethodContext.select_from_list(\"Wählen\", VT_I2 0, \"Ja;Nein\") -> 1",
        "#5 IMethodContext.IsAborted() -> 0",
    };
    EXPECT_EQ(trace().lines(), expected);
}

// ---- the abort check ---------------------------------------------------------------------------

TEST_F(FrameTest, AbortCheckFiresForAnyNonzeroFlagUnlessInAbortIsAnyNonzeroValue) {
    // fires tells whether the body ends through the abort passes or goes on to _set_no_device.
    struct Case {
        const char* script;
        VARIANT_BOOL inAbort;
        bool fires;
    };
    // Any nonzero flag fires while InAbort is VARIANT_FALSE, for example -1 or 256. Any nonzero
    // InAbort suppresses the check, including 1 and 2, not only VARIANT_TRUE.
    const Case cases[] = {
        {"", VARIANT_FALSE, false},
        {"aborted\nabort-value 0\n", VARIANT_FALSE, false},
        {"aborted\n", VARIANT_FALSE, true},
        {"aborted\nabort-value -1\n", VARIANT_FALSE, true},
        {"aborted\nabort-value 256\n", VARIANT_FALSE, true},
        {"aborted\n", VARIANT_TRUE, false},
        {"aborted\n", 1, false},
        {"aborted\nabort-value -1\n", 2, false},
        {"abort-after 1\n", VARIANT_FALSE, true},
    };
    for (const Case& c : cases) {
        // Labels the case with its script and InAbort value, because several scripts repeat.
        SCOPED_TRACE(std::string(c.script) + " InAbort " + std::to_string(c.inAbort));
        script(c.script);
        HRESULT hr = run(
            std::span<const LocalDecl>(),
            [](MethodFrame& f) {
                f.send_command(1);
                f._set_no_device(zrk::ACTION_IGNORE);
            },
            c.inAbort);
        EXPECT_EQ(hr, S_OK);
        const Lines& lines = trace().lines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "#3 IMethodContext.send_command(1) -> 0");
        // Only the prefix is compared, since the flag value differs between cases.
        EXPECT_EQ(lines[2].rfind("#3 IMethodContext.IsAborted() -> ", 0), 0u) << lines[2];
        if (c.fires)
            EXPECT_EQ(tail(lines, 3), emptyAbortPasses(3, 4));
        else
            EXPECT_EQ(tail(lines, 3), Lines{"#3 IMethodContext._set_no_device(0)"});
    }
}

namespace one_array {
// A two-element array; the host fills element 1 from VARID.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(var_ids, LongArray, 2);
ZRK_LOCALS_END(locals);
}  // namespace one_array

// The value of a builtin is used only after its abort check has passed: when the check ends the
// body, the store into the array does not happen and nothing later runs; as an abort method the
// flag is ignored and the value is stored.
TEST_F(FrameTest, BuiltinValueIsUsedOnlyAfterTheAbortCheck) {
    using namespace one_array;
    // The VARID result reaches var_ids[1] only once its abort check returns. The acknowledge then
    // shows the array through a new table.
    auto statements = [](MethodFrame& f) {
        f.Array(var_ids)[1] = f.VARID(resolved(L"pressure"));
        f.acknowledge(L"%{1}", zrk::IDS_ARRAY(var_ids));
    };
    script("varid pressure 7\naborted\n");
    // As an abort method the raised flag is ignored, IsAborted is still called after each builtin,
    // and 7 is stored, as [0, 7] shows.
    EXPECT_EQ(run(locals, statements, VARIANT_TRUE), S_OK);
    EXPECT_EQ(trace().lines(), (Lines{
                                   "#1 IComponentModel.GetMethodContext(#2, \"test_method\") -> #3",
                                   "#3 IMethodContext.VARID(\"pressure\") -> 7",
                                   "#3 IMethodContext.IsAborted() -> 1",
                                   "#3 IMethodContext.SetLocalVariables(#4)",
                                   "#3 IMethodContext.acknowledge(\"%{1}\", VT_BYREF|VT_ARRAY|VT_I4 [0, 7]) -> 0",
                                   "#3 IMethodContext.IsAborted() -> 1",
                               }));

    script("varid pressure 7\naborted\n");
    // With InAbort down the check after VARID ends the body: no table, no acknowledge, and the
    // passes use #4 to #7.
    EXPECT_EQ(run(locals, statements, VARIANT_FALSE), S_OK);
    EXPECT_EQ(trace().lines(), concat({"#1 IComponentModel.GetMethodContext(#2, \"test_method\") -> #3",
                                       "#3 IMethodContext.VARID(\"pressure\") -> 7", "#3 IMethodContext.IsAborted() -> 1"},
                                      emptyAbortPasses(3, 4)));
}

// ---- the abort methods -------------------------------------------------------------------------

// Three registered abort methods: one known body, one name neither the item list nor the
// dispatcher knows, another known body. Pass 1 runs them in list order with InAbort True, the same
// Obj and their own names; pass 2 asks the kernel for each entry of a fresh list; the body ends.
const char* const kThreeAbortMethods =
    "abort-after 1\n"
    "abort-method return_to_normal\n"
    "abort-method no_such_method\n"
    "abort-method warning_message\n";

// One builtin with an abort check, then one without; the policy line appears only if the body
// outlives the check.
auto sendThenPolicy = [](MethodFrame& f) {
    f.send_command(1);
    f._set_no_device(zrk::ACTION_IGNORE);
};

// Built once and cached. In pass 1 each entry is found in the item list, its attributes are
// fetched, then its name; a found entry runs its body as noticeRun, with the object numbers given,
// and is followed by IsAborted. The unknown entry is skipped after its name is read. Pass 2
// enumerates a fresh list and asks the kernel for each entry.
const Lines& threeAbortMethodsRun() {
    static const Lines lines = concat({
        {
            "#1 IComponentModel.GetMethodContext(#2, \"test_method\") -> #3",
            "#3 IMethodContext.send_command(1) -> 0",
            "#3 IMethodContext.IsAborted() -> 1",
            "#3 IMethodContext.GetAbortMethods() -> #4",
            "#4 IDispatch.Invoke(DISPID_NEWENUM) -> #5",
            "#5 IEnumVARIANT.Next(1) -> VT_DISPATCH #6",
            "#1 IComponentModel.GetItems() -> #7",
            "#7 IDDItemList.Find(#6) -> #8",
            "#8 IDDItem.GetMethodAttrs() -> #9",
            "#6 IItemRef.GetName() -> \"return_to_normal\"",
        },
        noticeRun(kReturnToNormal, kNoticeEnglish, {10, 1, 2, 3, 11}),
        {
            "#3 IMethodContext.IsAborted() -> 1",
            "#5 IEnumVARIANT.Next(1) -> VT_DISPATCH #12",
            "#1 IComponentModel.GetItems() -> #7",
            "#7 IDDItemList.Find(#12) -> null",
            "#12 IItemRef.GetName() -> \"no_such_method\"",
            "#5 IEnumVARIANT.Next(1) -> VT_DISPATCH #13",
            "#1 IComponentModel.GetItems() -> #7",
            "#7 IDDItemList.Find(#13) -> #14",
            "#14 IDDItem.GetMethodAttrs() -> #15",
            "#13 IItemRef.GetName() -> \"warning_message\"",
        },
        noticeRun(kWarningMessage, kWarningEnglish, {16, 1, 2, 3, 17}),
        {
            "#3 IMethodContext.IsAborted() -> 1",
            "#5 IEnumVARIANT.Next(1) -> none",
            "#3 IMethodContext.GetAbortMethods() -> #18",
            "#18 IDispatch.Invoke(DISPID_NEWENUM) -> #19",
            "#19 IEnumVARIANT.Next(1) -> VT_DISPATCH #6",
            "#20 IDDKernel.GetMethod(#6) -> #21",
            "#19 IEnumVARIANT.Next(1) -> VT_DISPATCH #12",
            "#20 IDDKernel.GetMethod(#12) -> #22",
            "#19 IEnumVARIANT.Next(1) -> VT_DISPATCH #13",
            "#20 IDDKernel.GetMethod(#13) -> #23",
            "#19 IEnumVARIANT.Next(1) -> none",
        },
    });
    return lines;
}

TEST_F(FrameTest, RunAbortMethodsRunsEveryAbortMethodThenAsksTheKernelForEach) {
    // Three abort methods listed, and a flag that fires at the first check.
    script(kThreeAbortMethods);
    EXPECT_EQ(run(std::span<const LocalDecl>(), sendThenPolicy), S_OK);
    EXPECT_EQ(trace().lines(), threeAbortMethodsRun());
    // Contexts are requested for the body and for each abort method that ran, but not for the
    // unknown name.
    EXPECT_EQ(model->contextRequests,
              (std::vector<std::wstring>{L"test_method", L"return_to_normal", L"warning_message"}));
    // The frame only reads the list.
    EXPECT_EQ(model->context->abortMethodNames(),
              (std::vector<std::wstring>{L"return_to_normal", L"no_such_method", L"warning_message"}));
}

// A failure inside an abort method ends the aborted body with that status: no later abort method,
// no second pass.
TEST_F(FrameTest, FailingAbortMethodEndsTheAbortedBody) {
    // A full aborted run gives the reference sequence; its lines match the host calls one to one,
    // as the sweep below checks.
    const Lines& clean = threeAbortMethodsRun();
    const std::string failing = "#3 IMethodContext.acknowledge(" + q(kNoticeEnglish) + ", VT_I2 0) -> 0";
    // A 1-based call number: the acknowledge inside the first abort body. If the line is missing,
    // find gives end, at becomes size + 1 and the assertion below stops the test.
    int at = static_cast<int>(std::find(clean.begin(), clean.end(), failing) - clean.begin()) + 1;
    ASSERT_LE(at, static_cast<int>(clean.size()));

    script(kThreeAbortMethods);
    // That call of the run fails with E_ACCESSDENIED; 0x80070005 is its value.
    trace().failAt(at, E_ACCESSDENIED);
    EXPECT_EQ(run(std::span<const LocalDecl>(), sendThenPolicy), E_ACCESSDENIED);
    // Everything before the failing call, then the failure itself; nothing follows, so there is no
    // IsAborted, no later abort method and no second pass.
    Lines expected(clean.begin(), clean.begin() + at - 1);
    expected.push_back("#3 IMethodContext.acknowledge(" + q(kNoticeEnglish) + ", VT_I2 0) failed 0x80070005");
    EXPECT_EQ(trace().lines(), expected);
}

// Runs the aborted body once per host call with that call failing. Clean, the run must make as
// many calls as the reference has lines, and no failing run may be listed as a problem.
TEST_F(FrameTest, EveryFailingHostCallOfAnAbortedRunEndsItWithThatStatus) {
    trace().clear();
    auto result = sweep([&] {
        script(kThreeAbortMethods);
        HRESULT hr = run(std::span<const LocalDecl>(), sendThenPolicy, VARIANT_FALSE, false);
        // Drops the tables this run collected before the sweep runs again.
        model->context->tables.clear();
        return hr;
    });
    EXPECT_EQ(result.clean, S_OK);
    EXPECT_EQ(result.calls, static_cast<int>(threeAbortMethodsRun().size()));
    EXPECT_TRUE(result.problems.empty()) << testing::PrintToString(result.problems);
}

// Abort methods run only from an abort check: none at a normal end, none while the flag is down.
TEST_F(FrameTest, NoAbortMethodRunsAtANormalEnd) {
    // One abort method comes from the script and one is added by the body; with the flag down
    // neither runs, and the body ends after its last check.
    script("abort-method warning_message\n");
    HRESULT hr = run(std::span<const LocalDecl>(), [](MethodFrame& f) {
        f.add_abort_method(L"return_to_normal");
        f.send_command(1);
    });
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(trace().lines(), (Lines{
                                   "#1 IComponentModel.GetMethodContext(#2, \"test_method\") -> #3",
                                   "#3 IMethodContext.add_abort_method(\"return_to_normal\") -> true",
                                   "#3 IMethodContext.send_command(1) -> 0",
                                   "#3 IMethodContext.IsAborted() -> 0",
                               }));
}

// ---- faults of the body's own ------------------------------------------------------------------

namespace own_faults {
// A Long that starts at 0 and a two-element array.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(n, Long);
ZRK_LOCAL(two, LongArray, 2);
ZRK_LOCALS_END(locals);
}  // namespace own_faults

TEST_F(FrameTest, OwnFaultsEndTheBodyWithTheirStatus) {
    using namespace own_faults;
    struct Case {
        const char* name;
        std::function<void(MethodFrame&)> statement;
        HRESULT status;
    };
    // Both array indexes fall outside 0..1. n is 0, so the overflow case adds 2147483647 and 1,
    // and the division case divides by 0. 32768 is one past the Integer range, and the fault comes
    // before the host is called. The fvar_value result is discarded, so only toSingle(1e39)
    // faults.
    const Case cases[] = {
        {"index past the end", [](MethodFrame& f) { f.Array(two)[2] = 1; }, DISP_E_BADINDEX},
        {"negative index", [](MethodFrame& f) { f.Array(two)[-1] = 1; }, DISP_E_BADINDEX},
        {"Long overflow", [](MethodFrame& f) { f.Long(n) = zrk::checked::add(2147483647L, f.Long(n) + 1); }, DISP_E_OVERFLOW},
        {"iassign beyond Integer", [](MethodFrame& f) { f.iassign(resolved(L"x"), 32768); }, DISP_E_OVERFLOW},
        {"division by zero", [](MethodFrame& f) { f.Long(n) = zrk::checked::div(1L, f.Long(n)); }, DISP_E_DIVBYZERO},
        {"Double into Single", [](MethodFrame& f) { f.fvar_value(resolved(L"big")); zrk::toSingle(1e39); }, DISP_E_OVERFLOW},
        // Handles that are not of this body's table: a programming fault, never a slot of another local.
        {"another body's local", [](MethodFrame& f) { f.Long(entry::slen1) = 1; }, E_UNEXPECTED},
        {"past the table", [](MethodFrame& f) { f.Array(every_builtin::ids)[0] = 1; }, E_UNEXPECTED},
        {"no local", [](MethodFrame& f) { f.Long(zrk::LongLocal()) = 1; }, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script("");
        HRESULT hr = run(locals, [&](MethodFrame& f) {
            c.statement(f);
            // Marks whether the body went on after the faulting statement.
            f.send_command(1);
        });
        EXPECT_EQ(hr, c.status);
        // A faulting statement must end the body with no later host call, and the out-of-range
        // iassign must never reach the host.
        for (const auto& line : trace().lines()) {
            EXPECT_EQ(line.find("send_command"), std::string::npos);
            EXPECT_EQ(line.find("iassign"), std::string::npos);
        }
    }
}

// Each case runs under guarded, so a fault shows as its HRESULT, and the value is compared only
// when the status is S_OK.
TEST(CheckedArithmetic, FaultsAndResults) {
    namespace ck = zrk::checked;
    struct Case {
        const char* name;
        std::function<double()> compute;
        HRESULT status;
        double value;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 65536 * 32768 is 2^31, one past the Long maximum. 16777216 is 2^24, where a float step is 2,
    // so adding 1.0f gives 16777216 but adding 1.0 in double gives 16777217. 0/0 and inf - inf
    // fault as invalid. 1e-60 flushed to 0 in float passes.
    const Case cases[] = {
        {"Long add", [] { return ck::add(2147483646L, 1L); }, S_OK, 2147483647.0},
        {"Long add overflow", [] { return ck::add(2147483647L, 1L); }, DISP_E_OVERFLOW, 0},
        {"Long sub overflow", [] { return ck::sub(-2147483647L - 1, 1L); }, DISP_E_OVERFLOW, 0},
        {"Long mul overflow", [] { return ck::mul(65536L, 32768L); }, DISP_E_OVERFLOW, 0},
        {"Integer operands compute in Long", [] { return ck::add(short(32767), short(1)); }, S_OK, 32768},
        {"Long div truncates", [] { return ck::div(-7L, 2L); }, S_OK, -3},
        {"Long div by zero", [] { return ck::div(7L, 0L); }, DISP_E_DIVBYZERO, 0},
        {"Long min / -1", [] { return ck::div(-2147483647L - 1, -1L); }, DISP_E_OVERFLOW, 0},
        {"Long rem by zero", [] { return ck::rem(7L, 0L); }, DISP_E_DIVBYZERO, 0},
        {"Single computes in float", [] { return ck::add(16777216.0f, 1.0f); }, S_OK, 16777216.0},
        {"Single with Double computes in double", [] { return ck::add(16777216.0f, 1.0); }, S_OK, 16777217.0},
        {"Single overflow", [] { return ck::mul(1e30f, 1e30f); }, DISP_E_OVERFLOW, 0},
        {"Double holds it", [] { return ck::mul(1e30, 1e30); }, S_OK, 1e30 * 1e30},
        {"division by zero", [] { return ck::div(1.0, 0.0); }, DISP_E_DIVBYZERO, 0},
        {"0 / 0 is invalid", [] { return ck::div(0.0f, 0.0f); }, DISP_E_OVERFLOW, 0},
        {"inf - inf is invalid", [=] { return ck::sub(inf, inf); }, DISP_E_OVERFLOW, 0},
        {"underflow passes", [] { return ck::mul(1e-30f, 1e-30f); }, S_OK, 0},
        {"Integer", [] { return zrk::toInteger(-32768); }, S_OK, -32768},
        {"Integer overflow", [] { return zrk::toInteger(32768); }, DISP_E_OVERFLOW, 0},
        {"Long rounds halves to even", [] { return zrk::toLong(2.5) + zrk::toLong(3.5) * 10 + zrk::toLong(-2.5) * 100; },
         S_OK, 2 + 40 - 200},
        {"Long limit", [] { return zrk::toLong(2147483647.4); }, S_OK, 2147483647.0},
        {"Long overflow", [] { return zrk::toLong(2147483647.5); }, DISP_E_OVERFLOW, 0},
        {"Long of NaN", [=] { return zrk::toLong(nan); }, DISP_E_OVERFLOW, 0},
        {"Single", [] { return zrk::toSingle(0.1); }, S_OK, double(0.1f)},
        {"Single limit", [] { return zrk::toSingle(3.4028235e38); }, S_OK, double(std::numeric_limits<float>::max())},
        {"Single overflow", [] { return zrk::toSingle(1e39); }, DISP_E_OVERFLOW, 0},
        {"Single of NaN", [=] { return zrk::toSingle(nan); }, DISP_E_OVERFLOW, 0},
        {"Single of infinity", [=] { return zrk::toSingle(-inf); }, DISP_E_OVERFLOW, 0},
    };
    for (const Case& c : cases) {
        // A sentinel, so a compute that never assigns shows as a wrong value.
        double value = -12345;
        HRESULT hr = zrk::guarded([&] { value = c.compute(); });
        EXPECT_EQ(hr, c.status) << c.name;
        if (c.status == S_OK) {
            EXPECT_EQ(value, c.value) << c.name;
        }
    }
    EXPECT_TRUE(std::isnan(ck::add(nan, 1.0)));  // a quiet NaN operand passes without a fault
}

// ---- member references -------------------------------------------------------------------------

constexpr zrk::MemberRef kSite435{L"dynamic_variables", 1, L"ANALOG_VALUE", zrk::kCommonMethodsFile, 435, 63, 69};

// The file text referenceMessage renders for kCommonMethodsFile.
const std::wstring kFile = LR"(00\\03\\0702\\CMN7_2.DDL)";

// The line is right-aligned to three places, as " 64" shows, and so is the column, as ",101"
// shows; "3843" is wider and is not cut. A NotCollection fault cites the first column (63); the
// other two faults cite the second (69).
TEST(ReferenceMessages, LineAndColumnAreRightAligned) {
    struct Case {
        zrk::MemberRef ref;
        zrk::ReferenceFault fault;
        std::wstring text;
    };
    const Case cases[] = {
        {kSite435, zrk::ReferenceFault::NotCollection, kFile + L": 435, 63: reference must evaluate to collections"},
        {kSite435, zrk::ReferenceFault::Nothing, kFile + L": 435, 69: reference evaluates to Nothing"},
        {kSite435, zrk::ReferenceFault::NotVariable, kFile + L": 435, 69: reference must evaluate to variables"},
        {{L"dynamic_variables", 1, L"ANALOG_VALUE", zrk::kCommonMethodsFile, 64, 79, 85},
         zrk::ReferenceFault::NotCollection, kFile + L":  64, 79: reference must evaluate to collections"},
        {{L"dynamic_variables", 1, L"ANALOG_VALUE", zrk::kCommonMethodsFile, 169, 95, 101},
         zrk::ReferenceFault::Nothing, kFile + L": 169,101: reference evaluates to Nothing"},
        {{L"sensor_variables", 0, L"SENSOR_TYPE", zrk::kDeviceMethodsFile, 3843, 38, 44},
         zrk::ReferenceFault::NotCollection,
         LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl:3843, 38: reference must evaluate to collections)"},
    };
    for (const Case& c : cases) EXPECT_EQ(zrk::referenceMessage(c.ref, c.fault), c.text);
}

struct ReferenceTest : FrameTest {
    // Resolves ref through ResolveMemberName against the given kernel and the fixture's model,
    // storing the resolved name; faults come back as HRESULTs.
    HRESULT resolve(IDDKernel* k, std::wstring* name, const zrk::MemberRef& ref = kSite435, bool clearTrace = true) {
        if (clearTrace) trace().clear();
        return zrk::guarded([&] { *name = std::wstring(zrk::ResolveMemberName(k, model.get(), ref).view()); });
    }
};

TEST_F(ReferenceTest, EachWayOfResolvingMakesItsCallsAndAtMostOneReport) {
    // Reaching the array element: an ItemRef for the array name, the array, then element 1 passed
    // as a short literal.
    const Lines toElement = {
        "new ItemRef -> #1",
        "#1 IItemRef.Init(\"dynamic_variables\", 8)",
        "#2 IDDKernel.GetItemArray(#1) -> #3",
        "#2 IDDKernel.GetArrayElement(#3, VT_I2 1) -> #4",
    };
    // For a collection element, the element's kind is read, then its collection attributes.
    const Lines toMember = concat(toElement, {
                                                 "#4 IDDItem.GetItemRef() -> #5",
                                                 "#5 IItemRef.GetKind() -> 9",
                                                 "#4 IDDItem.GetCollectionAttrs() -> #6",
                                             });
    // One report is a diagnostics fetch plus one ReportMessage, numbered first and first + 1.
    auto report = [](int first, const std::wstring& message) {
        return Lines{id(first) + " IComponentModel.GetDiagnostics() -> " + id(first + 1),
                     id(first + 1) + " IDiagnostics.ReportMessage(" + q(message) + ")"};
    };
    struct Case {
        const char* name;
        std::function<void(KernelObj&)> fixture;
        Lines lines;
        std::vector<std::wstring> messages;
        std::wstring result;
    };
    // A missing array or element gives "!Nothing!" without a report. An element that is not a
    // collection, a missing member, or a member that is not a variable each gives "!Nothing!" and
    // exactly one message.
    const Case cases[] = {
        {"resolved",
         [](KernelObj& k) {
             k.setElement(L"dynamic_variables", 1, L"pv_collection", KIND_COLLECTION);
             k.setMember(L"pv_collection", L"ANALOG_VALUE", L"ma_analog_output_1_value", KIND_VARIABLE);
         },
         concat(toMember,
                {"#2 IDDKernel.GetCollectionMember(#6, VT_BSTR \"ANALOG_VALUE\") -> #7", "#7 IDDItem.GetItemRef() -> #8",
                 "#8 IItemRef.GetKind() -> 0", "#7 IDDItem.GetItemRef() -> #8",
                 "#8 IItemRef.GetName() -> \"ma_analog_output_1_value\""}),
         {},
         L"ma_analog_output_1_value"},
        {"no such array", [](KernelObj& k) { k.missing(L"dynamic_variables"); },
         {"new ItemRef -> #1", "#1 IItemRef.Init(\"dynamic_variables\", 8)", "#2 IDDKernel.GetItemArray(#1) -> null"},
         {},
         L"!Nothing!"},
        {"no such element", [](KernelObj& k) { k.missingElement(L"dynamic_variables", 1); },
         concat(Lines(toElement.begin(), toElement.end() - 1), {"#2 IDDKernel.GetArrayElement(#3, VT_I2 1) -> null"}),
         {},
         L"!Nothing!"},
        {"element is a variable", [](KernelObj& k) { k.elementNotCollection(L"dynamic_variables", 1); },
         concat(concat(toElement, {"#4 IDDItem.GetItemRef() -> #5", "#5 IItemRef.GetKind() -> 0"}),
                report(6, kFile + L": 435, 63: reference must evaluate to collections")),
         {kFile + L": 435, 63: reference must evaluate to collections"},
         L"!Nothing!"},
        {"collection without the member",
         [](KernelObj& k) {
             k.setElement(L"dynamic_variables", 1, L"not_used_measurement", KIND_COLLECTION);
             k.missingMember(L"not_used_measurement", L"ANALOG_VALUE");
         },
         concat(concat(toMember, {"#2 IDDKernel.GetCollectionMember(#6, VT_BSTR \"ANALOG_VALUE\") -> null"}),
                report(7, kFile + L": 435, 69: reference evaluates to Nothing")),
         {kFile + L": 435, 69: reference evaluates to Nothing"},
         L"!Nothing!"},
        {"member is a menu",
         [](KernelObj& k) {
             k.setElement(L"dynamic_variables", 1, L"pv_collection", KIND_COLLECTION);
             k.setMember(L"pv_collection", L"ANALOG_VALUE", L"some_menu", KIND_MENU);
         },
         concat(concat(toMember, {"#2 IDDKernel.GetCollectionMember(#6, VT_BSTR \"ANALOG_VALUE\") -> #7",
                                  "#7 IDDItem.GetItemRef() -> #8", "#8 IItemRef.GetKind() -> 2"}),
                report(9, kFile + L": 435, 69: reference must evaluate to variables")),
         {kFile + L": 435, 69: reference must evaluate to variables"},
         L"!Nothing!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty kernel fixture, so earlier elements cannot leak in.
        kernel->clearFixtures();
        c.fixture(*kernel);
        // Cleared per case, so messages counts only this resolution's reports.
        model->diagnostics->messages.clear();
        std::wstring name;
        EXPECT_EQ(resolve(kernel.get(), &name), S_OK);
        EXPECT_EQ(name, c.result);
        EXPECT_EQ(trace().lines(), c.lines);
        std::vector<std::wstring> messages;
        // A null message shows as "<null>" so it stays visible in the comparison.
        for (auto& m : model->diagnostics->messages) messages.push_back(m.value_or(L"<null>"));
        EXPECT_EQ(messages, c.messages);
    }
}

// An element whose kind says collection but which has no collection attributes gives "!Nothing!"
// without any report.
TEST_F(ReferenceTest, CollectionElementWithoutCollectionAttributesIsNotReported) {
    Held<ElementKernelObj> k = make<ElementKernelObj>();
    Held<BareItemObj> element = make<BareItemObj>(L"pv_collection", KIND_COLLECTION);
    k->element = Held<IDispatch>(static_cast<IDispatch*>(element.get()));
    std::wstring name;
    EXPECT_EQ(resolve(k.get(), &name), S_OK);
    EXPECT_EQ(name, L"!Nothing!");
    EXPECT_EQ(trace().lines(), (Lines{
                                   "new ItemRef -> #1",
                                   "#1 IItemRef.Init(\"dynamic_variables\", 8)",
                                   "#2 IDDKernel.GetItemArray(#1) -> #3",
                                   "#2 IDDKernel.GetArrayElement(#3, VT_I2 1) -> #4",
                                   "#4 IDDItem.GetItemRef() -> #5",
                                   "#5 IItemRef.GetKind() -> 9",
                                   "#4 IDDItem.GetCollectionAttrs() -> null",
                               }));
    EXPECT_TRUE(model->diagnostics->messages.empty());
}

// The element is a collection with no such member, so the clean run takes the reporting path: ten
// calls, as many as the missing-member case's lines.
TEST_F(ReferenceTest, EveryFailingCallOfAReportingResolutionEndsIt) {
    kernel->setElement(L"dynamic_variables", 1, L"not_used_measurement", KIND_COLLECTION);
    trace().clear();
    auto result = sweep([&] {
        std::wstring name;
        return resolve(kernel.get(), &name, kSite435, false);
    });
    EXPECT_EQ(result.clean, S_OK);
    EXPECT_EQ(result.calls, 10);
    EXPECT_TRUE(result.problems.empty()) << testing::PrintToString(result.problems);
}

namespace indexed {
// dev_var serves as the reference's index; value is not used by the body.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(dev_var, Long);
ZRK_LOCAL(value, Long);
ZRK_LOCALS_END(locals);
}  // namespace indexed

// A builtin that receives a member reference resolves it first, afresh at every use, with a local
// index read when the resolution runs; the builtin gets the name, "!Nothing!" included.
TEST_F(ReferenceTest, BuiltinsResolveTheirReferenceAtEveryUse) {
    using namespace indexed;
    // The trailing dev_var makes the element index the local's value at resolution time, not the
    // literal 0.
    static constexpr zrk::MemberRef kType{L"sensor_variables", 0,   L"SENSOR_TYPE", zrk::kDeviceMethodsFile,
                                          3843,                 38,  44,             dev_var};
    // Elements 0 and 2 resolve to variables; element 3 is missing.
    kernel->setElement(L"sensor_variables", 0, L"sensor_a", KIND_COLLECTION);
    kernel->setMember(L"sensor_a", L"SENSOR_TYPE", L"sensor_a_type", KIND_VARIABLE);
    kernel->setElement(L"sensor_variables", 2, L"sensor_b", KIND_COLLECTION);
    kernel->setMember(L"sensor_b", L"SENSOR_TYPE", L"sensor_b_type", KIND_VARIABLE);
    kernel->missingElement(L"sensor_variables", 3);
    script("");
    // dev_var is 0, then 2, then 3; each builtin resolves the reference again, including the last
    // two, which both use 3.
    HRESULT hr = run(locals, [](MethodFrame& f) {
        f.ivar_value(kType);
        f.Long(dev_var) = 2;
        f.ivar_value(kType);
        f.Long(dev_var) = 3;
        // A failed resolution still calls the host, with "!Nothing!" as the name.
        f.iassign(kType, 5);
        f.get_dev_var_value(L"Type", zrk::IDS_NONE, kType);
    });
    EXPECT_EQ(hr, S_OK);
    Lines picked;
    // Keeps only the element lookups, context calls and ItemRef creations, and drops each line's
    // leading "#K " or "new ".
    for (const auto& line : trace().lines())
        if (line.find("GetArrayElement") != std::string::npos || line.find("IMethodContext.") != std::string::npos ||
            line.find("new ItemRef") != std::string::npos)
            picked.push_back(line.substr(line.find(' ') + 1));
    // The local index is passed by reference as a Long, unlike the short literal index of
    // kSite435.
    EXPECT_EQ(picked, (Lines{
                          "ItemRef -> #4",
                          "IDDKernel.GetArrayElement(#6, VT_BYREF|VT_I4 0) -> #7",
                          "IMethodContext.ivar_value(\"sensor_a_type\") -> 0",
                          "ItemRef -> #12",
                          "IDDKernel.GetArrayElement(#13, VT_BYREF|VT_I4 2) -> #14",
                          "IMethodContext.ivar_value(\"sensor_b_type\") -> 0",
                          "ItemRef -> #19",
                          "IDDKernel.GetArrayElement(#20, VT_BYREF|VT_I4 3) -> null",
                          "IMethodContext.iassign(\"!Nothing!\", 5) -> true",
                          "ItemRef -> #21",
                          "IDDKernel.GetArrayElement(#22, VT_BYREF|VT_I4 3) -> null",
                          "IMethodContext.SetLocalVariables(#23)",
                          "IMethodContext.get_dev_var_value(\"Type\", VT_I2 0, \"!Nothing!\") -> 0",
                          "IMethodContext.IsAborted() -> 0",
                      }));
}

}  // namespace
