// The boxes the game's painters give their images, learnt by running the painters in recording
// mode over sample tiles (every slope with lower neighbours, the void border, the construction
// arrow, the supports of every type), so that art drawn from them fits the painters.
#pragma once

#include <cstdint>
#include <map>

struct PainterBox {
    int x = 0;               // the box's first corner from the image's drawing point, painter frame
    int y = 0;
    int z = 0;
    int lengthX = 0;
    int lengthY = 0;
    int lengthZ = 0;
    bool attached = false;   // hung on another image: the box is that image's
};

// The first box recorded for image `number`; null when no sample painted it.
const PainterBox* FindPainterBox(int number);

// Every image the samples entered, by number, with its first box.
const std::map<int, PainterBox>& PainterBoxes();
