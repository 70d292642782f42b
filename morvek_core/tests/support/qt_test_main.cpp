#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests never need a display; listing the tests at build time has no environment of its own.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
