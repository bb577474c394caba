#include "KalvoWords.h"

namespace kalvo {

speech::Phrase clipWord(Clip clip) {
    // Pinyin with tone numbers rather than characters: the engine then cannot pick a wrong reading, and the
    // tone changes of speech (不 before a fourth tone, the light 一 of 想一想) are said as a child hears them.
    switch (clip) {
    case Clip::plus: return {"加", "jia1"};
    case Clip::minus: return {"减", "jian3"};
    case Clip::times: return {"乘", "cheng2"};
    case Clip::equals: return {"等于", "deng3 yu2"};
    case Clip::negative: return {"负", "fu4"};
    case Clip::digit1: return {"一", "yi1"};
    case Clip::digit2: return {"二", "er4"};
    case Clip::digit3: return {"三", "san1"};
    case Clip::digit4: return {"四", "si4"};
    case Clip::digit5: return {"五", "wu3"};
    case Clip::digit6: return {"六", "liu4"};
    case Clip::digit7: return {"七", "qi1"};
    case Clip::digit8: return {"八", "ba1"};
    case Clip::digit9: return {"九", "jiu3"};
    case Clip::digit0: return {"零", "ling2"};
    case Clip::ten: return {"十", "shi2"};
    case Clip::hundred: return {"百", "bai3"};
    case Clip::thousand: return {"千", "qian1"};
    case Clip::tenthousand: return {"万", "wan4"};
    case Clip::praise1: return {"你真棒！", "ni3 zhen1 bang4"};
    case Clip::praise2: return {"答对了！", "da2 dui4 le5"};
    case Clip::praise3: return {"真聪明！", "zhen1 cong1 ming2"};
    case Clip::praise4: return {"好极了！", "hao3 ji2 le5"};
    case Clip::praise5: return {"太棒了！", "tai4 bang4 le5"};
    case Clip::wrong: return {"不对，再想一想", "bu2 dui4, zai4 xiang3 yi5 xiang3"};
    }
    return {};
}

std::vector<speech::Cue> voiceCues() {
    std::vector<speech::Cue> cues;
    for (const ClipRow& row : clipTable) {
        cues.push_back({row.female.start, row.female.end, speech::Voice::female, clipWord(row.clip)});
        cues.push_back({row.male.start, row.male.end, speech::Voice::male, clipWord(row.clip)});
    }
    return cues;
}

}  // namespace kalvo
