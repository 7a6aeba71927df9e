// The cameras' part of a level file: "cameras".
#include "game/level/detail/Parts.hpp"

namespace game::level::detail {
namespace {

// The keys must stay the same as those the shot lambda in ReadCameraSettings asks for.
OJson WriteShot(const CameraShot& s) {
    return {{"position", ToJson(s.position)},
            {"lookAt", ToJson(s.lookAt)},
            {"fieldOfView", ToNumber(s.fieldOfView)}};
}

} // namespace

// No key is required here: without "cameras" the level gets the three default views.
CameraSettings ReadCameraSettings(Node& root) {
    CameraSettings cameras;
    root.Object("cameras", [&](Node& c) {
        // Reads into a shot that already holds its own defaults, so a file giving just fieldOfView
        // for "fight" keeps that camera's position and lookAt.
        auto shot = [&](const char* key, CameraShot& s) {
            c.Object(key, [&](Node& k) {
                s.position = k.Vec3("position", s.position);
                s.lookAt = k.Vec3("lookAt", s.lookAt);
                s.fieldOfView = k.Float("fieldOfView", s.fieldOfView, 5.0f, 170.0f);
            });
        };
        shot("fight", cameras.fight);
        shot("lastPunch", cameras.lastPunch);
        // This camera follows the enemy, so it has an offset in place of a position and a lookAt
        // point.
        c.Object("finish", [&](Node& k) {
            cameras.finishOffset = k.Vec3("offset", cameras.finishOffset);
            cameras.finishFieldOfView =
                k.Float("fieldOfView", cameras.finishFieldOfView, 5.0f, 170.0f);
        });
    });
    return cameras;
}

void WriteCameraSettings(const CameraSettings& cameras, OJson& j) {
    j["cameras"] = {{"fight", WriteShot(cameras.fight)},
                    {"lastPunch", WriteShot(cameras.lastPunch)},
                    {"finish",
                     {{"offset", ToJson(cameras.finishOffset)},
                      {"fieldOfView", ToNumber(cameras.finishFieldOfView)}}}};
}

} // namespace game::level::detail
