#include "platform/qt/QtDrawContext.h"

#include "platform/qt/ImageTable.h"

// Qt
#include <QFontMetrics>
#include <QPainter>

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
