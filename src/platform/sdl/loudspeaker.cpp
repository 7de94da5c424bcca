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
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

Uint32 configuredAudio() {
#ifdef __LINUX__
    // Without this folder no sound server runs for the user, and looking for one would make folders in their home.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("PULSE_SERVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
#endif
    return SDL_INIT_AUDIO;
}

/// Each sample as many times as there are speakers, unless it has a sample for each already.
std::vector<float> onEverySpeaker(std::span<const float> samples, std::size_t channels) {
    if (channels == Loudspeaker::kSpeakers) return {samples.begin(), samples.end()};
    std::vector<float> spread;
    spread.reserve(samples.size() * Loudspeaker::kSpeakers);
    for (const float sample : samples) spread.insert(spread.end(), Loudspeaker::kSpeakers, sample);
    return spread;
}

}  // namespace

Loudspeaker::Device::Device() : audio_(configuredAudio()) {
    Mix_Init(MIX_INIT_OGG);
    // Mixing in floating point lets the sum pass full scale unharmed until the limiter has seen it.
    open_ =
        audio_.running() && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
}

Loudspeaker::Device::~Device() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

Loudspeaker::Loudspeaker(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {
    if (device_.open()) Mix_SetPostMix(limit, &limiter_);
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
    const ChunkHandle chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) return {};
    const std::span both(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
    // The mixer lays an effect that was baked in one channel on both speakers alike. Held once, a page's effects take
    // half as much.
    bool alike = true;
    for (std::size_t at = 0; alike && at + 1 < both.size(); at += kSpeakers) alike = both[at] == both[at + 1];
    if (!alike) return {{both.begin(), both.end()}, kSpeakers};
    Samples one{.samples = {}, .channels = 1};
    one.samples.reserve(both.size() / kSpeakers);
    for (std::size_t at = 0; at < both.size(); at += kSpeakers) one.samples.push_back(both[at]);
    return one;
}

std::size_t Loudspeaker::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [sound, effect] : effects_) bytes += effect.samples.samples.size() * sizeof(float);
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
    Mix_HaltChannel(kEveryChannel);
    for (auto& [sound, effect] : effects_) effect.waiting.clear();
    tunes_.clear();
    stream_.reset();
}

void Loudspeaker::setVolume(SoundSource source, double volume) {
    if (!device_.open()) return;
    volumeOf(source) = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    Mix_VolumeMusic(timelineVolume_);
    for (int channel = 0; channel < std::ssize(channels_); ++channel) setVolumeOf(channel);
}

void Loudspeaker::update() {
    for (auto& [sound, effect] : effects_) startWaiting(effect);
    const auto longAgo = std::chrono::steady_clock::now() - kIdleTime;
    std::erase_if(effects_, [&](const auto& entry) { return !entry.second.kept && entry.second.lastWanted < longAgo; });
    // A tune that is damaged partway ends there, where it would have looped: it starts again from its beginning, so
    // that the page is not silent for the rest of the visit. One that cannot start at all is given up.
    if (stream_ && Mix_PlayingMusic() == 0 && Mix_PlayMusic(stream_.get(), kForever) != 0) stream_.reset();
}

void Loudspeaker::startWaiting(Effect& effect) {
    if (isReady(effect.decoding)) effect.samples = effect.decoding.get();
    if (effect.decoding.valid()) return;
    for (const Start& waiting : std::exchange(effect.waiting, {})) {
        if (effect.samples.samples.empty()) break;
        start(effect.samples, waiting);
    }
}

void Loudspeaker::start(const Samples& effect, Start start) {
    const int number = freeChannel();
    Channel& channel = channels_[number];
    channel.source = start.source;
    channel.gain = std::pow(10, start.variation.decibels / 20);
    channel.copy.reset();
    // Bent in its own channels, before it is laid on both speakers: a mono effect is bent at half the work.
    const std::vector<float> bent = start.variation.semitones != 0
                                        ? platform::retuned(effect.samples, effect.channels, start.variation.semitones)
                                        : std::vector<float>{};
    channel.varied = onEverySpeaker(start.variation.semitones != 0 ? bent : effect.samples, effect.channels);
    channel.copy.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.varied.data()),
                                         static_cast<Uint32>(channel.varied.size() * sizeof(float))));
    if (!channel.copy) return;
    setVolumeOf(number);
    Mix_PlayChannel(number, channel.copy.get(), 0);
}

void Loudspeaker::setVolumeOf(int channel) {
    const Channel& playing = channels_[channel];
    Mix_Volume(channel, static_cast<int>(std::lround(volumeOf(playing.source) * playing.gain)));
}

int Loudspeaker::freeChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    channels_.emplace_back();
    Mix_AllocateChannels(count + 1);
    return count;
}

void Loudspeaker::streamNewestTune() {
    stream_.reset();
    if (!tunes_.empty()) stream_.reset(Mix_LoadMUS((folder_ / tunes_.back()->file).c_str()));
    if (stream_) Mix_PlayMusic(stream_.get(), kForever);
}

int& Loudspeaker::volumeOf(SoundSource source) {
    return source == SoundSource::Timeline ? timelineVolume_ : codeVolume_;
}

}  // namespace fern::platform::sdl
