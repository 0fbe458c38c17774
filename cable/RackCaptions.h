// RackCaptions.h: the caption pictures above the racks of the cable figures: the rack name and
// the legend of the port symbols (IN an open circle, OUT an open square, N/A a filled square),
// 194 x 19 pixels, black on white, in both languages. The first cable figure of a program run
// draws all twenty and registers them as the program's bitmaps 132 to 151; every later one shows
// the same pictures.
#pragma once

#include "platform/ui/Bitmap.h"

// The caption of rack (0 to 9) in language (0 Japanese, 1 English).
const ui::Bitmap& RackCaption(int rack, int language);

// The bitmap id of the caption of rack (0 to 9) in language (0 Japanese, 1 English).
int RackCaptionId(int rack, int language);
