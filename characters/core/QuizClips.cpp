/*
 * Draws 1 to 3 with drawFromOne and returns that praise clip, shifting to a 0-based index.
 */
#include "QuizClips.h"

#include "QuizDraw.h"
#include "Rnd.h"

namespace vorda {

const QuizClip& choosePraise(ui::Rnd& rnd) {
    rnd.seedFromClock();
    const int k = drawFromOne(static_cast<int>(kPraiseClips.size()), rnd.next());
    return kPraiseClips[static_cast<std::size_t>(k - 1)];
}

}  // namespace vorda
