#pragma once
// `suitup prefs`: prints every key of the profile's preference store as one JSON object (ints
// as numbers, strings as strings, keys in byte order), or reads, writes or clears keys.
// --set keeps a key's kind: an int key takes only a whole number; a new key is an int when
// the value is a whole number that fits, else a string. Writes are durable before it returns.

#include "options.hpp"

#include <iosfwd>

namespace app {

// The exit status: 0 done, 1 failed (the message is on `err`).
int RunPrefsCommand(const PrefsOptions& options, std::ostream& out, std::ostream& err);

} // namespace app
