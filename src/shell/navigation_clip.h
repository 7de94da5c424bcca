#pragma once

#include <array>
#include <string_view>

#include "shell/places.h"
#include "shell/reset_list.h"
#include "timeline/clip.h"

namespace fern::shell {

/// A round control that plays a short press animation and then turns the page.
class NavigationClip : public timeline::Clip {
public:
    enum class Sounds { Stop, PlayOn };

    struct Row {
        std::string_view symbol;
        /// The child that takes its taps. Another tap during the press animation starts that again.
        std::string_view button;
        Sounds sounds;
        ResetList resetList;
        Place destination;
    };

    /// In place of a button, for a control whose page takes the taps and sets it playing.
    static constexpr std::string_view kPlayedByPage{};

    // clang-format off
    static constexpr std::array kFamily{
        Row{"autobt_240",    "homebtn1",    Sounds::Stop,   pageOf(1), kFilm1.first},
        Row{"homebt3_238",   "homebtn1",    Sounds::Stop,   pageOf(1), kMenu},
        Row{"nextbt1_229",   "nextbtn2",    Sounds::Stop,   pageOf(1), kChapter2.first()},
        Row{"return1_989",   "homebtn1",    Sounds::Stop,   filmOf(1), kChapter1.first()},

        Row{"autobt2_441",   "homebtn1",    Sounds::Stop,   pageOf(2), kFilm2.first},
        Row{"homebt4_442",   "homebtn1",    Sounds::Stop,   pageOf(2), kMenu},
        Row{"nextbt2_438",   "nextbtn3",    Sounds::Stop,   pageOf(2), kChapter3.first()},
        Row{"prevbt2_439",   "prevbtn3",    Sounds::Stop,   pageOf(2), kChapter1.first()},
        Row{"return2_1015",  "homebtn1",    Sounds::Stop,   filmOf(2), kChapter2.first()},

        Row{"autobt3_525",   "homebtn1",    Sounds::Stop,   pageOf(3), kFilm3.first},
        Row{"homebt5_526",   "homebtn1",    Sounds::Stop,   pageOf(3), kMenu},
        Row{"nextbt3_524",   "nextbtn4",    Sounds::Stop,   pageOf(3), kChapter4.first()},
        Row{"prevbt3_523",   "prevbtn4",    Sounds::Stop,   pageOf(3), kChapter2.first()},
        Row{"return3_1026",  "homebtn1",    Sounds::Stop,   filmOf(3), kChapter3.first()},

        Row{"autobt4_636",   "homebtn1",    Sounds::Stop,   pageOf(4), kFilm4.first},
        Row{"homebt6_637",   "homebtn1",    Sounds::Stop,   pageOf(4), kMenu},
        Row{"nextbt4_634",   "nextbtn5",    Sounds::Stop,   pageOf(4), kChapter5.first()},
        Row{"prevbt4_635",   "prevbtn5",    Sounds::Stop,   pageOf(4), kChapter3.first()},
        Row{"return4_1034",  "homebtn1",    Sounds::Stop,   filmOf(4), kChapter4.first()},

        Row{"autobt5_753",   "homebtn1",    Sounds::Stop,   pageOf(5), kFilm5.first},
        Row{"homebt6_1_754", "homebtn1",    Sounds::Stop,   pageOf(5), kMenu},
        Row{"nextbt5_751",   "nextbtn6",    Sounds::Stop,   pageOf(5), kGallery.first()},
        Row{"prevbt5_752",   "prevbtn6",    Sounds::Stop,   pageOf(5), kChapter4.first()},
        Row{"return5_1048",  "homebtn1",    Sounds::Stop,   filmOf(5), kChapter5.first()},

        // The copy pages.
        Row{"nextbt1_1_921", "nextbtn2",    Sounds::PlayOn, pageOf(1), kCopy2.first()},
        Row{"nextbt2_1_922", kPlayedByPage, Sounds::Stop,   pageOf(2), kChapter3.first()},
        Row{"prevbt2_1_923", kPlayedByPage, Sounds::PlayOn, pageOf(2), kCopy1.first()},
        Row{"homebt4_1_924", kPlayedByPage, Sounds::Stop,   pageOf(2), kMenu},

        // The gallery and the mole game.
        Row{"homebt6_2_916", "homebtn1",    Sounds::Stop,   kNoReset,  kMenu},
        Row{"homebt4_954",   kPlayedByPage, Sounds::Stop,   kNoReset,  kMenu},
    };
    // clang-format on

    /// The reset applies the row's list. It may be empty for a row that has none.
    NavigationClip(const Row& control, Reset reset);

protected:
    /// The control leaves with its page, and its handler with it, so it acts once.
    virtual void act();

private:
    void rest();
    void homebtn1handler();

    const Row& control_;
    Reset reset_;
};

}  // namespace fern::shell
