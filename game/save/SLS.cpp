/*
 * Forwards to the save component, looked up anew on each call. Without one, Save logs an error and
 * writes nothing; an open batch still holds Save back.
 */
#include "game/save/SLS.hpp"

#include "engine/core/log.hpp"
#include "game/save/SaveLoadSystem.hpp"

namespace game {

SaveLoadData* SLS::Data() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    if (!system) {
        engine::log::Error("SLS.Data: there is no save component");
        return nullptr;
    }
    return system->Data();
}

void SLS::Save() {
    if (SaveLoadSystem* system = SaveLoadSystem::Instance())
        system->SaveData();
    else
        engine::log::Error("SLS.Save: there is no save component");
}

} // namespace game
