#pragma once

// Qt
#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

#include "drommel/DrommelStrings.h"
#include "platform/StringTable.h"
#include "quarle/QuarleStrings.h"
#include "zim/ZimStrings.h"

// A program's string table by name, for readable case tables.
struct CProgram {
    const char* name;
    const CStringTable& (*strings)();
};

inline const CProgram ZIM{"Zim", ZimStrings};
inline const CProgram QUARLE{"Quarle", QuarleStrings};
inline const CProgram DROMMEL{"Drommel", DrommelStrings};

inline QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Shows the widget and grabs it; TAVOLETTE_SCREENSHOTS names a folder to
// keep the picture in, to look at the dialogs.
inline QImage Grab(QWidget& widget, const QString& name)
{
    widget.show();
    QImage image = widget.grab().toImage();
    QString folder = qEnvironmentVariable("TAVOLETTE_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + ".png"));
    return image;
}

// Types text as key presses, letters beyond ASCII included.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Clicks a check box or radio on its box, not beside its text.
inline void ClickBox(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
