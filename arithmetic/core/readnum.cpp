/*
 * Builds spoken numbers and signs out of the single clips that ReadIt plays, stopping any clip
 * still playing before each new number or sign. Numbers are read with the Chinese place words up
 * to the ten-thousands, saying a zero once for each run of empty places between spoken ones.
 */
#include "readnum.h"

#include "MciControl.h"
#include "ReadIt.h"
#include "Shell.h"
#include "makenum.h"

#include <cmath>

namespace kalvo {

namespace {

// Values beyond this limit in either direction are refused with a message.
constexpr double readableLimit = 99999.9999;

void stopAndPump(Speech& speech) {
    speech.mmc1.setCommand("stop");
    speech.shell.pump();
}

}  // namespace

bool readnumber(Speech& speech, bool girlspeak, const QString& text) {
    speech.shell.pump();
    stopAndPump(speech);
    if (text.isEmpty()) return false;
    const double value = textvalue(text);
    // Zero in any form, e.g. "0.0", is said as the single digit 0.
    if (value == 0) {
        saydigit(speech, girlspeak, QLatin1Char('0'));
        return true;
    }
    if (value > readableLimit) {
        speech.shell.message(QStringLiteral("对不起，数字(") + text + QStringLiteral(")太大了，我年纪太小了，不会读！"),
                             QStringLiteral("错了"));
        return false;
    }
    if (value < -readableLimit) {
        speech.shell.message(QStringLiteral("对不起，数字(") + text + QStringLiteral(")太小了，我年纪太小了，不会读！"),
                             QStringLiteral("错了"));
        return false;
    }
    if (value < 0) playclip1(speech, girlspeak, Clip::negative);
    // Only the rounded magnitude is read, so a fraction is lost: "12.6" is read as 13.
    readplaces(speech, girlspeak, numbertext(std::fabs(value)));
    return true;
}

void readplaces(Speech& speech, bool girlspeak, const QString& text) {
    // Padding to five places gives d4 (ten-thousands) down to d0 (ones); "305", for example,
    // becomes "00305".
    const QString places = text.rightJustified(5, QLatin1Char('0'));
    const QChar d4 = places[0], d3 = places[1], d2 = places[2], d1 = places[3], d0 = places[4];
    const QChar zero = QLatin1Char('0');

    if (d4 != zero) {
        saydigit(speech, girlspeak, d4);
        playclip1(speech, girlspeak, Clip::tenthousand);
    }
    if (d3 != zero) {
        saydigit(speech, girlspeak, d3);
        playclip1(speech, girlspeak, Clip::thousand);
    } else if (d4 != zero && d2 != zero) {
        saydigit(speech, girlspeak, zero);
    }
    if (d2 != zero) {
        saydigit(speech, girlspeak, d2);
        playclip1(speech, girlspeak, Clip::hundred);
    } else if (d1 != zero && (d4 != zero || d3 != zero)) {
        saydigit(speech, girlspeak, zero);
    }
    if (d1 != zero) {
        // A leading ten drops its 1, so 15 is read as ten, five, while 115 keeps the 1.
        const bool leadingTen = d1 == QLatin1Char('1') && d4 == zero && d3 == zero && d2 == zero;
        if (!leadingTen) saydigit(speech, girlspeak, d1);
        playclip1(speech, girlspeak, Clip::ten);
    } else if (d0 != zero && (d4 != zero || d3 != zero || d2 != zero)) {
        saydigit(speech, girlspeak, zero);
    }
    if (d0 != zero) saydigit(speech, girlspeak, d0);
    speech.shell.wait(300);
}

void readsign(Speech& speech, bool girlspeak, const QString& sign) {
    stopAndPump(speech);
    if (sign == QLatin1String("+")) playclip1(speech, girlspeak, Clip::plus);
    else if (sign == QLatin1String("-")) playclip1(speech, girlspeak, Clip::minus);
    else if (sign == QLatin1String("*")) playclip1(speech, girlspeak, Clip::times);
    else if (sign == QLatin1String("=")) playclip1(speech, girlspeak, Clip::equals);
}

void praise(Speech& speech, bool girlspeak) {
    static constexpr Clip praises[] = {Clip::praise1, Clip::praise2, Clip::praise3, Clip::praise4, Clip::praise5};
    // randnum from 1 to 5 gives 1 to 5, which is shifted to the index range 0 to 4.
    const int pick = randnum(QStringLiteral("1"), QStringLiteral("5"), speech.rnd);
    playclip1(speech, girlspeak, praises[pick - 1]);
}

}  // namespace kalvo
