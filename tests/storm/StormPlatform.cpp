#include "StormPlatform.h"

// Qt
#include <QCoreApplication>

CStormPlatform::CStormPlatform(QString title, std::unique_ptr<CSoundSystem> sound, std::time_t start)
    : CQtPlatform(std::move(title), std::move(sound)), m_start(start)
{
}

void CStormPlatform::Wait(int milliseconds)
{
    if (milliseconds <= 0 || ShuttingDown())
        return;
    if (onWait)
        onWait(milliseconds);
    // The window goes on showing what changed, as in a real wait.
    QCoreApplication::processEvents();
}
