#include "platform/qt/QtDrawContext.h"

#include "platform/qt/ImageTable.h"

// Qt
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
// Std
#include <algorithm>
#include <cmath>

namespace {

double Luminance(CColor color)
{
    auto channel = [](int value) {
        double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red) + 0.7152 * channel(color.green) + 0.0722 * channel(color.blue);
}

double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

CQtDrawContext::CQtDrawContext(QPainter& painter, const CImageTable& images) : m_painter(painter), m_images(images) {}

void CQtDrawContext::FillRect(const CRect& rect, CColor color)
{
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), QColor(color.red, color.green, color.blue));
}

void CQtDrawContext::DrawImage(int resourceId, int x, int y, int width)
{
    const QPixmap* pixmap = m_images.Find(resourceId);
    if (pixmap == nullptr)
        return;
    // The pixmap may be rendered at the screen's pixel ratio; work in its
    // logical size.
    qreal ratio = pixmap->devicePixelRatio();
    int logicalWidth = qRound(pixmap->width() / ratio);
    int logicalHeight = qRound(pixmap->height() / ratio);
    if (width >= logicalWidth) {
        m_painter.drawPixmap(x, y, *pixmap);
        return;
    }
    QRectF source(0, 0, width * ratio, pixmap->height());
    m_painter.drawPixmap(QRectF(x, y, width, logicalHeight), *pixmap, source);
}

void CQtDrawContext::DrawText(int x, int y, const std::string& text, CColor foreground, CColor background)
{
    QString line = QString::fromStdString(text);
    QFontMetrics metrics(m_painter.font());
    QRect box(x, y, metrics.horizontalAdvance(line), metrics.height());
    m_painter.fillRect(box, QColor(background.red, background.green, background.blue));
    m_painter.setPen(QColor(foreground.red, foreground.green, foreground.blue));
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, line);
}

void CQtDrawContext::DrawLabel(int x, int y, const std::string& text, CColor foreground, CColor background,
                               int maxWidth)
{
    QFontMetrics metrics(m_painter.font());
    QString line = metrics.elidedText(QString::fromStdString(text), Qt::ElideRight, maxWidth);
    QRect box(x, y, metrics.horizontalAdvance(line), metrics.height());
    m_painter.fillRect(box, QColor(background.red, background.green, background.blue));
    QColor ink(foreground.red, foreground.green, foreground.blue);
    double textLight = Luminance(foreground);
    // Colours too close to tell apart get a thin outline in black or white,
    // whichever stands out more from the table, so the letters lift off it.
    double tableLight = Luminance(background);
    if (Contrast(textLight, tableLight) < 3.0) {
        QPainterPath path;
        path.addText(x, y + metrics.ascent(), m_painter.font(), line);
        QColor edge = Contrast(tableLight, 0.0) >= Contrast(tableLight, 1.0) ? Qt::black : Qt::white;
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.strokePath(path, QPen(edge, 2.0));
        m_painter.fillPath(path, ink);
        m_painter.restore();
        return;
    }
    m_painter.setPen(ink);
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, line);
}
