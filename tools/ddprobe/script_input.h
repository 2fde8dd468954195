#pragma once
// The script of attrs, check and run (--script FILE): read, at most kScriptLimit bytes, and parsed.

#include <cstddef>
#include <string>

#include "recording_host/script.h"

// The most a script may hold: 1 MiB.
inline constexpr size_t kScriptLimit = 1048576;

// Reads the script that --script names: none for "" (the empty script), standard input for "-",
// else a file, relative to the current folder. The script's name in every message is
// ZRK_PROBE_SCRIPT_NAME where that is set (a script that runs ddprobe hands it the file its caller
// named), else "standard input" for "-", else FILE. False, with one line on standard error, when
// the script cannot be read, holds more than kScriptLimit bytes (no more than that is read) or is
// refused by the reader.
bool readScript(const std::wstring& file, hosttest::Script& script);
