/*
 * Reads every .abc file below a folder and turns its paragraphs into sound sources. A first pass
 * sorts the paragraphs into sounds, shared texts and table rows; only then are the sounds worked
 * out, so they may use what stands in a later file. For each sound the texts are pasted in, a
 * table multiplies it by its rows, values replace the $names, and each line becomes a setting or a
 * line of notes. Checks that compare sounds with each other wait until all of them exist.
 */
#include "baker/sound_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "timeline/library.h"

namespace fern::baker {
namespace {

constexpr double kFramesPerSecond = 30;
constexpr int kDeepestUse = 8;

using Paragraph = std::vector<SourceLine>;
using Values = std::map<std::string, std::string>;

// What the sounds of all files may draw on: texts for %%use, and tables for %%each, which hold one
// set of values per row.
struct Shared {
    std::map<std::string, Paragraph> texts;
    std::map<std::string, std::vector<Values>> tables;
};

// Dropping \r as well makes files with Windows line ends read the same.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// The first word, and the rest.
std::pair<std::string, std::string> split(const std::string& text) {
    // Without a space, the whole text is the first word and the rest is empty.
    const auto end = std::min(text.find(' '), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

/// The runs of lines between blank ones, without their comments.
std::vector<Paragraph> paragraphsOf(const std::filesystem::path& file) {
    // Starts with one paragraph so that back() is valid for the first line; those left empty are
    // erased at the end.
    std::vector<Paragraph> paragraphs(1);
    std::istringstream lines(readFile(file));
    Origin origin{file.string(), 0};
    for (std::string line; std::getline(lines, line);) {
        ++origin.line;
        line = trimmed(line);
        // Tested before the comment is cut off, so a line that holds only a comment does not end
        // the paragraph.
        if (line.empty()) paragraphs.emplace_back();
        // The search skips a leading %%, which marks a directive: "%%level 3 % louder" becomes
        // "%%level 3".
        line = trimmed(line.substr(0, line.find('%', line.starts_with("%%") ? 2 : 0)));
        if (!line.empty()) paragraphs.back().push_back({line, origin});
    }
    std::erase_if(paragraphs, [](const Paragraph& paragraph) { return paragraph.empty(); });
    return paragraphs;
}

// Pastes texts in place of their %%use lines, and texts within those in turn. Pasted lines keep
// their own origin, so a mistake is reported where it was written.
Paragraph withTexts(const Paragraph& paragraph, const Shared& shared, int depth = 0) {
    Paragraph lines;
    for (const SourceLine& line : paragraph) {
        const auto [word, name] = split(line.text);
        if (word != "%%use") {
            lines.push_back(line);
            continue;
        }
        if (!shared.texts.contains(name)) throw Mistake(line.origin, "there is no text \"" + name + "\"");
        // The count of levels is what stops a ring of texts: uses at depths 0 to 8 pass, and a
        // tenth one nested inside them is refused.
        if (depth > kDeepestUse) throw Mistake(line.origin, "the text \"" + name + "\" uses itself");
        const Paragraph used = withTexts(shared.texts.at(name), shared, depth + 1);
        lines.insert(lines.end(), used.begin(), used.end());
    }
    return lines;
}

Values valuesOf(const Paragraph& paragraph) {
    Values values;
    for (const SourceLine& line : paragraph) {
        // insert() keeps what is there, so the first %%let of a name wins over later ones. The
        // value is the whole rest of the line and may contain spaces.
        if (const auto [word, rest] = split(line.text); word == "%%let") values.insert(split(rest));
    }
    return values;
}

SourceLine withValues(SourceLine line, const Values& values) {
    std::string& text = line.text;
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        // A name is letters alone, so that a length can follow a note: $low4.
        auto end = at + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])) != 0) ++end;
        const auto value = values.find(text.substr(at + 1, end - at - 1));
        if (value == values.end()) throw Mistake(line.origin, text.substr(at, end - at) + " has no value");
        text.replace(at, end - at, value->second);
        // Going on behind the inserted value means that a $ within it is not replaced again, so
        // values cannot refer to each other or loop.
        at += value->second.size();
    }
    return line;
}

double numberIn(const std::string& text, const Origin& origin) {
    std::istringstream digits(text);
    double number = 0;
    // Reading must reach the end of the text, so "3x" is refused and not taken for 3.
    if (!(digits >> number) || !digits.eof()) throw Mistake(origin, "\"" + text + "\" is not a number");
    return number;
}

/// The tempo at which `%%fit BEATS FRAMES` holds. ABC counts in whole numbers, so a small unit makes it exact enough.
SourceLine tempoFor(const std::string& fit, const Origin& origin) {
    const auto [first, second] = split(fit);
    const double beats = numberIn(first, origin);
    const double minutes = numberIn(second, origin) / kFramesPerSecond / 60;
    if (beats <= 0 || minutes <= 0) throw Mistake(origin, "%%fit needs some beats and some frames");
    // A beat is a quarter note, or 32 units of 1/128. For "8 60", 60 frames last 2 seconds or 1/30
    // minute, which gives 32 * 8 * 30 = 7680.
    return {"Q:1/128=" + std::to_string(std::lround(32 * beats / minutes)), origin};
}

// Expects a line whose values are filled in. When a setting is given twice the later line wins,
// while notes, layers and treatments pile up in the order written.
void addLine(SoundSource& sound, const SourceLine& line) {
    const auto [word, rest] = split(line.text);
    if (word == "%%loop") {
        sound.kind = SoundSource::Kind::loop;
    } else if (word == "%%film") {
        sound.kind = SoundSource::Kind::film;
        sound.seconds = numberIn(rest, line.origin) / kFramesPerSecond;
    } else if (word == "%%fit") {
        // The tempo lands among the notes at the very place of the %%fit, and so holds from there
        // on.
        sound.notes.push_back(tempoFor(rest, line.origin));
    } else if (word == "%%seconds") {
        sound.seconds = numberIn(rest, line.origin);
    } else if (word == "%%size") {
        static const std::map<std::string, SoundSource::Size> kSizes{
            {"soft", SoundSource::Size::soft}, {"middle", SoundSource::Size::middle}, {"big", SoundSource::Size::big}};
        const auto size = kSizes.find(rest);
        if (size == kSizes.end()) throw Mistake(line.origin, "\"" + rest + "\" is no size: soft, middle or big");
        sound.size = size->second;
    } else if (word == "%%level") {
        sound.level = numberIn(rest, line.origin);
        sound.levelOrigin = line.origin;
    } else if (word == "%%by-code") {
        sound.byCode = true;
    } else if (word == "%%vary") {
        sound.varies = true;
    } else if (word == "%%layer") {
        sound.layers.push_back({rest, line.origin});
    } else if (word == "%%sox") {
        // %%MIDI is the one directive that passes through into the notes; refusing the others
        // catches misspelt ones.
        sound.treatments.push_back({rest, line.origin});
    } else if (word.starts_with("%%") && word != "%%MIDI") {
        throw Mistake(line.origin, "unknown directive " + word);
    } else {
        sound.notes.push_back(line);
    }
}

SoundSource soundOf(const Paragraph& lines, Values values) {
    // merge() leaves existing keys alone, so a table row's values win and a %%let in the sound
    // serves as the default.
    values.merge(valuesOf(lines));
    SoundSource sound;
    sound.origin = lines.front().origin;
    // Drops the "T:". The name may hold values too, which is how the rows of a table get names of
    // their own.
    sound.name = trimmed(withValues(lines.front(), values).text.substr(2));
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '-' || letter == '_'; };
    if (sound.name.empty() || !std::ranges::all_of(sound.name, plain)) {
        throw Mistake(sound.origin, "a sound's name is made of letters, digits, - and _");
    }
    std::string text;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        // These lines have done their work already, and addLine() would refuse them as unknown.
        if (line->text.starts_with("%%let ") || line->text.starts_with("%%each ")) continue;
        const SourceLine filled = withValues(*line, values);
        text += filled.text + '\n';
        addLine(sound, filled);
    }
    // The digest covers the lines with their values filled in, but not the name. Renaming a sound
    // or editing a comment keeps it, while a new value changes it only where it is used.
    sound.digest = fingerprint(text);
    return sound;
}

/// One row without values, unless the sound is made for each row of a table.
std::vector<Values> rowsFor(const Paragraph& lines, const Shared& shared) {
    // The first %%each decides, and it may come from a pasted text.
    for (const SourceLine& line : lines) {
        const auto [word, name] = split(line.text);
        if (word != "%%each") continue;
        if (!shared.tables.contains(name)) throw Mistake(line.origin, "there is no table \"" + name + "\"");
        return shared.tables.at(name);
    }
    return std::vector<Values>(1);
}

// Runs on the finished sound, because a %%size may stand before the %%loop or %%film that rules it
// out.
void checkSize(const SoundSource& sound) {
    if (sound.kind == SoundSource::Kind::effect && !sound.size) {
        throw Mistake(sound.origin, sound.name + " has no size: give it %%size soft, middle or big");
    }
    if (sound.kind != SoundSource::Kind::effect && sound.size) {
        throw Mistake(sound.origin, sound.name + " is music, which has no size");
    }
}

/// `land-2` is the second take of `land`, and needs `land` and the same size.
void findTake(SoundSource& sound, const std::map<std::string, const SoundSource*>& names) {
    const std::string first(timeline::effectOfTake(sound.name));
    if (first == sound.name) return;
    // Asking for the take just before this one keeps the numbering free of gaps: `land-3` needs
    // `land-2`.
    const std::string before = timeline::nameOfTake(first, timeline::numberOfTake(sound.name) - 1);
    if (!names.contains(before)) {
        throw Mistake(sound.origin, sound.name + " is a take of " + first + ", and needs " + before + " before it");
    }
    const SoundSource& firstTake = *names.at(first);
    if (sound.kind != SoundSource::Kind::effect || firstTake.size != sound.size || firstTake.varies != sound.varies) {
        throw Mistake(sound.origin, sound.name + " is a take of " + first + ", and so an effect of its size, which " +
                                        (firstTake.varies ? "varies" : "does not vary") + " as it does");
    }
    sound.takeOf = first;
}

}  // namespace

std::vector<SoundSource> readSoundSources(const std::filesystem::path& folder) {
    Shared shared;
    std::vector<Paragraph> written;
    for (const auto& file : filesBelow(folder, ".abc")) {
        std::vector<Paragraph> paragraphs = paragraphsOf(file);
        // An emptied file would otherwise be told of only where others use what it held.
        if (paragraphs.empty()) {
            throw Mistake({file.string(), 1}, "this file holds nothing: give it sounds, texts or rows, or remove it");
        }
        for (Paragraph& paragraph : paragraphs) {
            const auto [word, name] = split(paragraph.front().text);
            if (word.starts_with("T:")) {
                written.push_back(std::move(paragraph));
            } else if (word == "%%row") {
                // Rows of one name gather into a table in the order they are read, even across
                // files. Only their %%let lines count.
                shared.tables[name].push_back(valuesOf(paragraph));
            } else if (word != "%%text") {
                throw Mistake(paragraph.front().origin, "a paragraph starts with T:, %%text or %%row");
            } else if (!shared.texts.try_emplace(name, paragraph.begin() + 1, paragraph.end()).second) {
                throw Mistake(paragraph.front().origin, "there is a text \"" + name + "\" already");
            }
        }
    }

    std::vector<SoundSource> sounds;
    std::map<std::string, const SoundSource*> names;
    for (const Paragraph& paragraph : written) {
        const Paragraph lines = withTexts(paragraph, shared);
        // Each row makes a sound from the same lines, so a name without a $ would come out twice
        // and be refused below.
        for (const Values& row : rowsFor(lines, shared)) sounds.push_back(soundOf(lines, row));
    }
    for (const SoundSource& sound : sounds) {
        // The map points into `sounds`, so it is filled only once that vector has stopped growing;
        // adding a sound later could leave the pointers dangling.
        if (!names.emplace(sound.name, &sound).second) {
            throw Mistake(sound.origin, "there is a sound \"" + sound.name + "\" already");
        }
        checkSize(sound);
    }
    // Needs the complete map, since a take may be read before the sound it belongs to.
    for (SoundSource& sound : sounds) findTake(sound, names);
    return sounds;
}

}  // namespace fern::baker
