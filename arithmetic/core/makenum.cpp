/*
 * Implements the trainer's number helpers. Every text is checked by numerictext before textvalue
 * parses it, so an invalid text reads as 0 wherever these helpers are used.
 */
#include "makenum.h"

#include "Rnd.h"

#include <charconv>
#include <cmath>

namespace kalvo {

std::int32_t randnum(const QString& low, const QString& high, ui::Rnd& rnd) {
    const double r = rnd.next();
    const double lowValue = textvalue(low);
    const double highValue = textvalue(high);
    // The range low to high holds high - low + 1 values; scaling a draw r from [0, 1) by that
    // count and flooring gives each value an equal share, e.g. 0 to 5 with r 0.5 gives floor(3.0)
    // = 3.
    return static_cast<std::int32_t>(std::floor((highValue - lowValue + 1) * r + lowValue));
}

QString rightanswer(const QString& first, const QString& second, const QString& sign) {
    const double a = textvalue(first);
    const double b = textvalue(second);
    // Addition drops the fractions of its operands, while subtraction and multiplication are
    // rounded only in numbertext; an unknown sign gives an empty text, which normanswer never
    // returns, so no answer can match it.
    if (sign == QLatin1String("+")) return numbertext(std::floor(a) + std::floor(b));
    if (sign == QLatin1String("-")) return numbertext(a - b);
    if (sign == QLatin1String("*")) return numbertext(a * b);
    return {};
}

QString normanswer(const QString& text) {
    // Zero in any form becomes "0"; otherwise only the trailing zeros of a fraction and a bare
    // point go, and leading zeros stay, so "07" differs from "7".
    if (textvalue(text) == 0) return QStringLiteral("0");
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text;
    QString whole = text.left(point);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    QString fraction = text.mid(point + 1);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
}

bool numerictext(const QString& text) {
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
        } else if (c == QLatin1Char('.')) {
            if (++points > 1) return false;
        } else if (!(c == QLatin1Char('-') && i == 0)) {
            return false;
        }
    }
    return digits > 0;
}

QString numbertext(double number) {
    const long long whole = std::llround(number);
    // Rounds to the nearest whole number, with halves going away from zero, so 2.5 gives "3".
    return QString::number(whole == 0 ? 0LL : whole);
}

double textvalue(const QString& text) {
    if (!numerictext(text)) return 0;
    // from_chars reads the decimal point whatever the user's locale is.
    const QByteArray digits = text.toLatin1();
    double value = 0;
    std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    return value;
}

}  // namespace kalvo
