#pragma once
// A host for command builds: one ComputeCmdAttrs from a cleared trace, and the names a data-item
// list of the host ends up holding.

#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

namespace hosttest {

struct CommandBuildTest : HostSetupTest {
    // One ComputeCmdAttrs on `obj` (a fresh object when none is given), from a cleared trace.
    HRESULT build(const std::wstring& name, Held<CmdAttrsObj>* obj = nullptr) {
        Held<CmdAttrsObj> fresh = makeCmdAttrs(name);
        if (!obj) obj = &fresh;
        if (!*obj) *obj = fresh;
        trace().clear();
        return host.compute(name, **obj);
    }

    // The names the list holds, in list order: variables by name, constants by value ("254"), an
    // item without a reference as "(none)".
    static std::vector<std::wstring> entries(DataItemListObj* list) {
        std::vector<std::wstring> out;
        for (size_t i = 0; list && i < list->entries.size(); ++i) {
            DataItemObj* d = list->at(i);
            if (d->dataKind == 0)
                out.push_back(std::to_wstring(d->constant ? (*d->constant)->iVal : -1));
            else
                out.push_back(d->reference ? refInfo(d->reference.get()).name : L"(none)");
        }
        return out;
    }
};

}  // namespace hosttest
