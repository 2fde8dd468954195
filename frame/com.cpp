#include "frame/com.h"

#include <cstdio>

namespace zrk {
namespace {

// The outermost open request of this thread; null between requests.
thread_local HostRequest* current = nullptr;

ComPtr<IClassFactory> fetchFactory(const CLSID& clsid) {
    ComPtr<IClassFactory> factory;
    check(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                           reinterpret_cast<void**>(factory.GetAddressOf())));
    need(factory);
    return factory;
}

}  // namespace

HostRequest::HostRequest() noexcept : outermost_(current == nullptr) {
    if (outermost_) current = this;
}

// The factories go with the members, once this request is no longer the open one.
HostRequest::~HostRequest() {
    if (outermost_) current = nullptr;
}

IClassFactory* HostRequest::factory(const CLSID& clsid) {
    for (const Factory& f : factories_)
        if (IsEqualCLSID(f.clsid, clsid)) return f.factory.Get();
    ComPtr<IClassFactory> fetched = fetchFactory(clsid);
    factories_.push_back({clsid, std::move(fetched)});
    return factories_.back().factory.Get();
}

void HostRequest::createObject(const CLSID& clsid, REFIID iid, void** out) {
    // The factory stays held by the request (or by `own`) while the host creates the object, even
    // if a nested request adds factories meanwhile.
    ComPtr<IClassFactory> own;
    IClassFactory* factory = current ? current->factory(clsid) : (own = fetchFactory(clsid)).Get();
    check(factory->CreateInstance(nullptr, iid, out));
}

void traceUnexpected(const std::source_location& where, const char* what) noexcept {
    char text[1024];
    std::snprintf(text, sizeof text, "ZRKQWLV90537402: unexpected exception in %s (%s:%u)%s%s\n", where.function_name(),
                  where.file_name(), static_cast<unsigned>(where.line()), what ? ": " : "", what ? what : "");
    OutputDebugStringA(text);
}

}  // namespace zrk
