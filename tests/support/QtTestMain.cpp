// The main of every test program that needs a QApplication.
#include <gtest/gtest.h>

#include <cstdlib>

// Qt
#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    // Test discovery runs at build time, where there may be no display;
    // windows are real but never reach a screen, and sound goes nowhere
    // unless a test asks for it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Private folders (created 0700): Qt's runtime files, settings and
    // ranking files, and rendered tunes, none touching the user's own.
    QTemporaryDir runtime;
    QTemporaryDir config;
    QTemporaryDir cache;
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
