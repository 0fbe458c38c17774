// RackCaptions.h: the caption pictures above the racks of the cable figures: the rack name and
// the legend of the port symbols (IN an open circle, OUT an open square, N/A a filled square),
// 194 x 19 pixels, black on white, in both languages. The program draws them once at start-up
// and registers them as its bitmaps 132 to 151.
#pragma once

// Draws and registers the twenty pictures; a second call changes nothing.
void RegisterRackCaptions();

// The bitmap id of the caption of rack (0 to 9) in language (0 Japanese, 1 English).
int RackCaptionId(int rack, int language);
