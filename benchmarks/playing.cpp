#include <SDL_mixer.h>
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>

#include "benchmarks/desktop.h"
#include "benchmarks/ear.h"
#include "benchmarks/live_book.h"
#include "benchmarks/measurements.h"
#include "benchmarks/tune_gain.h"
#include "driver/search.h"
#include "platform/sdl/loudspeaker.h"

namespace fern::benchmarks {
namespace {

using timeline::kFramesPerSecond;
using Clock = std::chrono::steady_clock;
using platform::sdl::Loudspeaker;

/// Long enough for the splash to go, or for any effect to end.
constexpr int kPauseFrames = 4 * kFramesPerSecond;
/// Long enough for any page to play in, the mole game's too, whose home button answers only once it has.
constexpr int kFramesOnAPage = 120;
constexpr int kTours = 10;
/// A quick child taps for a minute.
constexpr int kQuickFrames = 60 * kFramesPerSecond;

/// Page turns, the film strip, the films' return buttons, home and the loudspeaker's mute, each 2.5 s after the one
/// before, or as soon after as it is there.
constexpr int kFramesBetweenStops = 5 * kFramesPerSecond / 2;
const std::vector<std::string> kStops{
    "ui2bt",        "soundbt1/soundstopbtn", "soundbt1/soundonbtn", "autobt_240",    "return1_989",
    "nextbt1_229",  "autobt2_441",           "return2_1015",        "nextbt2_438",   "autobt3_525",
    "return3_1026", "nextbt3_524",           "autobt4_636",         "return4_1034",  "nextbt4_634",
    "autobt5_753",  "return5_1048",          "nextbt5_751",         "homebt6_2_916",
};
/// A step of the music around a stop may be this many times its largest steps before.
constexpr double kLargestStep = 3;
/// Steps below this are no music.
constexpr float kNoMusic = 1e-5F;

/// Counts from when it is made.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    /// How many the process has kept busy, on average.
    double cores() const { return static_cast<double>(std::clock() - work_) / CLOCKS_PER_SEC / seconds(); }

private:
    Clock::time_point start_ = Clock::now();
    std::clock_t work_ = std::clock();
};

/// `field` is "VmRSS:" for the resident memory now, or "VmHWM:" for its peak.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// The loudness that the book aims at, on the menu and on a page that is being played or a film.
constexpr double kMenuLoudness = -20;
constexpr double kRestLoudness = -20;
constexpr double kPlayLoudness = -17;
/// How long the menu is listened to, past its opening.
constexpr int kMenuFrames = 30 * kFramesPerSecond;

/// What the safety limiter did since `before`.
void reportLimiter(LiveBook& book, const platform::Limiter::Activity& before) {
    const platform::Limiter::Activity after = book.limiter().activity();
    const long frames = after.frames - before.frames;
    beginRow("  the safety limiter", "> 1 dB on < 1% of it");
    std::printf("%.2f%% of the frames turned down by more than 1 dB; at most by %.1f dB in it\n",
                100.0 * static_cast<double>(after.bent - before.bent) / static_cast<double>(std::max(frames, 1L)),
                after.deepest);
}

void reportSound(const Ear::Heard& heard, double loudness) {
    beginRow("  its sound", (std::to_string(static_cast<int>(loudness)) + " LUFS +-2, -1 dBTP").c_str());
    std::printf("%.1f LUFS, true peak %.1f dBTP, %ld clipped, %d breaks\n", heard.loudness, heard.truePeak,
                heard.clipped, heard.breaks);
}

double loudnessOf(const std::vector<float>& samples) {
    const Meter meter = newMeter(EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), samples.data(), samples.size() / 2);
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

/// How the tunes that played held their level in what was heard, and what the safety limiter did meanwhile. A film's
/// tune is its score, and all else in it is its effects.
void reportSteadiness(LiveBook& book, const Ear::Heard& heard, const platform::Limiter::Activity& before, bool film) {
    const long end = heard.end();
    TuneFollower follower;
    for (const TunePlayed& played : tunesPlayed()) {
        const long playedTo = played.end < 0 ? end : played.end;
        if (playedTo <= heard.start || played.start >= end) continue;
        Mix_Chunk* tune = Mix_LoadWAV(played.file.c_str());
        if (tune == nullptr) throw std::runtime_error("cannot read " + played.file);
        // Every tune is streamed in a loop; a score ends in silence, which is not followed.
        follower.follow({heard.recording, played.start - heard.start, std::max(played.start, heard.start) - heard.start,
                         playedTo - heard.start},
                        {reinterpret_cast<const float*>(tune->abuf), tune->alen / sizeof(float)}, true);
        Mix_FreeChunk(tune);
    }
    const TuneGain gain = follower.result();
    // What the tune alone and all else alone would measure, to tell which of them makes the page as loud as it is. The
    // tune is taken out at the level at which it is heard.
    std::vector<float> rest = heard.recording;
    std::vector<float> tuneAlone = follower.laid();
    tuneAlone.resize(rest.size());
    const auto level = static_cast<float>(std::pow(10, gain.level / 20));
    for (std::size_t i = 0; i < rest.size(); ++i) {
        tuneAlone[i] *= level;
        rest[i] -= tuneAlone[i];
    }
    const double music = loudnessOf(tuneAlone);
    const double others = loudnessOf(rest);
    if (film) {
        beginRow("  its score alone, its effects", "effects <= score + 1 LU");
    } else {
        beginRow("  its tune alone, the rest", "");
    }
    std::printf("%.1f LUFS, %.1f LUFS (%+.1f LU)\n", music, others, others - music);
    beginRow("  its tune's gain", "1 dB down < 5%, never 3 dB");
    std::printf("%.1f%% of the time more than 1 dB down, the deepest dip %.1f dB (at %+.1f dB, over %.0f s)\n",
                100 * gain.shareDown, gain.deepestDip, gain.level, gain.stretches * 0.4);
    reportLimiter(book, before);
}

/// The steps of the music (the difference between the channels, as the effects are mono) in [from, to) of what was
/// heard, left and right in turn, each frame's from the one before.
std::vector<float> stepsOfMusic(const std::vector<float>& heard, long from, long to) {
    std::vector<float> steps;
    for (long frame = std::max(from, 1L); frame < std::min(to, std::ssize(heard) / 2); ++frame) {
        steps.push_back(
            std::abs((heard[2 * frame] - heard[2 * frame + 1]) - (heard[2 * frame - 2] - heard[2 * frame - 1])));
    }
    return steps;
}

/// The frames within which a stop at `at` and the start that may follow it are heard, in frames of what was heard: to
/// 30 ms after a tune started, give or take the device's buffer, or else for half a second. A tune's own first notes
/// are the tune, not its start: the gallery's first bar is brighter than anything in chapter 5's tune.
std::pair<long, long> aroundStop(long at) {
    constexpr long kHalf = Loudspeaker::kSampleRate / 2;
    constexpr long kStartHeard = Loudspeaker::kBufferFrames + 3 * Loudspeaker::kSampleRate / 100;
    for (const TunePlayed& played : tunesPlayed()) {
        if (played.start >= at && played.start < at + kHalf) return {at, played.start + kStartHeard};
    }
    return {at, at + kHalf};
}

/// How far the music's largest step within `around` stands above its largest steps (the 99.9th percentile) of the half
/// second before, or, if there was no music then, of the half second after.
double stepsAround(const std::vector<float>& heard, std::pair<long, long> around) {
    constexpr long kHalf = Loudspeaker::kSampleRate / 2;
    const auto largest = [&](long from) {
        std::vector<float> steps = stepsOfMusic(heard, from, from + kHalf);
        if (steps.empty()) return 0.0F;
        const auto rank = steps.begin() + static_cast<long>(0.999 * static_cast<double>(steps.size()));
        std::ranges::nth_element(steps, rank);
        return *rank;
    };
    float usual = largest(around.first - kHalf);
    if (usual < kNoMusic) usual = largest(around.first + kHalf);
    const std::vector<float> steps = stepsOfMusic(heard, around.first, around.second);
    if (usual < kNoMusic || steps.empty()) return 0;
    return *std::ranges::max_element(steps) / usual;
}

void pause(LiveBook& book) {
    for (int frame = 0; frame < kPauseFrames; ++frame) book.frame();
}

/// `frame` is told which control was tapped last.
void takeTour(LiveBook& book, const std::function<void(const std::string&)>& frame) {
    for (const std::string& control : tour()) {
        // A page's controls may come only after its opening.
        for (int wait = 0; wait < kPauseFrames && !driver::lookUp(book.stage().root(), control); ++wait) frame(control);
        tap(book.stage(), control);
        for (int stay = 0; stay < kFramesOnAPage; ++stay) frame(control);
    }
}

}  // namespace

void measurePassage(const Passage& passage) {
    LiveBook book;
    approach(book.stage(), passage, [&] { book.frame(); });
    pause(book);

    const platform::Limiter::Activity before = book.listenAfresh();
    const auto firstTick = book.stage().ticks();
    const Stopwatch watch;
    std::vector<double> frames;
    playOut(book.stage(), passage, [&] { frames.push_back(book.frame().count()); });
    const double cores = watch.cores();
    const Ear::Heard heard = book.ear().take();

    const auto ticks = book.stage().ticks() - firstTick;
    const auto shown = static_cast<double>(frames.size());
    beginRow("Playing " + passage.name, "30 a second, 1.3 cores");
    std::printf("%.1f a second (%ld of %ld skipped), %.2f cores; a frame %.1f ms, at worst %.0f; %.0f MB\n",
                shown / watch.seconds(), ticks - std::ssize(frames), ticks, cores,
                std::reduce(frames.begin(), frames.end()) / shown, std::ranges::max(frames), megabytes("VmHWM:"));
    reportSound(heard, kPlayLoudness);
    reportSteadiness(book, heard, before, passage.lead == ".");
}

void measureMenu() {
    LiveBook book;
    pause(book);
    book.ear().take();
    for (int frame = 0; frame < kMenuFrames; ++frame) book.frame();
    beginRow("The menu, for 30 s", "");
    std::printf("\n");
    reportSound(book.ear().take(), kMenuLoudness);
}

void measureRest(const Passage& passage) {
    LiveBook book;
    approach(book.stage(), passage, [&] { book.frame(); });
    pause(book);
    book.ear().take();
    for (int frame = 0; frame < kMenuFrames; ++frame) book.frame();
    beginRow("The page of " + passage.name + " at rest, 30 s", "");
    std::printf("\n");
    reportSound(book.ear().take(), kRestLoudness);
}

void measureQuickly(const Passage& passage, unsigned seed) {
    LiveBook book;
    turnTo(book.stage(), passage);
    const platform::Limiter::Activity before = book.listenAfresh();
    const int taps = tapQuickly(book.stage(), seed, kQuickFrames, [&] { book.frame(); });
    const Ear::Heard heard = book.ear().take();
    beginRow("Tapped quickly, " + passage.name + ", 60 s", "-14 LUFS or softer");
    std::printf("%.1f LUFS, true peak %.1f dBTP, %ld clipped; %d taps\n", heard.loudness, heard.truePeak, heard.clipped,
                taps);
    reportLimiter(book, before);
}

void measureStops() {
    LiveBook book;
    pause(book);
    book.listenAfresh();
    std::vector<std::pair<std::string, long>> stops;
    int sinceLast = 0;
    for (const std::string& control : kStops) {
        for (int wait = 0;
             wait < kPauseFrames && (sinceLast < kFramesBetweenStops || !driver::lookUp(book.stage().root(), control));
             ++wait, ++sinceLast) {
            book.frame();
        }
        stops.emplace_back(control, book.ear().position());
        tap(book.stage(), control);
        sinceLast = 0;
    }
    for (int frame = 0; frame < kFramesBetweenStops; ++frame) book.frame();
    const Ear::Heard heard = book.ear().take();

    beginRow("Stops and starts, the music", "steps < 3x those before");
    std::vector<std::string> over;
    double worst = 0;
    std::string where;
    for (const auto& [control, at] : stops) {
        const auto [from, to] = aroundStop(at);
        const double ratio = stepsAround(heard.recording, {from - heard.start, to - heard.start});
        if (ratio > worst) {
            worst = ratio;
            where = control;
        }
        if (ratio > kLargestStep) over.push_back(control);
    }
    std::printf("the largest %.1fx (at %s); %zu of %zu over 3x:", worst, where.c_str(), over.size(), stops.size());
    for (const std::string& control : over) std::printf(" %s", control.c_str());
    std::printf("\n");
}

void measureTours() {
    LiveBook book;
    // The splash meets every way of drawing, a frame at a time, which is no page turn.
    pause(book);
    book.ear().take();
    // The ear's recording is the benchmark's own memory, not the book's: a tour's would weigh as much as a page, so
    // what the ear has heard is taken from it each second.
    int heardFrames = 0;
    int breaks = 0;
    Ear::Milliseconds lateness{};
    const auto hearEachSecond = [&] {
        if (++heardFrames % kFramesPerSecond != 0) return;
        const Ear::Heard heard = book.ear().take();
        breaks += heard.breaks;
        lateness = std::max(lateness, heard.lateness);
    };
    std::pair<LiveBook::Milliseconds, std::string> longest;
    takeTour(book, [&](const std::string& control) {
        longest = std::max(longest, {book.frame(), control});
        hearEachSecond();
    });
    beginRow("Longest frame at a page turn", "100 ms, no break in sound");
    std::printf("%.0f ms (at %s); %d breaks, the sound at most %.0f ms late\n", longest.first.count(),
                longest.second.c_str(), breaks, lateness.count());

    std::vector<double> resident{megabytes("VmRSS:")};
    while (resident.size() < kTours) {
        takeTour(book, [&](const std::string&) {
            book.hurriedFrame();
            hearEachSecond();
        });
        resident.push_back(megabytes("VmRSS:"));
    }
    beginRow("Peak memory over ten tours", "230 MB");
    std::printf("%.0f MB\n", megabytes("VmHWM:"));
    beginRow("Growth from tour 2 to 10", "none");
    std::printf("%+.1f MB; after each tour:", resident.back() - resident[1]);
    for (const double after : resident) std::printf(" %.0f", after);
    std::printf("\n");
}

void measureMinimised() {
    LiveBook book;
    pause(book);
    const long whileOpen = picturesShown();
    Desktop().minimise();
    // The news takes a moment to arrive.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) book.frame();

    const long before = picturesShown();
    const Stopwatch watch;
    pause(book);
    beginRow("Minimised", "nothing drawn");
    std::printf("%ld pictures (%ld in as long before), %.2f cores\n", picturesShown() - before, whileOpen,
                watch.cores());
}

}  // namespace fern::benchmarks
