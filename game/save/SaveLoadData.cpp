/*
 * Points each listed cell at one sink, using the field list that also drives the document.
 */
#include "game/save/SaveLoadData.hpp"

#include "game/save/SaveFields.hpp"

namespace game {

void BindRecord(SaveLoadData& data, RecordSink* sink) {
    save_fields::Sections(data, [&](const char*, auto& section, auto fields) {
        fields(section, [&](const char*, auto& cell) { cell.BindTo(sink); });
    });
}

} // namespace game
