#pragma once
// A host set up for method runs: the methods registered, a method context that answers from a
// script, and one body run as the host runs it.

#include <gtest/gtest.h>

#include <string>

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
};

}  // namespace hosttest
