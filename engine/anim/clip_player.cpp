/*
 * Plays one clip at a time on the object's bones, with a second playhead for a clip being faded
 * out. The play calls end in Begin(), which only sets up the playheads and the fade; Advance()
 * then moves them, samples, blends and applies the pose, and sends the events last. bindings_ runs
 * parallel to clips_: the first Advance() builds it and AddClip() extends it from then on.
 */
#include "engine/anim/clip_player.hpp"

#include "engine/anim/animation_module.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <cmath>

namespace engine {

ClipPlayer::ClipPlayer(std::vector<ClipPtr> clips, bool playAutomatically)
    : playAutomatically_(playAutomatically) {
    for (auto& c : clips)
        AddClip(std::move(c));
}

// Playback and binding state keep their defaults, so the copy binds to its own object on its first
// Advance().
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Cloneable(other), clips_(other.clips_), default_(other.default_),
      playAutomatically_(other.playAutomatically_), speed_(other.speed_) {}

void ClipPlayer::OnEnable() {
    runtime().Module<AnimationModule>().Add(*this);
}

void ClipPlayer::OnDisable() {
    if (auto* m = runtime().FindModule<AnimationModule>()) m->Remove(*this);
}

void ClipPlayer::Start() {
    if (playAutomatically_ && default_ >= 0) Play();
}

void ClipPlayer::AddClip(ClipPtr clip) {
    if (!clip) {
        log::Error("clip player: an empty clip is ignored");
        return;
    }
    clips_.push_back(std::move(clip));
    if (default_ < 0) default_ = 0;
    // Before the first Bind() nothing is added here, since Bind() covers the whole list.
    if (bound_) bindings_.push_back(rig_.Bind(*clips_.back()));
}

int ClipPlayer::IndexOf(std::string_view name) const {
    // Of clips sharing a name, the first added is found.
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i]->name() == name) return static_cast<int>(i);
    return -1;
}

bool ClipPlayer::SetDefaultClip(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) {
        log::Error("clip player: no clip \"{}\" to make the default", name);
        return false;
    }
    default_ = i;
    return true;
}

const AnimationClip* ClipPlayer::defaultClip() const {
    return default_ >= 0 ? clips_[static_cast<std::size_t>(default_)].get() : nullptr;
}

bool ClipPlayer::Play() {
    if (default_ < 0) {
        log::Warning("clip player: nothing to play, it has no clips");
        return false;
    }
    Begin(default_, 0.0f);
    return true;
}

bool ClipPlayer::Play(std::string_view clip) {
    return CrossFade(clip, 0.0f);
}

bool ClipPlayer::CrossFade(std::string_view clip, float seconds) {
    const int i = IndexOf(clip);
    if (i < 0) {
        log::Warning("clip player: no clip \"{}\"; nothing played", clip);
        return false;
    }
    // A negative, zero or non-finite time becomes an immediate cut.
    Begin(i, std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f);
    return true;
}

void ClipPlayer::Begin(int clip, float fade) {
    // A fade needs something playing to fade from; otherwise the clip starts at full weight. A
    // fade begun during another takes the newer clip as its source and drops the older one.
    const bool fading = fade > 0.0f && playing_ && currentIndex_ >= 0;
    sourceIndex_ = fading ? currentIndex_ : -1;
    source_ = fading ? current_ : ClipPlayhead();
    fadeElapsed_ = 0.0;
    fadeDuration_ = fade;
    currentIndex_ = clip;
    current_ = ClipPlayhead(clips_[static_cast<std::size_t>(clip)].get());
    current_.Restart();
    playing_ = true;
}

void ClipPlayer::Stop() {
    playing_ = false;
    sourceIndex_ = -1;
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return playing_ && current_.clip() && current_.clip()->name() == clip;
}

void ClipPlayer::SetSpeed(float speed) {
    // The negated comparison also refuses NaN.
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        log::Error("clip player: speed {} refused; speeds are 0 or more", speed);
        return;
    }
    speed_ = speed;
}

void ClipPlayer::Bind() {
    rig_ = Rig(gameObject());
    bindings_.clear();
    for (const auto& clip : clips_)
        bindings_.push_back(rig_.Bind(*clip));
    bound_ = true;
}

void ClipPlayer::Advance(float deltaTime) {
    if (!playing_) return;
    if (!bound_) Bind();
    const double step = static_cast<double>(deltaTime) * speed_;
    const bool fading = sourceIndex_ >= 0;
    // The source's events are appended first, so they come first among ties in the stable sort of
    // Deliver().
    if (fading) source_.Advance(step, passed_);
    current_.Advance(step, passed_);

    const auto& binding = bindings_[static_cast<std::size_t>(currentIndex_)];
    rig_.Sample(*current_.clip(), binding, current_.sampleTime(), pose_);
    if (fading) {
        // The step is already scaled by speed_: at speed 2 a 0.1 s frame moves a 0.5 s fade on by
        // 0.2 s, to w = 0.4. fadeDuration_ is above zero whenever there is a source.
        fadeElapsed_ += step;
        const double w = fadeElapsed_ / fadeDuration_;
        if (w < 1.0) {
            rig_.Sample(*source_.clip(), bindings_[static_cast<std::size_t>(sourceIndex_)],
                        source_.sampleTime(), fadePose_);
            for (std::size_t i = 0; i < pose_.size(); ++i)
                pose_[i] = Blend(fadePose_[i], pose_[i], static_cast<float>(w));
        } else {
            sourceIndex_ = -1;
        }
    }
    rig_.Apply(pose_);
    // A clip that ends during its fade-in stays playing, held at its end, until the fade is over.
    // The flag is cleared before the events go out, so a handler that starts a clip is not undone.
    if (current_.finished() && sourceIndex_ < 0) playing_ = false;

    // Clips are only ever added, so the events handlers are sent stay alive.
    dispatch_.Deliver(gameObject(), passed_);
}

} // namespace engine
