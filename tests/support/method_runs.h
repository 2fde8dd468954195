#pragma once
// A host set up for method runs: the methods registered, a method context that answers from a
// script, one body run as the host runs it, and a failing-call sweep over runs. Also the expected
// calls of the two bodies that show one notice.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

namespace hosttest {

struct MethodRunTest : HostSetupTest {
    void prepare() override { ASSERT_EQ(host.init("InitMethods"), S_OK); }
    void release() override { host.model->context->tables.clear(); }

    // A new method context answering from `text`; earlier reports are forgotten.
    MethodContextObj& script(const std::string& text) {
        Script s;
        std::string error;
        if (!parseScript(text, s, &error)) ADD_FAILURE() << error;
        host.model->context = make<MethodContextObj>();
        host.model->context->setScript(std::move(s));
        host.model->diagnostics->messages.clear();
        return *host.model->context;
    }

    // ExecuteMethodBody as the host calls it, with the registered item of the method as Obj.
    HRESULT execute(const wchar_t* method, VARIANT_BOOL inAbort = VARIANT_FALSE, bool clearTrace = true) {
        Held<IDDItem> obj(host.model->items->find(method, KIND_METHOD));
        EXPECT_TRUE(obj);
        Bstr name(method);
        if (clearTrace) trace().clear();
        return host.dataModel->ExecuteMethodBody(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                 &inAbort);
    }

    // Every host call of a run of `method`, failing in turn (sweep()), ends the run with its status
    // and leaves nothing held; the run without a failure succeeds with more than `moreThan` calls.
    // `prepare` sets up the method context before each run; the tables handed to it are let go
    // after each.
    void expectEveryFailingCallEndsTheRun(const wchar_t* method, const std::function<void()>& prepare,
                                          int moreThan) {
        trace().clear();
        SweepResult result = sweep([&] {
            prepare();
            HRESULT hr = execute(method, VARIANT_FALSE, false);
            host.model->context->tables.clear();
            return hr;
        });
        EXPECT_EQ(result.clean, S_OK);
        EXPECT_GT(result.calls, moreThan);
        EXPECT_TRUE(result.problems.empty()) << testing::PrintToString(result.problems);
    }
};

// The two bodies that show one notice by acknowledge: the method, its text as the description
// writes it (every language) and the size of the text local that receives it.
struct NoticeBody {
    const wchar_t* method;
    const wchar_t* text;
    long size;
};
inline constexpr NoticeBody kReturnToNormal = {
    L"return_to_normal",
    L"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode automatique|de|"
    L"HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai",
    60};
inline constexpr NoticeBody kWarningMessage = {
    L"warning_message",
    L"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
    L"sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre.|de|WARNUNG-Vor Senden die "
    L"automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - "
    L".e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo "
    L"o-tokonntoro-runi modositekudasai.",
    126};

// The objects of one run of such a body, by their numbers in the trace: the text local, the
// component model, the method's item, the method context and the locals table.
struct NoticeObjects {
    int local, model, item, context, table;
};

// One run of `body` up to the end of its prompt, the text shown as `shown`: the text local made
// with its size; the method's context; the text in the current language, put in the local; the
// locals handed to the context; the local's text read back and acknowledged.
inline std::vector<std::string> noticeRun(const NoticeBody& body, std::wstring_view shown, const NoticeObjects& at) {
    auto id = [](int k) {
        std::string s("#");
        s += std::to_string(k);
        return s;
    };
    const std::string local = id(at.local), context = id(at.context), text = quote(shown);
    return {
        "new MethodString -> " + local,
        local + " IMethodString.SetSize(" + std::to_string(body.size) + ")",
        id(at.model) + " IComponentModel.GetMethodContext(" + id(at.item) + ", " + quote(body.method) + ") -> " +
            context,
        context + " IMethodContext.GetLocalizedText(" + quote(body.text) + ") -> " + text,
        local + " IMethodString.SetText(" + text + ")",
        context + " IMethodContext.SetLocalVariables(" + id(at.table) + ")",
        local + " IMethodString.GetText() -> " + text,
        context + " IMethodContext.acknowledge(" + text + ", VT_I2 0) -> 0",
    };
}

}  // namespace hosttest
