#pragma once

namespace audio {
class MciControl;
}
namespace ui {
class Rnd;
class Shell;
}

namespace kalvo {

// What speaking needs: the window's clip player, its shell for pumping, waiting and messages, and the
// program's random generator for the praise.
struct Speech {
    audio::MciControl& mmc1;
    ui::Shell& shell;
    ui::Rnd& rnd;
};

}  // namespace kalvo
