#include "platform/sdl/loudspeaker.h"

#include <cmath>
#include <span>
#include <utility>

#include "platform/retune.h"

namespace fern::platform::sdl {
namespace {

using timeline::Sound;
using timeline::SoundSource;

/// Longer than any effect lasts: one that the page no longer wants is freed once it has surely ended.
constexpr std::chrono::seconds kIdleTime{3};
constexpr int kForever = -1;

/// The device has streamed the tune into the buffer; the bus lays the effects over it.
void sum(void* bus, Uint8* stream, int bytes) {
    static_cast<SoundBus*>(bus)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

Uint32 configuredAudio() {
#ifdef __LINUX__
    // Without this folder no sound server runs for the user, and looking for one would make folders in their home.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("PULSE_SERVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
#endif
    return SDL_INIT_AUDIO;
}

}  // namespace

Loudspeaker::Device::Device() : audio_(configuredAudio()) {
    Mix_Init(MIX_INIT_OGG);
    // Mixing in floating point lets the sum pass full scale unharmed until the limiter has seen it.
    open_ =
        audio_.running() && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
    // The bus mixes the effects itself, to glide each in and out.
    if (open_) Mix_AllocateChannels(0);
}

Loudspeaker::Device::~Device() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

Loudspeaker::Loudspeaker(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {
    if (device_.open()) Mix_SetPostMix(sum, &bus_);
}

Loudspeaker::~Loudspeaker() {
    if (device_.open()) Mix_SetPostMix(nullptr, nullptr);
}

void Loudspeaker::playEffect(const Sound& sound, SoundSource source, timeline::Variation variation) {
    if (!device_.open()) return;
    Effect& effect = effectFor(sound);
    effect.lastWanted = std::chrono::steady_clock::now();
    effect.waiting.push_back({source, variation});
    startWaiting(effect);
}

void Loudspeaker::keepReady(std::span<const Sound* const> effects) {
    if (!device_.open()) return;
    const auto now = std::chrono::steady_clock::now();
    for (auto& [sound, effect] : effects_) {
        // One that is still ringing as the page turns may end.
        if (effect.kept) effect.lastWanted = now;
        effect.kept = false;
    }
    for (const Sound* sound : effects) effectFor(*sound).kept = true;
}

Loudspeaker::Samples Loudspeaker::decode(const std::filesystem::path& file) {
    const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk || chunk->alen < kSpeakers * sizeof(float)) return {};
    const std::span both(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
    // The device's format lays an effect that was baked in one channel on both speakers alike. Held once, a page's
    // effects take half as much.
    bool alike = true;
    for (std::size_t at = 0; alike && at + 1 < both.size(); at += kSpeakers) alike = both[at] == both[at + 1];
    if (!alike) return {std::make_shared<const std::vector<float>>(both.begin(), both.end()), kSpeakers};
    std::vector<float> one;
    one.reserve(both.size() / kSpeakers);
    for (std::size_t at = 0; at < both.size(); at += kSpeakers) one.push_back(both[at]);
    return {std::make_shared<const std::vector<float>>(std::move(one)), 1};
}

std::size_t Loudspeaker::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [sound, effect] : effects_) {
        if (effect.samples.samples) bytes += effect.samples.samples->size() * sizeof(float);
    }
    return bytes;
}

Loudspeaker::Effect& Loudspeaker::effectFor(const Sound& sound) {
    const auto [place, isNew] = effects_.try_emplace(&sound);
    Effect& effect = place->second;
    if (isNew) effect.decoding = decoder_.start([file = folder_ / sound.file] { return decode(file); });
    return effect;
}

void Loudspeaker::startTune(const Sound& sound) {
    if (!device_.open()) return;
    tunes_.push_back(&sound);
    streamNewestTune();
}

void Loudspeaker::stopTune(const Sound& sound) {
    const bool heard = !tunes_.empty() && tunes_.back() == &sound;
    std::erase(tunes_, &sound);
    if (heard) streamNewestTune();
}

void Loudspeaker::stopAll() {
    if (!device_.open()) return;
    bus_.stopEffects();
    for (auto& [sound, effect] : effects_) effect.waiting.clear();
    tunes_.clear();
    streamNewestTune();
}

void Loudspeaker::setVolume(SoundSource source, double volume) {
    if (!device_.open()) return;
    bus_.setVolume(source, static_cast<float>(volume));
}

void Loudspeaker::update() {
    for (auto& [sound, effect] : effects_) startWaiting(effect);
    const auto longAgo = std::chrono::steady_clock::now() - kIdleTime;
    std::erase_if(effects_, [&](const auto& entry) { return !entry.second.kept && entry.second.lastWanted < longAgo; });
    bus_.dropEnded();
    if (leaving_ && bus_.musicSilent()) {
        leaving_ = false;
        stream_.reset();
        streamNewestTune();
    } else if (stream_ && !leaving_ && Mix_PlayingMusic() == 0) {
        // A tune that is damaged partway ends there, where it would have looped: it starts again from its beginning,
        // so that the page is not silent for the rest of the visit.
        startStream();
    }
}

void Loudspeaker::startWaiting(Effect& effect) {
    if (isReady(effect.decoding)) effect.samples = effect.decoding.get();
    if (effect.decoding.valid()) return;
    for (const Start& waiting : std::exchange(effect.waiting, {})) {
        if (!effect.samples.samples) break;
        start(effect.samples, waiting);
    }
}

void Loudspeaker::start(const Samples& effect, Start start) {
    // Bent in its own channels, before it is laid on both speakers: a mono effect is bent at half the work.
    Samples played = effect;
    if (start.variation.semitones != 0) {
        played.samples = std::make_shared<const std::vector<float>>(
            platform::retuned(*effect.samples, effect.channels, start.variation.semitones));
    }
    if (played.samples->size() < played.channels) return;
    bus_.play(std::move(played), start.source, static_cast<float>(std::pow(10, start.variation.decibels / 20)));
}

void Loudspeaker::streamNewestTune() {
    // What plays glides out first; the newest tune starts once it is silent.
    if (stream_) {
        bus_.fadeMusicOut();
        leaving_ = true;
        return;
    }
    if (!tunes_.empty()) stream_.reset(Mix_LoadMUS((folder_ / tunes_.back()->file).c_str()));
    startStream();
}

void Loudspeaker::startStream() {
    // One that cannot start at all is given up.
    if (stream_ && Mix_PlayMusic(stream_.get(), kForever) != 0) stream_.reset();
    if (stream_) bus_.fadeMusicIn();
}

}  // namespace fern::platform::sdl
