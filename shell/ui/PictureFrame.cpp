/*
 * Shows one standings picture in a widget of fixed logical size, drawing it when first needed and
 * again only once the pixel ratio has changed.
 */
#include "shell/ui/PictureFrame.h"

#include "shell/ui/StandingsPainter.h"

// Qt
#include <QPainter>

CPictureFrame::CPictureFrame(int resource, int logicalSize, QWidget* parent)
    : QWidget(parent), m_resource(resource), m_size(logicalSize)
{
    setFixedSize(logicalSize, logicalSize);
    setObjectName(QStringLiteral("picture%1").arg(resource));
}

QPixmap CPictureFrame::Picture()
{
    // Redrawn when the window moves to a screen with another pixel ratio.
    qreal ratio = devicePixelRatioF();
    // A null pixmap means nothing has been drawn yet; the fuzzy comparison keeps tiny rounding
    // differences from causing a redraw.
    if (m_picture.isNull() || !qFuzzyCompare(m_picture.devicePixelRatio(), ratio))
        m_picture = StandingsPicture(StandingsArtFor(m_resource), m_size, ratio);
    return m_picture;
}

void CPictureFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Picture());
}
