/*
 * Builds a throwaway asset folder on disk and bakes it into a timeline library. The constructor
 * writes the drawings and the rig, the destructor deletes the whole tree, and in between a test
 * can replace a file with write() and bake again.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "baker/studio.h"

namespace fern::baker {

/// A folder of assets with one two-legged rig, `stork`, and two sounds, `peep` and a footfall, `step-light`.
class SmallBook : public testing::Test {
protected:
    SmallBook() {
        write("paper.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="grain"/></svg>)");
        write("stork.svg", storkDrawing("#f00"));
        write("stork.yaml", R"(
rigs:
  stork:
    drawing: stork
    height: 200
    parts:
      - {name: far-leg, piece: leg, on: body, pivot: [0, -100], knee: [9, -60], ankle: [0, -20], step: .5}
      - {name: body, pivot: [0, -120], bends: {tail: {joints: [[-30, -120], [-60, -120], [-90, -120]], lag: 1}}}
      - {name: leg, on: body, pivot: [0, -100], knee: [9, -60], ankle: [0, -20]}
    marks: {beak: [body, 80, -120]}
    poses: {low: body.y=10% tail.turn=20}
    actions:
      nod: {frames: 10, script: [1-5 body.turn=20, 4 sound peep]}
      walk: {frames: 20, stride: 120}
)");
    }
    ~SmallBook() override { std::filesystem::remove_all(top_); }

    static std::string storkDrawing(const std::string& bodyColour) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="leg"><path d="M-9-100H9V0H-9Z"/></g>
                  <g id="body"><ellipse cy="-120" rx="90" ry="30" fill=")" +
               bodyColour + R"("/></g></svg>)";
    }

    void write(const std::string& file, const std::string& text) const { writeFile(folders.assets / file, text); }
    // A new Studio is made for each call, but the folders, cache included, stay the same until the
    // fixture is destroyed.
    timeline::Library bake() const {
        return Studio(folders.assets, {{"peep", "peep.ogg", false}, {"step-light", "step-light.ogg", false}})
            .bake(folders);
    }

private:
    // Must stay declared above `folders`, whose initialiser reads it. The process id keeps test
    // processes that run side by side out of each other's files.
    std::filesystem::path top_ = testing::TempDir() + "fern-baker-" + std::to_string(getpid());

protected:
    Folders folders{top_ / "assets", top_ / "content", top_ / "cache"};
};

}  // namespace fern::baker
