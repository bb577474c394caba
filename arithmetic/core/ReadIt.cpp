/*
 * Drives the clip player of a Speech: opensound opens the voice file from the shell's data path,
 * and each clip is played by setting its span from clipSpan and sending play.
 */
#include "ReadIt.h"

#include "MciControl.h"
#include "Shell.h"

namespace kalvo {

void opensound(Speech& speech) {
    speech.mmc1.setSetting39(0);
    speech.mmc1.setSetting25(false);
    speech.mmc1.setDeviceType("waveaudio");
    speech.mmc1.setFileName(speech.shell.dataPath(QStringLiteral("\\sound.voc")).toStdString());
    speech.mmc1.setCommand("open");
}

void closesound(Speech& speech) { speech.mmc1.setCommand("Close"); }

void playclip1(Speech& speech, bool girlspeak, Clip clip) {
    const ClipSpan span = clipSpan(clip, girlspeak);
    speech.mmc1.setFrom(span.start);
    speech.mmc1.setTo(span.end);
    speech.mmc1.setCommand("play");
    speech.shell.pump();
    // Waiting out the span's length means clips said in sequence do not overlap; the female plus
    // clip, for example, waits 412 - 65 = 347 ms.
    speech.shell.wait(span.length());
    speech.shell.pump();
}

void saydigit(Speech& speech, bool girlspeak, QChar digit) {
    static constexpr Clip digits[] = {Clip::digit0, Clip::digit1, Clip::digit2, Clip::digit3, Clip::digit4,
                                      Clip::digit5, Clip::digit6, Clip::digit7, Clip::digit8, Clip::digit9};
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9')) return;
    // The digit's code minus '0' indexes the table, so '7' picks digit7.
    playclip1(speech, girlspeak, digits[digit.unicode() - '0']);
}

void saywrong(Speech& speech, bool girlspeak) {
    speech.mmc1.setCommand("stop");
    speech.shell.pump();
    playclip1(speech, girlspeak, Clip::wrong);
}

}  // namespace kalvo
