#pragma once
// The legacy clip player: a list of clips played directly, without a controller. With
// playAutomatically (the default) it plays its default clip (the first added, unless set) when
// it starts. A clip plays with its own loop flag; one that does not loop holds its last pose and
// stops at its end. Stepped at Stage::Animation like an animator, with the same clip events.

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/clip_event_dispatch.hpp"
#include "engine/anim/clip_playhead.hpp"
#include "engine/anim/rig.hpp"
#include "engine/scene/component.hpp"

#include <string_view>
#include <vector>

namespace engine {

class AnimationModule;

class ClipPlayer : public Cloneable<ClipPlayer> {
  public:
    ClipPlayer() = default;
    explicit ClipPlayer(std::vector<ClipPtr> clips, bool playAutomatically = true);
    // Same clips and settings, nothing playing.
    ClipPlayer(const ClipPlayer& other);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void AddClip(ClipPtr clip);
    bool SetDefaultClip(std::string_view name);
    const AnimationClip* defaultClip() const;
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

    // From the start; false (and a log line) when there is no such clip.
    bool Play();
    bool Play(std::string_view clip);
    // Fades from what is playing into the clip over `seconds`.
    bool CrossFade(std::string_view clip, float seconds);
    // Stops where it is; the pose stays.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view clip) const;
    const AnimationClip* currentClip() const { return current_.clip(); }
    double normalizedTime() const { return current_.normalizedTime(); }

    float speed() const { return speed_; }
    void SetSpeed(float speed);

  private:
    friend class AnimationModule;

    void Advance(float deltaTime);
    int IndexOf(std::string_view name) const;
    void Bind();
    void Begin(int clip, float fade);

    std::vector<ClipPtr> clips_;
    int default_ = -1;
    bool playAutomatically_ = true;
    float speed_ = 1.0f;

    bool playing_ = false;
    int currentIndex_ = -1, sourceIndex_ = -1;
    ClipPlayhead current_, source_;
    double fadeElapsed_ = 0.0, fadeDuration_ = 0.0;
    bool bound_ = false;
    Rig rig_;
    std::vector<std::vector<int>> bindings_;
    Pose pose_, fadePose_;
    std::vector<PassedEvent> passed_;
    ClipEventDispatch dispatch_;
};

} // namespace engine
