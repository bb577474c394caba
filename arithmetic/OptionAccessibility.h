#pragma once

namespace kalvo {

// Makes the accessibility action of an option button ("Toggle") click it, so that the option's click handler runs
// as for a mouse click. Qt's own action only changes the checked state: "自定义" would be chosen without its bound
// boxes, and an option already chosen would do nothing at all.
void installOptionAccessibility();

}  // namespace kalvo
