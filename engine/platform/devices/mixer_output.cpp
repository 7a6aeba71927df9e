#include "engine/platform/devices/mixer_output.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/native/shared_library.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace engine::platform {
namespace {

// SDL2_mixer's run-time name on every Linux distribution, for all of its 2.x releases.
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";
constexpr int kWantedRate = 48000;
constexpr int kChunkFrames = 512; // about 11 ms: a tap is heard with its frame

// Opened once and kept for the rest of the process, as the window keeps its GL driver:
// unloading it would drop what its codec libraries set up as they loaded (which then reads as
// a leak), and a later device would load it all again.
const native::SharedLibrary& MixerLibrary() {
    static const native::SharedLibrary library(kLibraryFile);
    return library;
}

// ALSA writes its complaints straight to stderr ("cannot find card '0'" on a machine without a
// sound card, before SDL tries its next driver); they go to the debug log instead, so every line
// the program writes to stderr stays its own.
void AlsaToDebugLog(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                    const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log::Debug("audio: ALSA: {}", text);
}

void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // The library SDL's ALSA driver loads; kept loaded, so the handler stays in place.
    static const native::SharedLibrary alsa("libasound.so.2");
    if (auto set = alsa.Find<SetHandler>("snd_lib_error_set_handler")) set(&AlsaToDebugLog);
}

template <class F>
bool Resolve(const native::SharedLibrary& library, const char* name, F& function) {
    function = library.Find<F>(name);
    return function != nullptr;
}

Mix_Chunk* AsChunk(void* chunk) {
    return static_cast<Mix_Chunk*>(chunk);
}

} // namespace

// The loaded library and the functions used from it.
struct MixerOutput::Library {
    const native::SharedLibrary* handle = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_GroupOldest) GroupOldest = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    bool audioStarted = false; // SDL's audio subsystem, started for the device
    bool deviceOpen = false;

    ~Library() {
        if (deviceOpen) CloseAudio();
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool ResolveAll() {
        const native::SharedLibrary& l = *handle;
        return Resolve(l, "Mix_OpenAudio", OpenAudio) && Resolve(l, "Mix_CloseAudio", CloseAudio) &&
               Resolve(l, "Mix_QuerySpec", QuerySpec) &&
               Resolve(l, "Mix_AllocateChannels", AllocateChannels) &&
               Resolve(l, "Mix_QuickLoad_RAW", QuickLoadRaw) &&
               Resolve(l, "Mix_FreeChunk", FreeChunk) &&
               Resolve(l, "Mix_PlayChannelTimed", PlayChannelTimed) &&
               Resolve(l, "Mix_HaltChannel", HaltChannel) &&
               Resolve(l, "Mix_GroupOldest", GroupOldest) && Resolve(l, "Mix_Playing", Playing);
    }
};

std::unique_ptr<MixerOutput> MixerOutput::Open(int channels) {
    auto library = std::make_unique<Library>();
    library->handle = &MixerLibrary();
    if (!library->handle->Loaded()) {
        log::Info("audio: SDL2_mixer is not installed ({}); effects are not heard",
                  library->handle->Failure());
        return nullptr;
    }
    if (!library->ResolveAll()) {
        log::Info("audio: {} lacks a function; effects are not heard", kLibraryFile);
        return nullptr;
    }
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info("audio: no sound device ({}); effects are not heard", SDL_GetError());
        return nullptr;
    }
    library->audioStarted = true;
    if (library->OpenAudio(kWantedRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        log::Info("audio: no sound device ({}); effects are not heard", SDL_GetError());
        return nullptr;
    }
    library->deviceOpen = true;
    int rate = 0, speakers = 0;
    Uint16 format = 0;
    if (library->QuerySpec(&rate, &format, &speakers) == 0 || format != AUDIO_S16SYS || rate < 1 ||
        speakers < 1) {
        log::Info("audio: the sound device plays a format the game does not make; effects are "
                  "not heard");
        return nullptr;
    }
    library->AllocateChannels(std::max(channels, 1));

    std::unique_ptr<MixerOutput> output(new MixerOutput());
    output->library_ = std::move(library);
    output->rate_ = rate;
    output->speakers_ = speakers;
    const char* driver = SDL_GetCurrentAudioDriver();
    log::Info("audio: {} Hz, {} mixer channels ({})", rate, std::max(channels, 1),
              driver ? driver : "unknown driver");
    return output;
}

MixerOutput::~MixerOutput() {
    if (!library_) return;
    library_->HaltChannel(-1);
    for (void* chunk : chunks_)
        if (chunk) library_->FreeChunk(AsChunk(chunk));
}

int MixerOutput::Load(std::span<const float> samples) {
    if (samples.empty()) return -1;
    std::vector<std::int16_t> frames;
    frames.reserve(samples.size() * static_cast<std::size_t>(speakers_));
    for (const float x : samples) {
        const auto v =
            static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
        frames.insert(frames.end(), static_cast<std::size_t>(speakers_), v);
    }
    Mix_Chunk* chunk =
        library_->QuickLoadRaw(reinterpret_cast<Uint8*>(frames.data()),
                               static_cast<Uint32>(frames.size() * sizeof(std::int16_t)));
    if (!chunk) return -1;
    samples_.push_back(std::move(frames)); // the chunk reads this buffer, which a move keeps
    chunks_.push_back(chunk);
    return static_cast<int>(chunks_.size()) - 1;
}

void MixerOutput::Play(int sound) {
    if (sound < 0 || static_cast<std::size_t>(sound) >= chunks_.size()) return;
    Mix_Chunk* chunk = AsChunk(chunks_[static_cast<std::size_t>(sound)]);
    if (library_->PlayChannelTimed(-1, chunk, 0, -1) >= 0) return;
    const int oldest = library_->GroupOldest(-1);
    if (oldest < 0) return;
    library_->HaltChannel(oldest);
    library_->PlayChannelTimed(oldest, chunk, 0, -1);
}

void MixerOutput::StopAll() {
    library_->HaltChannel(-1);
}

int MixerOutput::PlayingChannels() const {
    return library_->Playing(-1);
}

} // namespace engine::platform
