#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs inside a QApplication so widgets, timers and socket
// notifiers behave as they do in the program. Tests run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("QRX-5100-12");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
