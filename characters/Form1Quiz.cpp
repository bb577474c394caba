// listening quiz
#include "Form1.h"

namespace vorda {

void Form1::startquiz() {}

}  // namespace vorda
