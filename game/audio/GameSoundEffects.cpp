// How each of the game's sounds is made. Bright and short, as a casual game's feedback should
// be: sine and triangle tones for the melody, squares only through a low-pass, noise only as a
// short, filtered thump or whoosh, so nothing buzzes or hisses. Pitches are notes of C major.

#include "game/audio/GameSound.hpp"

#include <initializer_list>

namespace game {
namespace {

using engine::audio::Add;
using engine::audio::Chord;
using engine::audio::Effect;
using engine::audio::Envelope;
using engine::audio::Note;
using engine::audio::Voice;
using engine::audio::Wave;

// Notes, Hz.
constexpr float C4 = 261.63f, E4 = 329.63f, F4 = 349.23f, Fs4 = 369.99f, G4 = 392.0f;
constexpr float C5 = 523.25f, E5 = 659.26f, G5 = 783.99f, A5 = 880.0f;
constexpr float C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f, A6 = 1760.0f;
constexpr float C7 = 2093.0f, E7 = 2637.0f, G7 = 3136.0f, A7 = 3520.0f;

// Struck: at full level at once, dying away over `ring` seconds.
Voice Struck(Wave wave, float hz, float start, float ring, float gain, float endHz = 0.0f) {
    Voice v = Note(wave, hz, start, ring, gain);
    v.endHz = endHz;
    v.envelope = Envelope{0.002f, ring, 0.0f, 0.01f};
    return v;
}

// Held at `sustain` of its peak until `hold`, then released over `release`.
Voice Held(Wave wave, float hz, float start, float hold, float release, float gain,
           float sustain = 0.7f, float attack = 0.004f) {
    Voice v = Note(wave, hz, start, hold, gain);
    v.envelope = Envelope{attack, 0.06f, sustain, release};
    return v;
}

// A square softened to a reed-like tone.
Voice Soft(Voice v, float duty, float lowpassHz) {
    v.wave = Wave::Square;
    v.duty = duty;
    v.lowpassHz = lowpassHz;
    return v;
}

Voice Glide(Voice v, float endHz) {
    v.endHz = endHz;
    return v;
}

// A bell's strike: inharmonic partials, the higher ones dying sooner.
void Bell(Effect& e, float hz, float start, float ring, float gain) {
    struct Partial {
        float ratio, gain, ring;
    };
    for (const Partial p : {Partial{1.0f, 1.0f, 1.0f}, Partial{2.0f, 0.55f, 0.7f},
                            Partial{2.76f, 0.35f, 0.55f}, Partial{5.4f, 0.12f, 0.35f}})
        e.voices.push_back(Struck(Wave::Sine, hz * p.ratio, start, ring * p.ring, gain * p.gain));
}

Effect MakePiece() {
    Effect e;
    e.voices.push_back(Struck(Wave::Sine, 660.0f, 0.0f, 0.12f, 1.0f, 990.0f));
    e.voices.push_back(Struck(Wave::Triangle, 1320.0f, 0.0f, 0.10f, 0.3f, 1980.0f));
    e.voices.push_back(Struck(Wave::Sine, G6, 0.05f, 0.16f, 0.5f));
    e.level = 0.8f;
    return e;
}

Effect MakeCostume() {
    Effect e;
    float at = 0.0f;
    for (const float hz : {C5, E5, G5, C6}) {
        e.voices.push_back(Soft(Struck(Wave::Square, hz, at, 0.18f, 0.45f), 0.25f, 2800.0f));
        e.voices.push_back(Struck(Wave::Sine, hz, at, 0.2f, 0.6f));
        at += 0.07f;
    }
    Add(e, Chord(Held(Wave::Triangle, C6, at, 0.25f, 0.35f, 0.45f), {0.0f, 4.0f, 7.0f}));
    e.voices.push_back(Struck(Wave::Sine, C7, at, 0.4f, 0.2f));
    return e;
}

Effect MakePieceLost() {
    Effect e;
    e.voices.push_back(Glide(
        Soft(Held(Wave::Square, 440.0f, 0.0f, 0.16f, 0.08f, 0.6f, 0.6f), 0.5f, 1400.0f), 196.0f));
    e.voices.push_back(Struck(Wave::Noise, 1800.0f, 0.0f, 0.07f, 0.8f, 400.0f));
    e.voices.push_back(Struck(Wave::Sine, 220.0f, 0.0f, 0.2f, 0.7f, 110.0f));
    e.level = 0.9f;
    return e;
}

Effect MakeDiamond() {
    Effect e;
    e.voices.push_back(Struck(Wave::Sine, A6, 0.0f, 0.12f, 0.8f));
    e.voices.push_back(Struck(Wave::Sine, E7, 0.06f, 0.3f, 1.0f));
    e.voices.push_back(Struck(Wave::Sine, A7, 0.06f, 0.18f, 0.3f));
    e.level = 0.75f;
    return e;
}

Effect MakeGate() {
    Effect e;
    e.voices.push_back(
        Glide(Held(Wave::Noise, 500.0f, 0.0f, 0.25f, 0.15f, 0.5f, 0.8f, 0.08f), 5000.0f));
    e.voices.push_back(Glide(Held(Wave::Sine, G4, 0.0f, 0.3f, 0.2f, 0.6f, 0.7f, 0.02f), G5));
    e.voices.push_back(
        Glide(Held(Wave::Triangle, 588.0f, 0.0f, 0.3f, 0.2f, 0.3f, 0.7f, 0.02f), 1176.0f));
    e.voices.push_back(Struck(Wave::Sine, G6, 0.3f, 0.3f, 0.4f));
    e.level = 0.85f;
    return e;
}

Effect MakePunch() {
    Effect e;
    // The smack in the middle of the range, where a phone's speaker plays it; the low thump
    // under it is felt more than heard there.
    e.voices.push_back(Struck(Wave::Noise, 2500.0f, 0.0f, 0.06f, 1.0f, 700.0f));
    e.voices.push_back(Struck(Wave::Triangle, 500.0f, 0.0f, 0.09f, 0.7f, 200.0f));
    e.voices.push_back(Struck(Wave::Sine, 220.0f, 0.0f, 0.12f, 0.7f, 80.0f));
    return e;
}

Effect MakeHit() {
    Effect e;
    e.voices.push_back(Struck(Wave::Noise, 1800.0f, 0.0f, 0.1f, 1.0f, 400.0f));
    e.voices.push_back(
        Soft(Struck(Wave::Square, 400.0f, 0.0f, 0.16f, 0.5f, 200.0f), 0.4f, 1200.0f));
    e.voices.push_back(Struck(Wave::Sine, 160.0f, 0.0f, 0.2f, 0.6f, 60.0f));
    e.level = 0.95f;
    return e;
}

Effect MakeKnockout() {
    Effect e;
    e.voices.push_back(Struck(Wave::Noise, 4000.0f, 0.0f, 0.5f, 0.9f, 300.0f));
    e.voices.push_back(Struck(Wave::Triangle, 300.0f, 0.0f, 0.3f, 0.6f, 100.0f));
    e.voices.push_back(Struck(Wave::Sine, 110.0f, 0.0f, 0.7f, 0.7f, 40.0f));
    // The enemy's slow-motion fall: a whistle gliding down.
    e.voices.push_back(
        Glide(Held(Wave::Triangle, 1200.0f, 0.05f, 0.6f, 0.3f, 0.35f, 0.6f, 0.05f), 200.0f));
    e.voices.push_back(Struck(Wave::Sine, C7, 0.0f, 0.25f, 0.25f));
    return e;
}

Effect MakeWin() {
    Effect e;
    float at = 0.0f;
    for (const float hz : {G5, C6, E6}) {
        e.voices.push_back(Soft(Held(Wave::Square, hz, at, 0.09f, 0.05f, 0.45f), 0.25f, 3000.0f));
        e.voices.push_back(Held(Wave::Triangle, hz, at, 0.09f, 0.05f, 0.5f));
        at += 0.11f;
    }
    Add(e, Chord(Held(Wave::Triangle, C6, at, 0.45f, 0.45f, 0.4f), {0.0f, 4.0f, 7.0f, 12.0f}));
    e.voices.push_back(Soft(Held(Wave::Square, C5, at, 0.45f, 0.45f, 0.25f), 0.25f, 2000.0f));
    float sparkle = at;
    for (const float hz : {C7, E7, G7}) {
        e.voices.push_back(Struck(Wave::Sine, hz, sparkle, 0.3f, 0.2f));
        sparkle += 0.11f;
    }
    return e;
}

Effect MakeLose() {
    Effect e;
    // A sad trombone: three steps down, then a long note sagging.
    const auto horn = [&e](float hz, float at, float hold, float release, float endHz) {
        e.voices.push_back(
            Glide(Held(Wave::Triangle, hz, at, hold, release, 0.7f, 0.8f, 0.02f), endHz));
        e.voices.push_back(
            Glide(Soft(Held(Wave::Square, hz, at, hold, release, 0.3f, 0.8f, 0.02f), 0.5f, 1600.0f),
                  endHz));
    };
    float at = 0.0f;
    for (const float hz : {G4, Fs4, F4}) {
        horn(hz, at, 0.18f, 0.07f, hz);
        at += 0.26f;
    }
    horn(E4, at, 0.45f, 0.3f, 0.94f * E4);
    e.voices.push_back(Held(Wave::Sine, C4, at, 0.45f, 0.3f, 0.3f, 0.8f, 0.02f));
    e.level = 0.85f;
    return e;
}

Effect MakeButton() {
    Effect e;
    e.voices.push_back(Struck(Wave::Sine, 1400.0f, 0.0f, 0.035f, 1.0f, 1000.0f));
    e.voices.push_back(Struck(Wave::Triangle, 2800.0f, 0.0f, 0.02f, 0.2f));
    e.level = 0.55f;
    return e;
}

Effect MakeFight() {
    Effect e;
    Bell(e, A5, 0.0f, 0.6f, 1.0f);
    Bell(e, A5, 0.2f, 0.8f, 1.0f);
    e.level = 0.9f;
    return e;
}

} // namespace

Effect GameSoundEffect(GameSound sound) {
    Effect e;
    switch (sound) {
    case GameSound::Piece:
        e = MakePiece();
        break;
    case GameSound::Costume:
        e = MakeCostume();
        break;
    case GameSound::PieceLost:
        e = MakePieceLost();
        break;
    case GameSound::Diamond:
        e = MakeDiamond();
        break;
    case GameSound::Gate:
        e = MakeGate();
        break;
    case GameSound::Punch:
        e = MakePunch();
        break;
    case GameSound::Hit:
        e = MakeHit();
        break;
    case GameSound::Knockout:
        e = MakeKnockout();
        break;
    case GameSound::Win:
        e = MakeWin();
        break;
    case GameSound::Lose:
        e = MakeLose();
        break;
    case GameSound::Button:
        e = MakeButton();
        break;
    case GameSound::Fight:
        e = MakeFight();
        break;
    }
    // Noise voices differ from sound to sound, yet each sound is the same every time.
    e.seed = 0x5eed0000u + static_cast<std::uint32_t>(sound);
    return e;
}

} // namespace game
