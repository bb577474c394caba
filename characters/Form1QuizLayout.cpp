// Where the quiz panel's controls stand: the question on top, the three choices with their replay pictures
// above and their pinyin below, and under them a band with the counts on the left, the badges and the two
// buttons in the middle and the reward picture on the right. Nothing overlaps at any screen size, since every
// place is a share of the panel and the bands do not meet.
#include "Form1.h"

#include "ChildFont.h"
#include "DcButton.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <array>

namespace vorda {

void Form1::layOutQuizPanel() {
    const double pw = layout_.width(pic8), ph = layout_.height(pic8);
    layout_.place(Label10, 0, ph * 0.03, pw, ph * 0.1);

    // The choices, in three columns a third of the panel apart.
    const std::array<QLabel*, 3> choices = {labwordA, labwordB, labwordC};
    const std::array<QLabel*, 3> pinyins = {LabpinyinA, LabpinyinB, LabpinyinC};
    const std::array<QLabel*, 3> images = {Image4, Image5, Image6};
    const double side = std::min(pw * 0.2, ph * 0.27);
    const double imageSide = side * 0.45;
    const double imageTop = ph * 0.14;
    const double choiceTop = imageTop + imageSide + ph * 0.01;
    const double pinyinTop = choiceTop + side + ph * 0.01;
    // The characters are as large as their boxes allow, up to 60 points (a point is 20 twips).
    const QFont characterFont = ui::childFont(std::min(60.0, side / 20 * 0.6), true);
    for (std::size_t i = 0; i < 3; ++i) {
        choices[i]->setFont(characterFont);
        const double centre = pw * (0.2 + 0.3 * static_cast<double>(i));
        layout_.place(images[i], centre - imageSide / 2, imageTop, imageSide, imageSide);
        layout_.place(choices[i], centre - side / 2, choiceTop, side, side);
        layout_.place(pinyins[i], centre - pw * 0.14, pinyinTop, pw * 0.28, ph * 0.09);
    }

    // The band under the choices.
    const double bandTop = pinyinTop + ph * 0.11;
    const double rowHeight = (ph * 0.97 - bandTop) / 3;
    const std::array<QLabel*, 3> captions = {Label13, Label14, Label15};
    const std::array<QLabel*, 3> counts = {Laball, Labright, Labwrong};
    for (std::size_t i = 0; i < 3; ++i) {
        const double top = bandTop + static_cast<double>(i) * rowHeight;
        layout_.place(captions[i], pw * 0.03, top, pw * 0.12, rowHeight * 0.95);
        layout_.place(counts[i], pw * 0.16, top, pw * 0.1, rowHeight * 0.95);
    }
    const auto badges = badgeLabels();
    const double badgeSide = std::min(pw * 0.055, rowHeight * 0.95);
    for (std::size_t i = 0; i < badges.size(); ++i)
        layout_.place(badges[i], pw * 0.29 + static_cast<double>(i) * badgeSide * 1.1, bandTop, badgeSide, badgeSide);
    const double buttonTop = bandTop + rowHeight * 1.2;
    const double buttonHeight = std::min(ph * 0.97 - buttonTop, ph * 0.13);
    layout_.place(dcButton5, pw * 0.29, buttonTop, pw * 0.16, buttonHeight);
    layout_.place(exitcheck, pw * 0.48, buttonTop, pw * 0.16, buttonHeight);
    layout_.place(ImgShu, pw * 0.68, bandTop, pw * 0.29, ph * 0.97 - bandTop);
}

}  // namespace vorda
