/*
 * Renders written sounds to waves, and waves to Ogg Vorbis, by running command-line programs that
 * hand data on through files in a scratch folder. Notes go from ABC text to a MIDI file to raw
 * float samples, while noises, treatments and decoding go through `sox`. The scratch files have
 * fixed names that later calls overwrite, so one studio must not serve two threads at once, though
 * its methods are const. Some steps read what an earlier one left there: `midiSeconds` needs the
 * file of `writeMidi`, and `encodeAndPlayBack` decodes the file of `encode`.
 */
#include "baker/sound_studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <system_error>
#include <utility>

namespace fern::baker {
namespace {

namespace fs = std::filesystem;

// `midiSeconds` does not read the division from the MIDI file, so this must equal what abc2midi
// writes there.
constexpr int kTicksPerBeat = 480;
/// abc2midi ends a track a few ticks late, and written lengths are whole sixteenths.
constexpr int kTicksPerSixteenth = kTicksPerBeat / 4;
/// The pitch wheel is set to reach two octaves in its 8192 steps.
constexpr double kWheelPerSemitone = 8192.0 / 24;
// 36 divides by 2, 3 and 4, so the inner points of a short glide fall on a step: of three points,
// the middle one is reached exactly at step 18.
constexpr int kGlideSteps = 36;

// Splits at white space, so a path, which may hold a space, or an empty word has to be pushed by
// itself.
void append(std::vector<std::string>& words, const std::string& text) {
    std::istringstream stream(text);
    words.insert(words.end(), std::istream_iterator<std::string>(stream), {});
}

// Raw files have no header: whoever writes or reads one must be told the same rate, sample type
// and channel count.
std::string rawFormat(std::size_t channels) {
    return "-t f32 -r " + std::to_string(Wave::kRate) + " -c " + std::to_string(channels);
}

Wave readRaw(const fs::path& file, std::size_t channels) {
    const std::string bytes = readFile(file);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!bytes.empty()) std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

/// Spells out each `!glide -5 2 0!` as the many small steps of the pitch wheel that abc2midi wants.
std::string withGlides(const SourceLine& line) {
    constexpr std::string_view kOpening = "!glide ";
    std::string text = line.text;
    // The search goes on from the same place, which ends because the replacement holds no `!glide
    // `.
    for (auto at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
        const auto end = text.find('!', at + 1);
        std::istringstream numbers(text.substr(at, end - at).substr(kOpening.size()));
        const std::vector<double> points(std::istream_iterator<double>(numbers), {});
        // Reading stops at the first word that is no number, and then the end of the stream is not
        // reached. A missing closing `!` is caught here too.
        if (end == std::string::npos || points.size() < 2 || !numbers.eof()) {
            throw Mistake(line.origin, "a glide is two or more numbers, as in !glide -5 0!");
        }
        std::string steps;
        // The bend string holds changes, not positions. For -5 2 0, step 0 leaps to -1707, and
        // step 1 stands at -1574, so 133 is written. Taking differences of rounded positions keeps
        // rounding errors from adding up.
        long wheel = 0;
        for (int step = 0; step <= kGlideSteps; ++step) {
            const double place = static_cast<double>(points.size() - 1) * step / kGlideSteps;
            // At the last step `place` is the last point itself, which has no successor, so the
            // segment before it is used at its full length.
            const std::size_t from = std::min(static_cast<std::size_t>(place), points.size() - 2);
            const double semitones = std::lerp(points[from], points[from + 1], place - static_cast<double>(from));
            const long next = std::lround(semitones * kWheelPerSemitone);
            steps += ' ' + std::to_string(next - wheel);
            wheel = next;
        }
        // Controls 101 and 100 select the pitch bend range and control 6 sets it to 24 semitones,
        // which has to agree with `kWheelPerSemitone`.
        text.replace(
            at, end - at + 1,
            "[I:MIDI control 101 0][I:MIDI control 100 0][I:MIDI control 6 24][I:MIDI bendstring" + steps + "]!bend!");
    }
    return text;
}

}  // namespace

SoundStudio::SoundStudio(Origin origin) : origin_(std::move(origin)) {
    std::string pattern = (fs::temp_directory_path() / "fern-sound-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    folder_ = pattern;
}

// A folder that cannot be removed is left behind, as an exception from a destructor would end the
// program.
SoundStudio::~SoundStudio() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

SoundStudio::Performance SoundStudio::perform(const SoundSource& sound) const {
    writeMidi(sound);
    const bool music = sound.kind != SoundSource::Kind::effect;
    // Loaded in the usual way, the font would put its piano on every channel, which takes two seconds to unpack.
    writeFile(scratch("setup"), "load \"" FERN_SOUND_FONT "\" 0\n");
    Words command;
    append(command,
           "fluidsynth -n -i -q -g 0.3 -C 0 -O float -T raw -o synth.default-soundfont= -o player.reset-synth=0 "
           "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.reverb.room-size=0.55 "
           "-o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7");
    // Reverb is on for music alone. The rate must be that of `Wave`, since the raw output does not
    // tell it.
    command.insert(command.end(), {"-R", music ? "1" : "0", "-r", std::to_string(Wave::kRate), "-f", scratch("setup"),
                                   "-F", scratch("played"), scratch("notes.mid")});
    const std::string complaints = run(command, origin_);
    // A complaint counts as a failure even when FluidSynth exits with success.
    if (complaints.find("fluidsynth: ") != std::string::npos) throw Mistake(origin_, complaints);

    Wave wave = readRaw(scratch("played"), 2);
    if (music) return {std::move(wave), midiSeconds()};
    // Both channels are mixed down to one, and `seconds` stays 0 for an effect.
    return {sox(soxInput(wave), 1, {"", origin_})};
}

// With `-n` there is no input file, so the effects must begin with one that makes sound.
Wave SoundStudio::synthesise(const SourceLine& effects) const {
    return sox({"-r", std::to_string(Wave::kRate), "-n"}, 1, effects);
}

Wave SoundStudio::treat(const Wave& wave, const SourceLine& effects) const {
    return sox(soxInput(wave), wave.channels, effects);
}

Wave SoundStudio::throughSmallSpeaker(const Wave& wave) const {
    // The filter rings a little above the peaks, which SoX would clip, so the level is given back afterwards.
    constexpr double kRoom = 12;
    // SoX applies effects in the order written, so the gain has to stand before the filter to
    // leave it room.
    Wave heard = treat(wave, {"gain " + std::to_string(-kRoom) + " highpass 300", origin_});
    heard.amplify(kRoom);
    return heard;
}

std::string SoundStudio::encode(const Wave& wave) const {
    Words command = soxInput(wave);
    command.insert(command.begin(), {"sox", "-R", "-D"});
    // The empty comment is a word of its own; `append` would drop it, and SoX would take the file
    // name as the comment.
    command.insert(command.end(), {"-C", "5", "--comment", "", scratch("sound.ogg")});
    run(command, origin_);
    return readFile(scratch("sound.ogg"));
}

SoundStudio::Encoded SoundStudio::encodeAndPlayBack(const Wave& wave) const {
    std::string bytes = encode(wave);
    return {std::move(bytes), decode(scratch("sound.ogg"), wave.channels)};
}

Wave SoundStudio::decode(const fs::path& file, std::size_t channels) const {
    return sox({file.string()}, channels, {"", origin_});
}

std::string SoundStudio::run(Words command, const Origin& origin) const {
    // These pointers lead into `command`, which must stay unchanged until the program is started.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = scratch("log");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This must follow the opening of the log, so that errors land in the same file as ordinary
    // output.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command.front());

    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw Mistake(origin, command.front() + " failed: " + readFile(log));
    }
    return readFile(log);
}

void SoundStudio::writeMidi(const SoundSource& sound) const {
    std::string abc = "X:1\n";
    for (const SourceLine& line : sound.notes) abc += withGlides(line) + '\n';
    writeFile(scratch("notes.abc"), abc);
    const std::string log = run({"abc2midi", scratch("notes.abc"), "-o", scratch("notes.mid")}, origin_);

    std::smatch complaint;
    // Warnings stop the bake as errors do, and only the first complaint is reported.
    if (!std::regex_search(log, complaint, std::regex(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*))"))) {
        return;
    }
    // Its lines count from 1, and the first is the X: line.
    const std::size_t index = complaint[1].matched ? std::stoul(complaint[1]) - 2 : sound.notes.size();
    throw Mistake(index < sound.notes.size() ? sound.notes[index].origin : origin_,
                  sound.name + ": " + complaint[2].str());
}

double SoundStudio::midiSeconds() const {
    // Sorted by tick; a second tempo at the same tick replaces the first.
    std::map<long, double> microsecondsPerBeat;
    long end = 0;
    std::istringstream events(run({"mftext", scratch("notes.mid")}, origin_));
    for (std::string event; std::getline(events, event);) {
        if (!event.starts_with("Time=")) continue;
        const long tick = std::stol(event.substr(event.find('=') + 1));
        if (event.find("Tempo") != std::string::npos) {
            microsecondsPerBeat[tick] = std::stod(event.substr(event.rfind('=') + 1));
        } else if (event.find("end of track") != std::string::npos) {
            // The longest track counts, rounded down to a sixteenth of 120 ticks: 1925 becomes
            // 1920.
            end = std::max(end, tick / kTicksPerSixteenth * kTicksPerSixteenth);
        }
    }

    double seconds = 0;
    // Goes backwards, as each tempo holds until the next begins. With an end at 1920, a million
    // microseconds from tick 960 gives 2 s, and half a million from tick 0 adds 1 s.
    for (auto tempo = microsecondsPerBeat.rbegin(); tempo != microsecondsPerBeat.rend(); ++tempo) {
        seconds += static_cast<double>(end - tempo->first) / kTicksPerBeat * tempo->second / 1e6;
        end = tempo->first;
    }
    return seconds;
}

// Leaves the wave in the file `in` and gives the words that describe it. They hold only until the
// next call overwrites that file.
SoundStudio::Words SoundStudio::soxInput(const Wave& wave) const {
    writeFile(scratch("in"), {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
    Words words;
    append(words, rawFormat(wave.channels));
    words.push_back(scratch("in"));
    return words;
}

Wave SoundStudio::sox(const Words& input, std::size_t channels, const SourceLine& effects) const {
    // With -R, its noise is the same in every build.
    Words command{"sox", "-R"};
    command.insert(command.end(), input.begin(), input.end());
    // SoX applies format words to the file named after them, and takes what follows the output
    // file as effects.
    append(command, rawFormat(channels));
    command.push_back(scratch("out"));
    append(command, effects.text);
    const std::string said = run(command, effects.origin);
    Wave wave = readRaw(scratch("out"), channels);
    // What SoX clips is lost, and no level set afterwards brings it back.
    if (std::smatch clipped; std::regex_search(said, clipped, std::regex(R"(clipped (\d+) samples)"))) {
        throw Mistake(effects.origin, "SoX clipped " + clipped[1].str() + " samples, beyond repair: lower its gain");
    }
    return wave;
}

std::string SoundStudio::scratch(const char* name) const {
    return (folder_ / name).string();
}

}  // namespace fern::baker
