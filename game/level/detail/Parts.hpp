#pragma once
// Each subsystem's part of a level file is read and written by a file of its own
// (RunSettingsFile.cpp, BattleSettingsFile.cpp, ...), all from the same top-level object: the
// format is flat, and the reader checks at the end that every top-level key was read by some
// part. Parts are read in the order below; a later part may check against an earlier one.

#include "game/content/ContentCatalogue.hpp"
#include "game/level/LevelDefinition.hpp"
#include "game/level/detail/LevelNode.hpp"

namespace game::level::detail {

using OJson = nlohmann::ordered_json;

// Content names (piece looks, block shapes) must be in `content`.
RunSettings ReadRunSettings(Node& root, const content::ContentCatalogue& content);
BattleSettings ReadBattleSettings(Node& root, const RunSettings& run);
CameraSettings ReadCameraSettings(Node& root);
MetaSettings ReadMetaSettings(Node& root);
InterfaceSettings ReadInterfaceSettings(Node& root);

// After every key has been read: what is placed on the track lies within its length.
void CheckRunPlacements(const RunSettings& run);
void CheckBattlePlacements(const BattleSettings& battle, const RunSettings& run);
void CheckOnTrack(const RunSettings& run, const engine::Vec3& v, const std::string& where);

// Every member is written, so a written file documents its defaults.
void WriteRunSettings(const RunSettings& run, OJson& root);
void WriteBattleSettings(const BattleSettings& battle, OJson& root);
void WriteCameraSettings(const CameraSettings& cameras, OJson& root);
void WriteMetaSettings(const MetaSettings& meta, OJson& root);
void WriteInterfaceSettings(const InterfaceSettings& ui, OJson& root);

// Writing helpers the parts share.
OJson ToJson(const engine::Vec3& v);
OJson ToJson(const Placement& p);
std::string ToHex(const engine::Color& c);
std::string ToName(CharacterType t);
// A float as the shortest number that reads back as the same float: 20, 1.2 (not 20.0 or
// 1.2000000476837158).
OJson ToNumber(float f);

Placement ReadPlacement(Node& n);
// A string naming content of `kind`; the problem lists the names when `content` lacks it.
std::string ReadContentName(Node& n, const char* key, std::string def,
                            const content::ContentCatalogue& content, content::ContentKind kind);

} // namespace game::level::detail
