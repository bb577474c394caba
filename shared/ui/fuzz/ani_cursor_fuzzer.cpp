// Feeds arbitrary bytes to the animated cursor reader: it must refuse or read them, never crash or overrun.
#include "AniCursor.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The ICO/CUR decoder is a Qt plugin, found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto frames = ui::readAni(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (frames)
        for (const ui::AniFrame& frame : *frames)
            if (frame.image.isNull() || frame.jiffies < 1 || !frame.image.rect().contains(frame.hotSpot))
                __builtin_trap();
    return 0;
}
