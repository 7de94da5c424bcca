#pragma once

#include "baker/sound_wave.h"

namespace fern::baker {

/// How unlike two takes of one effect sound, other than in pitch or level, in decibels: the larger of how their
/// shapes in time and their colours differ, each once one take is played up to four semitones higher or lower (and
/// so shorter or longer), as near to the other as that brings it. A take only higher or lower than another comes to
/// little; another articulation, or a noise, to more.
double unlikeness(const Wave& one, const Wave& other);

/// Two takes less unlike than this are heard as the same sound played again. A take that is only another note, or
/// only faster, comes to less than half a decibel.
constexpr double kTakesApart = 2;

}  // namespace fern::baker
