// LineMode.h: the highlight modes of a cable figure, as the dialogs' buttons and a click set them.
#pragma once

struct LineMode {
    static constexpr int Standard = 0;
    static constexpr int Route0 = 1;
    static constexpr int Route1 = 2;
    static constexpr int Path0 = 3;  // Path1 to Path3 follow
    static constexpr int AllPath = 7;
    static constexpr int RackToRack = 8;
    static constexpr int SelectUnit = 9;  // set by the view on a click
    static constexpr int Path4 = 10;      // eight-path figure only; Path5 to Path7 follow
};
