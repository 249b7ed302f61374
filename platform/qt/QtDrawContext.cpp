#include "platform/qt/QtDrawContext.h"

#include "platform/qt/ImageTable.h"

// Qt
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
// Std
#include <algorithm>
#include <cmath>

namespace {

// Beyond any table, at any scale.
constexpr int kFarRight = 1 << 20;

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

// The letters with their outline, drawn once and kept: Qt's outlines of the
// same text can differ by a shade from one drawing to the next, and a partial
// repaint must show the very pixels a whole one does.
const QImage& OutlinedText(const QString& line, const QColor& ink, const QColor& edge, const QFont& font, QSize size)
{
    static QHash<QString, QImage> kept;
    QString key = line + QChar(0) + ink.name() + edge.name() + font.key();
    auto found = kept.constFind(key);
    if (found != kept.constEnd())
        return *found;
    if (kept.size() > 512)
        kept.clear();
    QImage image(size + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath path;
    path.addText(1, 1 + QFontMetrics(font).ascent(), font, line);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(path, QPen(edge, 2.0));
    painter.fillPath(path, ink);
    painter.end();
    return *kept.insert(key, image);
}

} // namespace

CQtDrawContext::CQtDrawContext(QPainter& painter, const CImageTable& images) : m_painter(painter), m_images(images) {}

bool CQtDrawContext::Touches(const CRect& rect) const
{
    if (!m_painter.hasClipping())
        return true;
    return m_painter.clipRegion().intersects(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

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
    QFontMetrics metrics(m_painter.font());
    // Shaping a text costs more than the rest of a glide frame: text whose
    // line is not repainted anywhere right of x is not even measured.
    if (!Touches({x, y, x + kFarRight, y + metrics.height()}))
        return;
    QString line = QString::fromStdString(text);
    QRect box(x, y, metrics.horizontalAdvance(line), metrics.height());
    m_painter.fillRect(box, QColor(background.red, background.green, background.blue));
    m_painter.setPen(QColor(foreground.red, foreground.green, foreground.blue));
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, line);
}

void CQtDrawContext::DrawLabel(int x, int y, const std::string& text, CColor foreground, CColor background,
                               int maxWidth)
{
    QFontMetrics metrics(m_painter.font());
    // The outline reaches a pixel beyond the text on every side.
    if (!Touches({x - 1, y - 1, x + std::max(maxWidth, 0) + 1, y + metrics.height() + 1}))
        return;
    QString line = metrics.elidedText(QString::fromStdString(text), Qt::ElideRight, maxWidth);
    QRect box(x, y, metrics.horizontalAdvance(line), metrics.height());
    m_painter.fillRect(box, QColor(background.red, background.green, background.blue));
    QColor ink(foreground.red, foreground.green, foreground.blue);
    double textLight = Luminance(foreground);
    // Colours too close to tell apart get a thin outline in black or white,
    // whichever stands out more from the table, so the letters lift off it.
    double tableLight = Luminance(background);
    if (Contrast(textLight, tableLight) < 3.0) {
        QColor edge = Contrast(tableLight, 0.0) >= Contrast(tableLight, 1.0) ? Qt::black : Qt::white;
        m_painter.drawImage(x - 1, y - 1, OutlinedText(line, ink, edge, m_painter.font(), box.size()));
        return;
    }
    m_painter.setPen(ink);
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, line);
}
