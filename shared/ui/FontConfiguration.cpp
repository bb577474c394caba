#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace ui {

std::future<void> readFontConfigurationAhead() {
    // The toolkit's own FcInit() finds the configuration read and made current here.
    return std::async(std::launch::async, [] { FcInit(); });
}

}  // namespace ui
