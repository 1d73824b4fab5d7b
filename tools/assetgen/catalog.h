#pragma once

#include "tarotcard.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace assetgen {

// One picture the program carries: where it goes under the output folder, the key it is
// known by, and what to draw.
struct PictureJob {
    QString path;  // relative to the output folder
    QString key;   // as the program's picture lists name it
    QString rune;  // set for a rune stone
    CardFace card; // set for a tarot card
    std::uint64_t seed = 0;
};

// All 35 pictures, list by list in the program's index order.
std::vector<PictureJob> pictureJobs();

} // namespace assetgen
