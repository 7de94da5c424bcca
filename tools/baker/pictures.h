#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/drawings.h"
#include "timeline/picture.h"

namespace fern::baker {

/// Which squares of a picture hold any ink.
struct Coverage {
    static constexpr int kSquarePixels = 8;

    int columns = 0;
    int rows = 0;
    /// Row by row, '#' for ink.
    std::string squares;

    bool inked(int column, int row) const {
        return column < columns && row < rows && squares[static_cast<std::size_t>(row) * columns + column] == '#';
    }
};

struct BakedPictures {
    std::vector<timeline::Picture> pictures;
    std::vector<Coverage> coverage;
};

/// Takes orders for pictures while the rigs and clips are read, and then bakes those that the cache lacks.
class PictureOrders {
public:
    explicit PictureOrders(const Drawings& drawings) : drawings_(drawings) {}

    const Drawings& drawings() const { return drawings_; }

    /// The picture's place in the library. Equal pieces share one.
    int order(const std::string& name, const Recolouring& colours, const Origin& user);
    BakedPictures bake(const Folders& folders) const;

private:
    const Drawings& drawings_;
    std::vector<Cutting> cuttings_;
    std::map<std::string, int> places_;
};

}  // namespace fern::baker
