#include <QApplication>
#include <gtest/gtest.h>

// Every test executable gets one application object, so widgets can be made on Qt's offscreen platform.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
