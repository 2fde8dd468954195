#pragma once
// Whether COM will load the component that ddprobe was built with: both classes registered, each
// resolving to the component's DLL beside ddprobe.exe. Read from the live registry, as COM reads it.

#include <string>

struct RegistrationCheck {
    // notHere: a class not registered, registered to another file, or with a value that names no
    // file (of another type, or empty); unreadable: the registry could not be read.
    enum Outcome { registeredHere, notHere, unreadable } outcome = registeredHere;
    std::string problem;  // what is wrong, one line (empty when registered here)
};
RegistrationCheck checkRegistration();
