/*
 * Carries out one action on a profile's preference store: it resolves the folder, opens the store
 * in the mode the action needs, then prints, gets, sets or resets. Set and reset change the open
 * store first and then call Save, and only when both succeed do they return 0. Values and the
 * reset count go to `out`; messages for failures go to `err`.
 */
#include "prefs_command.hpp"

#include "engine/platform/prefs/preferences.hpp"
#include "numbers.hpp"
#include "profile.hpp"
#include "store_json.hpp"

#include <ostream>

namespace app {

int RunPrefsCommand(const PrefsOptions& options, std::ostream& out, std::ostream& err) {
    const auto folder = ResolveProfileFolder(options.profile);
    if (!folder.folder) {
        err << "suitup: prefs: " << folder.error << '\n';
        return 1;
    }
    // Printing and reading change nothing: a read-only profile is fine, and a damaged store is
    // reported and left where it is (the game itself keeps it aside and starts afresh).
    const bool reads = options.action == PrefsOptions::Action::Print ||
                       options.action == PrefsOptions::Action::Get;
    auto opened = reads ? engine::Preferences::OpenForReading(*folder.folder)
                        : engine::Preferences::Open(*folder.folder);
    if (!opened) {
        err << "suitup: prefs: " << opened.Error() << '\n';
        return 1;
    }
    engine::Preferences& prefs = opened.Value();

    switch (options.action) {
    case PrefsOptions::Action::Print:
        out << DumpStore(StoreToJson(prefs)) << '\n';
        return 0;
    case PrefsOptions::Action::Get: {
        const auto kind = prefs.KindOf(options.key);
        // A missing key is an error, so the caller can tell it from a key that holds 0 or an empty
        // string.
        if (!kind) {
            err << "suitup: prefs: no key '" << options.key << "'\n";
            return 1;
        }
        if (*kind == engine::PrefKind::Int) {
            out << prefs.GetInt(options.key) << '\n';
        } else {
            out << prefs.GetString(options.key) << '\n';
        }
        return 0;
    }
    case PrefsOptions::Action::Set: {
        const auto kind = prefs.KindOf(options.key);
        const auto parsed = ParseWhole<int>(options.value);
        const auto number = parsed.value;
        bool written = false;
        // The stored kind wins over the look of the value: setting 42 on a string key stores the
        // text "42". For a new key, 42 makes an int, while "abc" makes a string.
        if (kind == engine::PrefKind::Int || (!kind && number)) {
            // Only an existing int key can get here without a number.
            if (!number) {
                err << "suitup: prefs: '" << options.key << "' holds a whole number; '"
                    << options.value
                    << (parsed.tooLarge ? "' is too large for one (at most 2147483647)\n"
                                        : "' is not one\n");
                return 1;
            }
            written = prefs.SetInt(options.key, *number, engine::Durability::PowerLoss);
        } else {
            written = prefs.SetString(options.key, options.value, engine::Durability::PowerLoss);
        }
        // Save is tried only when the change itself was accepted.
        if (!written || !prefs.Save()) {
            err << "suitup: prefs: could not write '" << options.key << "' to "
                << prefs.FilePath().string() << '\n';
            return 1;
        }
        return 0;
    }
    case PrefsOptions::Action::Reset: {
        // Counted before the delete, which empties the list.
        const auto count = prefs.Keys().size();
        if (!prefs.DeleteAll(engine::Durability::PowerLoss) || !prefs.Save()) {
            err << "suitup: prefs: could not clear " << prefs.FilePath().string() << '\n';
            return 1;
        }
        out << "removed " << count << (count == 1 ? " key" : " keys") << '\n';
        return 0;
    }
    }
    return 1;
}

} // namespace app
