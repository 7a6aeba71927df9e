#include "auto_player.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/GameC.hpp"
#include "game/run/MoveByPointer.hpp"
#include "game/run/OBSTCLMover.hpp"
#include "game/run/OBTSCLRotator.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "game/scenes/level/LevelInfo.hpp"
#include "recorder.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>

namespace app {

namespace {
using Touch = engine::PointerEvent::Phase;

// The loading cover takes presses for a while after a level loads.
constexpr double kCoverLifts = 0.5;
// Where the finger goes down: the play area, clear of the bottom panel and the top bar.
constexpr engine::Vec2 kPressAt{0.5f, 0.5f};
// A finger moves the pointer at most this fast sideways (world units a second): a brisk swipe.
constexpr float kMostSteer = 30.0f;
// Steering: the sideways error closed per second, the share of the hero's speed it may go
// sideways, how far the heading asked for leads the one the hero has, its largest angle.
constexpr float kSteerGain = 5.0f;
constexpr float kMostSideways = 0.9f;
constexpr float kLagLead = 1.0f;
constexpr float kMostHeading = 1.35f; // radians
// The pointer is kept this far inside its reach.
constexpr float kLaneMargin = 0.3f;
// And this far from the middle of a track edge (its half thickness, the hero's half width and
// a little room).
constexpr float kEdgeRoom = 1.4f;
constexpr float kStraight = 0.999f; // the cosine of an edge's angle to the run
// Let go this far before the finish line: the hero walks on over it.
constexpr float kReleaseBefore = 4.0f;
// About six battle taps a second, as a quick player does.
constexpr double kTapEvery = 1.0 / 6.0;
constexpr double kClickEvery = 0.25;
// A press that has not started the run by then was taken by something else.
constexpr double kStartWait = 0.5;
// The win screen's video button is tried for this long before the close button is taken.
constexpr double kVideoPatience = 6.0;
// Game seconds a phase may last before the player gives up on the game.
constexpr double kLoadLimit = 30.0;
constexpr double kRunLimit = 600.0;
constexpr double kFinishLimit = 60.0;
constexpr double kBattleLimit = 60.0;
constexpr double kScreenLimit = 60.0;
constexpr int kBarWidth = 30;
// A spinner's sweep is followed over the hero's crossing, this many steps of this many seconds
// either side of the moment it arrives (its speed can change by a fifth), and the hero fills
// this much of the track's length.
constexpr int kCrossingSteps = 3;
constexpr float kCrossingStep = 0.05f;
constexpr float kHeroHalfDepth = 0.5f;

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.starts_with(prefix);
}

void Collect(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
    out.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        Collect(o.child(i), out);
}
// Where a block spinning about the vertical crosses the hero's way (sideways, in world units
// along `right`) while the hero runs through it: the block is seen as a bar along its longer
// axis, as thick as its shorter one, turned on to each moment of the crossing. None when it is
// clear of the crossing the whole time.
struct Across {
    float from, to;
};
std::optional<Across> SpinnerCrossing(const game::OBTSCLRotator& spinner,
                                      const engine::BoxCollider& box, engine::Vec3 heroAt,
                                      engine::Vec3 forward, engine::Vec3 right, float runSpeed) {
    const engine::Transform& own = spinner.transform();
    const engine::Transform& t = box.transform();
    const engine::Quat inverse = glm::inverse(own.rotation());
    const engine::Vec3 offset = inverse * (t.TransformPoint(box.center()) - own.position());
    const engine::Quat relative = inverse * t.rotation();
    const engine::Vec3 half = box.size() * t.lossyScale() / 2.0f;
    const bool alongX = half.x >= half.z;
    const engine::Vec3 axis = alongX ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 0, 1};
    const float length = alongX ? half.x : half.z, thick = alongX ? half.z : half.x;
    const float arrive = glm::dot(own.position() - heroAt, forward) / runSpeed;
    std::optional<Across> out;
    for (int k = -kCrossingSteps; k <= kCrossingSteps; ++k) {
        const float dt = static_cast<float>(k) * kCrossingStep;
        const float when = std::max(arrive + dt, 0.0f);
        const engine::Quat turned =
            own.rotation() * engine::EulerDegrees(spinner.currentRot * when);
        const engine::Vec3 centre = own.position() + turned * offset;
        const engine::Vec3 dir = turned * relative * axis;
        // The stretch of the bar within the band the hero fills at that moment.
        const float bandAt = glm::dot(heroAt - centre, forward) + runSpeed * (arrive + dt);
        const float band = kHeroHalfDepth + thick;
        const float along = glm::dot(dir, forward);
        float lo = -length, hi = length;
        if (std::abs(along) > 1e-4f) {
            const float a = (bandAt - band) / along, b = (bandAt + band) / along;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        } else if (std::abs(bandAt) > band) {
            continue;
        }
        if (lo > hi) continue;
        const float x1 = glm::dot(centre + dir * lo, right),
                    x2 = glm::dot(centre + dir * hi, right);
        const Across now{std::min(x1, x2) - thick, std::max(x1, x2) + thick};
        out = out ? Across{std::min(out->from, now.from), std::max(out->to, now.to)} : now;
    }
    return out;
}

// What stands in the way is the shown layout's blocks (or the obstacle's own volume), each seen
// across the track however it is turned; a spinning one where it will sweep as the hero comes
// through (the circle it sweeps when it turns about more than the vertical), a sliding one
// along the whole of its path, since it moves faster than a hero can be steered round it.
void AddObstacle(const engine::GameObject& o, const ObstacleParts& parts, engine::Vec3 heroAt,
                 engine::Vec3 pointerAt, engine::Vec3 forward, engine::Vec3 right, float runSpeed,
                 std::vector<TrackItem>& items) {
    const engine::Vec3 origin = o.transform().position();
    std::vector<engine::Vec3> shifts{engine::Vec3{0.0f}};
    if (const auto* slider = parts.slider.Get()) {
        const engine::GameObject* parent = o.parent();
        const auto world = [&](engine::Vec3 local) {
            return parent ? parent->transform().TransformPoint(local) : local;
        };
        const engine::Vec3 from = world(slider->StartPos) - origin;
        const engine::Vec3 to = world(slider->EndPos) - origin;
        shifts = {from, (from + to) / 2.0f, to};
    }
    const auto* spinner = parts.spinner.Get();
    const bool yawOnly = spinner && std::abs(spinner->currentRot.x) < 1e-3f &&
                         std::abs(spinner->currentRot.z) < 1e-3f;
    const float ahead = glm::dot(origin - heroAt, forward);
    for (const auto& ref : parts.boxes) {
        // As a search of the active children would find them today.
        const engine::BoxCollider* box = ref.Get();
        if (!box || !box->gameObject().activeInHierarchy()) continue;
        if (yawOnly) {
            const auto crossing = SpinnerCrossing(*spinner, *box, heroAt, forward, right, runSpeed);
            if (crossing)
                items.push_back(
                    {TrackItem::Kind::Obstacle, ahead,
                     (crossing->from + crossing->to) / 2.0f - glm::dot(pointerAt, right),
                     (crossing->to - crossing->from) / 2.0f, false});
            continue;
        }
        const engine::Transform& t = box->transform();
        engine::Vec3 at = t.TransformPoint(box->center());
        const engine::Vec3 half = box->size() * t.lossyScale() / 2.0f;
        float across = std::abs(glm::dot(right, t.TransformDirection({1, 0, 0}))) * half.x +
                       std::abs(glm::dot(right, t.TransformDirection({0, 0, 1}))) * half.z;
        if (spinner) {
            const engine::Vec3 arm = at - origin;
            across = std::hypot(arm.x, arm.z) + std::hypot(half.x, half.z);
            at = origin;
        }
        for (const engine::Vec3& shift : shifts)
            items.push_back({TrackItem::Kind::Obstacle, glm::dot(at + shift - heroAt, forward),
                             glm::dot(at + shift - pointerAt, right), across, false});
    }
}
// The hero runs at its own speed towards the pointer, a few units behind it, and turns its
// heading after it in a fifth of a second or so. The sideways speed wanted closes `error` in
// about a fifth of a second; the heading it needs is pushed a little past, for the lag; the
// pointer goes where that heading points. Sideways from the hero.
float PointerFor(const engine::GameObject& hero, const engine::Transform& pointer, float error) {
    const engine::Transform& h = hero.transform();
    const engine::Vec3 forward = pointer.forward(), right = pointer.right();
    const auto* mover = hero.GetComponent<game::MoveByPointer>();
    const float speed = std::max(mover ? mover->speed : 10.0f, 1.0f);
    const float behind = std::max(glm::dot(pointer.position() - h.position(), forward), 0.5f);
    const float heading = std::atan2(glm::dot(h.forward(), right), glm::dot(h.forward(), forward));
    const float sideways =
        std::clamp(kSteerGain * error, -kMostSideways * speed, kMostSideways * speed);
    const float wanted = std::asin(sideways / speed);
    const float aim =
        std::clamp(wanted + kLagLead * (wanted - heading), -kMostHeading, kMostHeading);
    return behind * std::tan(aim);
}
} // namespace

std::string FormatSummary(const LevelSummary& s) {
    return fmt::format("level {}: {}, hero {}, parts {}/{}, diamonds {}, {}, multiplier x{}, "
                       "reward {}, coins {}",
                       s.level, s.scene, s.hero, s.parts, s.maxParts, s.diamonds,
                       s.won ? "won" : "lost", s.multiplier, s.reward, s.coins);
}

AutoPlayer::AutoPlayer(engine::Runtime& runtime, engine::ui::Interface& ui,
                       AutoPlaySettings settings, Recorder* recorder)
    : runtime_(runtime), ui_(ui), settings_(settings), recorder_(recorder) {}

void AutoPlayer::OnTrace(const engine::Trace::Record& record) {
    const auto type = record.find("type");
    const auto name = record.find("name");
    if (type == record.end() || *type != "event" || name == record.end() || !name->is_string())
        return;
    const std::string& event = name->get_ref<const std::string&>();
    const auto args = record.find("args");
    const auto first = [&]() -> const engine::Trace::Record* {
        if (args == record.end() || !args->is_array() || args->empty()) return nullptr;
        return &(*args)[0];
    };
    if (event == "OnLevelLoaded") {
        loaded_ = true;
    } else if (event == "OnLevelStart") {
        started_ = true;
        if (const auto* n = first(); n && n->is_number_integer()) levelNumber_ = n->get<int>() + 1;
    } else if (event == "OnGameStart") {
        running_ = true;
    } else if (event == "OnFinish") {
        finished_ = true;
    } else if (event == "OnLevelEnd") {
        const auto* win = first();
        ended_ = win && win->is_boolean() ? win->get<bool>() : (win && *win != 0);
    }
}

void AutoPlayer::Enter(Phase phase) {
    phase_ = phase;
    since_ = runtime_.time().GameTime();
    next_ = since_;
}

AutoPlayer::State AutoPlayer::Fail(const std::string& why) {
    EndProgress();
    error_ = fmt::format("--autoplay: level {}: {}", levelNumber_, why);
    return State::Failed;
}

void AutoPlayer::Pointer(Touch phase, engine::Vec2 at) {
    finger_ = at;
    pressed_ = phase != Touch::Up;
    engine::PointerEvent e;
    e.phase = phase;
    e.position = at;
    if (recorder_) recorder_->Pointer(e, ui_.screenSize());
    ui_.QueuePointer(e);
}

int AutoPlayer::Coins() const {
    const game::SaveLoadSystem* save = game::SaveLoadSystem::Instance();
    return save && save->Data() ? save->Data()->Game.Coins.Value() : 0;
}

engine::GameObject* AutoPlayer::Hero() const {
    const game::PointerController* pointer = game::PointerController::Instance();
    return pointer ? pointer->Mover.Get() : nullptr;
}

void AutoPlayer::LookAtLevel() {
    seen_.clear();
    walls_.clear();
    finish_ = nullptr;
    engine::GameObject* level = runtime_.Find("Level");
    if (!level) return;
    if (const auto* info = level->GetComponent<game::level::LevelInfo>())
        current_.scene = std::filesystem::path(info->file()).filename().string();
    std::vector<engine::GameObject*> all;
    Collect(*level, all);
    for (engine::GameObject* o : all) {
        const std::string& name = o->name();
        const auto* box = o->GetComponent<engine::BoxCollider>();
        const float halfWidth = box ? box->size().x / 2.0f : 0.5f;
        if (StartsWith(name, "Piece_") && o->GetComponent<game::Snapable>()) {
            seen_.push_back(
                {TrackItem::Kind::Piece, o, 0.0f, {}, o->GetComponent<game::Snapable>(), {}});
        } else if (StartsWith(name, "Diamond_"))
            seen_.push_back({TrackItem::Kind::Diamond, o, 0.0f, {}, {}, {}});
        else if (StartsWith(name, "Obstecl_")) {
            ObstacleParts parts{
                o->GetComponent<game::OBSTCLMover>(), o->GetComponent<game::OBTSCLRotator>(), {}};
            for (engine::BoxCollider* b : o->GetComponentsInChildren<engine::BoxCollider>(true))
                parts.boxes.emplace_back(b);
            seen_.push_back({TrackItem::Kind::Obstacle, o, halfWidth, {}, {}, std::move(parts)});
        } else if (StartsWith(name, "Gate_")) {
            // "Gate_<hero>_<side>"
            const std::string rest = name.substr(5);
            seen_.push_back(
                {TrackItem::Kind::Gate, o, halfWidth, rest.substr(0, rest.find('_')), {}, {}});
        } else if ((name == "WallLeft" || name == "WallRight") && box)
            walls_.push_back(o);
        else if (name == "Finish" && !finish_)
            finish_ = o;
    }
}

std::optional<float> AutoPlayer::FinishAhead() const {
    const engine::GameObject* hero = Hero();
    const engine::GameObject* finish = finish_.Get();
    if (!hero || !finish) return std::nullopt;
    const engine::Transform& t = hero->transform();
    return glm::dot(finish->transform().position() - t.position(), t.forward());
}

void AutoPlayer::Steer() {
    game::PointerController* pointer = game::PointerController::Instance();
    const engine::GameObject* hero = Hero();
    if (!pointer || !hero) return;
    const engine::Transform& p = pointer->transform();
    // Along the track as the pointer runs it, so a turned section is seen the right way round.
    const engine::Vec3 forward = p.forward();
    const engine::Vec3 right = p.right();
    const engine::Vec3 heroAt = hero->transform().position();
    const std::string heroName = hero->name().substr(hero->name().find('_') + 1);

    // The hero keeps a fixed distance behind the pointer: it comes on at the pointer's speed.
    const float runSpeed = std::max(pointer->speed, 1.0f);
    std::vector<TrackItem> items;
    items.reserve(seen_.size());
    for (const Seen& s : seen_) {
        const engine::GameObject* o = s.object.Get();
        if (!o || !o->activeInHierarchy()) continue;
        if (s.kind == TrackItem::Kind::Piece) {
            const auto* piece = s.piece.Get();
            if (!piece || !piece->IsLying()) continue;
        }
        if (s.kind == TrackItem::Kind::Obstacle) {
            AddObstacle(*o, s.obstacle, heroAt, p.position(), forward, right, runSpeed, items);
            continue;
        }
        const engine::Vec3 at = o->transform().position();
        items.push_back({s.kind, glm::dot(at - heroAt, forward), glm::dot(at - p.position(), right),
                         s.halfWidth, s.gateHero == heroName});
    }
    const float dt = runtime_.time().DeltaTime();
    if (dt <= 0.0f) return;
    const float heroSide = glm::dot(heroAt - p.position(), right);
    const Lane lane = SteerLane(p, heroAt);
    const float wanted = SteerTarget(items, heroSide, lane);
    const float step = std::clamp(PointerFor(*hero, p, wanted - heroSide) + heroSide,
                                  -kMostSteer * dt, kMostSteer * dt);
    if (std::abs(step) < 1e-4f) return;
    // A drag moves the pointer by its pixels times the drag factor and the frame's duration.
    const float pixels = step / (game::PointerController::kDragFactor * dt);
    Pointer(Touch::Move, finger_ + engine::Vec2{pixels, 0.0f});
}

Lane AutoPlayer::SteerLane(const engine::Transform& p, engine::Vec3 heroAt) const {
    const float px = glm::dot(p.position(), p.right());
    Lane lane{game::PointerController::kMinX + kLaneMargin - px,
              game::PointerController::kMaxX - kLaneMargin - px};
    // Off the edges of the track, where a hero would only scrape along.
    for (const auto& ref : walls_) {
        const engine::GameObject* wall = ref.Get();
        const auto* box = wall ? wall->GetComponent<engine::BoxCollider>() : nullptr;
        if (!box || !wall->activeInHierarchy()) continue;
        const engine::Transform& t = box->transform();
        const engine::Vec3 centre = t.TransformPoint(box->center());
        const engine::Vec3 along = t.TransformDirection({0, 0, 1});
        const float halfLength = box->size().z * t.lossyScale().z / 2.0f;
        // The edges of the straight stretch the hero is on: a bent section has its own elsewhere.
        if (std::abs(glm::dot(heroAt - centre, along)) > halfLength ||
            std::abs(glm::dot(along, p.forward())) < kStraight)
            continue;
        const float side = glm::dot(centre - p.position(), p.right());
        const float heroSide = glm::dot(heroAt - p.position(), p.right());
        if (wall->name() == "WallLeft" && side < heroSide)
            lane.from = std::max(lane.from, side + kEdgeRoom);
        else if (wall->name() == "WallRight" && side > heroSide)
            lane.to = std::min(lane.to, side - kEdgeRoom);
    }
    lane.to = std::max(lane.to, lane.from);
    return lane;
}

void AutoPlayer::NoteRun() {
    if (const engine::GameObject* hero = Hero()) {
        current_.hero = hero->name().substr(hero->name().find('_') + 1);
        if (const auto* body = hero->GetComponent<game::PlayerData>()) {
            current_.parts = body->GetCountOfParts();
            current_.maxParts = body->GetMaxPartsCount();
        }
    }
}

bool AutoPlayer::TryClick(const char* name) {
    if (!ui_.ClickButton(name).clicked) return false;
    if (recorder_) recorder_->Click(name, ui_.screenSize());
    return true;
}

void AutoPlayer::Progress(double share) {
    if (!settings_.progress) return;
    const int done = static_cast<int>(std::clamp(share, 0.0, 1.0) * kBarWidth);
    std::fprintf(settings_.progress, "\rsuitup: level %d/%d [%s%s] %3d%%",
                 static_cast<int>(done_.size()) + 1, settings_.levels,
                 std::string(static_cast<std::size_t>(done), '#').c_str(),
                 std::string(static_cast<std::size_t>(kBarWidth - done), '-').c_str(),
                 static_cast<int>(std::clamp(share, 0.0, 1.0) * 100.0));
    std::fflush(settings_.progress);
    barShown_ = true;
}

void AutoPlayer::EndProgress() {
    if (!barShown_) return;
    std::fputs("\r\033[K", settings_.progress);
    std::fflush(settings_.progress);
    barShown_ = false;
}

AutoPlayer::State AutoPlayer::BeforeFrame() {
    const double now = runtime_.time().GameTime();
    const double in = now - since_;
    switch (phase_) {
    case Phase::WaitLevel:
        if (!loaded_) {
            if (in > kLoadLimit)
                return Fail(fmt::format("no level loaded within {} s", kLoadLimit));
            break;
        }
        loaded_ = finished_ = running_ = false;
        ended_.reset();
        levelSince_ = now;
        current_ = {};
        current_.level = levelNumber_;
        coinsBefore_ = Coins();
        Enter(Phase::Settle);
        break;
    case Phase::Settle:
        if (in + 1e-6 < kCoverLifts) break;
        LookAtLevel();
        if (const auto ahead = FinishAhead()) finishStart_ = std::max(*ahead, 1.0f);
        Pointer(Touch::Down, kPressAt * ui_.screenSize());
        Enter(Phase::Run);
        break;
    case Phase::Run: {
        if (!running_) {
            // Something above the play area (an interstitial) took the press: lift and try again.
            if (in > kStartWait) {
                Pointer(Touch::Up, finger_);
                if (now - levelSince_ > kLoadLimit)
                    return Fail(fmt::format("no OnGameStart within {} s of pressing", kLoadLimit));
                Enter(Phase::Settle);
            }
            break;
        }
        if (ended_ || finished_) {
            Enter(Phase::ToFinish);
            break;
        }
        const auto ahead = FinishAhead();
        if (ahead && *ahead < kReleaseBefore) {
            NoteRun();
            Pointer(Touch::Up, finger_);
            Enter(Phase::ToFinish);
            break;
        }
        if (in > kRunLimit) return Fail(fmt::format("no finish within {} s", kRunLimit));
        Steer();
        if (ahead && runtime_.time().FrameCount() % 15 == 0) Progress(1.0 - *ahead / finishStart_);
        break;
    }
    case Phase::ToFinish:
        if (pressed_) Pointer(Touch::Up, finger_);
        if (ended_) {
            Enter(Phase::Screen);
        } else if (finished_) {
            NoteRun();
            Enter(Phase::Battle);
        } else if (in > kFinishLimit) {
            return Fail(fmt::format("no OnFinish within {} s of letting go", kFinishLimit));
        }
        break;
    case Phase::Battle:
        if (ended_) {
            if (pressed_) Pointer(Touch::Up, finger_);
            Enter(Phase::Screen);
            break;
        }
        if (in > kBattleLimit)
            return Fail(fmt::format("no OnLevelEnd within {} s of OnFinish", kBattleLimit));
        if (pressed_) {
            Pointer(Touch::Up, finger_);
        } else if (now + 1e-6 >= next_) {
            Pointer(Touch::Down, kPressAt * ui_.screenSize());
            next_ += kTapEvery;
        }
        if (runtime_.time().FrameCount() % 15 == 0) Progress(1.0);
        break;
    case Phase::Screen: {
        if (now + 1e-6 < next_) break;
        next_ = now + kClickEvery;
        if (in > kScreenLimit)
            return Fail(fmt::format("the {} screen had no button to press within {} s",
                                    *ended_ ? "win" : "lose", kScreenLimit));
        // A click that goes through can start the next level within it, which clears the
        // level's counters: they are read first.
        started_ = loaded_ = false;
        current_.won = *ended_;
        if (const game::GameC* game = game::GameC::Instance()) {
            current_.diamonds = game->DiamondsCurrentLevel;
            current_.multiplier = game->MultiplayerCurrentLevel;
        }
        if (current_.hero.empty()) NoteRun();
        bool clicked = false;
        if (!*ended_)
            clicked = TryClick("LoseUI/button");
        else if (settings_.takeVideo && in < kVideoPatience)
            clicked = TryClick("getRewardButton");
        else
            clicked = TryClick("closeWithoutRewardButton");
        if (!clicked) break;
        Enter(Phase::Leaving);
        break;
    }
    case Phase::Leaving:
        // The coins are in once the next level starts (a video's reward arrives when it closes).
        if (!started_) {
            if (in > kScreenLimit)
                return Fail(fmt::format("no next level within {} s of the screen", kScreenLimit));
            break;
        }
        current_.coins = Coins();
        current_.reward = current_.coins - coinsBefore_;
        EndProgress();
        if (settings_.summaries) {
            std::fprintf(settings_.summaries, "%s\n", FormatSummary(current_).c_str());
            std::fflush(settings_.summaries);
        }
        done_.push_back(current_);
        if (static_cast<int>(done_.size()) >= settings_.levels) return State::Finished;
        Enter(Phase::WaitLevel);
        break;
    }
    return State::Running;
}

} // namespace app
