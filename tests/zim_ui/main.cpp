#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Qt
#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // Windows are real but never shown on a screen; sound goes nowhere.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QTemporaryDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
