/*
 * Paints the toolbar pictures in code on a grid of 24 by 24 logical units. ToolbarIcon asks Render
 * for one pixmap per pixel ratio, and Render prepares a transparent, scaled surface before it
 * hands its painter to the function for that icon. The drawing functions share nothing but this
 * painter and set their own pens and brushes, so none depends on what another has drawn.
 */
#include "shell/ui/ToolbarIcons.h"

// Qt
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int ICON_SIZE = 24;

void DrawCardShape(QPainter& p, QRectF card, const QColor& fill)
{
    p.setPen(QPen(QColor(40, 60, 40), 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(card, 2.5, 2.5);
}

void DrawNewGame(QPainter& p)
{
    DrawCardShape(p, QRectF(3.5, 5.5, 11, 15), QColor(230, 236, 230));
    DrawCardShape(p, QRectF(8.5, 2.5, 11, 15), Qt::white);
    // A green plus: a fresh deal.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    // Both bars are centred on (16.75, 17), so they cross in their middles.
    p.drawRoundedRect(QRectF(15, 12, 3.5, 10), 1, 1);
    p.drawRoundedRect(QRectF(11.75, 15.25, 10, 3.5), 1, 1);
}

void DrawNextPlayer(QPainter& p)
{
    // A person with an arrow handing on the turn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 160));
    p.drawEllipse(QRectF(13, 3, 6.5, 6.5));
    QPainterPath body;
    body.moveTo(11, 20);
    body.cubicTo(11, 12, 21.5, 12, 21.5, 20);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0, 128, 0));
    QPainterPath arrow;
    arrow.moveTo(1.5, 10);
    arrow.lineTo(7, 10);
    arrow.lineTo(7, 6.5);
    // The tip ends at x 12, just short of the head, which begins at 13.
    arrow.lineTo(12, 12);
    arrow.lineTo(7, 17.5);
    arrow.lineTo(7, 14);
    arrow.lineTo(1.5, 14);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void DrawRanking(QPainter& p)
{
    // A small golden cup.
    QColor gold(214, 168, 30);
    p.setPen(QPen(QColor(140, 100, 10), 1.1));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(6, 3);
    cup.lineTo(18, 3);
    cup.cubicTo(18, 11, 15, 14, 12, 14);
    cup.cubicTo(9, 14, 6, 11, 6, 3);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 90 and sweeping 180 gives the left half of the circle, starting at 270 the right half, so
    // both handles open towards the cup.
    p.drawArc(QRectF(2, 4, 6, 6), 90 * 16, 180 * 16);
    p.drawArc(QRectF(16, 4, 6, 6), 270 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawRect(QRectF(10.5, 14, 3, 4));
    p.drawRoundedRect(QRectF(7, 18, 10, 3.5), 1, 1);
}

void DrawSettings(QPainter& p)
{
    // A gear.
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(QColor(120, 125, 135));
    QPointF centre(12, 12);
    QPainterPath gear;
    gear.addEllipse(centre, 7, 7);
    for (int tooth = 0; tooth < 8; ++tooth) {
        // QTransform applies the latest call first, so a tooth turns about the origin and then
        // moves to the centre. It spans the radii 5 to 10 and its foot lies inside the body of
        // radius 7, leaving no gap. Tooth 2, turned by 90 degrees, points right and ends at x 22.
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(tooth * 45.0);
        QPainterPath one;
        one.addPolygon(turn.map(QPolygonF(QRectF(-2, -10, 4, 5))));
        one.closeSubpath();
        // Uniting the paths leaves a single outline, without pen lines where the teeth meet the
        // body.
        gear = gear.united(one);
    }
    p.drawPath(gear);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 3, 3);
}

void DrawManual(QPainter& p)
{
    // An open book with a question mark.
    p.setPen(QPen(QColor(30, 70, 30), 1.1));
    p.setBrush(Qt::white);
    QPainterPath left;
    left.moveTo(12, 6);
    left.cubicTo(9, 4, 5, 4, 2, 5);
    left.lineTo(2, 20);
    left.cubicTo(5, 19, 9, 19, 12, 21);
    left.closeSubpath();
    p.drawPath(left);
    // Mirrors the page about the spine at x 12: x becomes 24 - x, so the outer edge at 2 lands on
    // 22.
    p.drawPath(QTransform(-1, 0, 0, 1, 24, 0).map(left));
    p.setPen(QColor(0, 110, 0));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRectF(13, 6, 9, 13), Qt::AlignCenter, QStringLiteral("?"));
}

QPixmap Render(CToolIcon icon, qreal ratio)
{
    QPixmap pixmap(QSize(ICON_SIZE, ICON_SIZE) * ratio);
    // Must be set before the painter is opened: at ratio 2 the pixmap has 48 by 48 pixels, yet the
    // drawing code goes on using coordinates up to 24.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case CToolIcon::NewGame:
        DrawNewGame(p);
        break;
    case CToolIcon::NextPlayer:
        DrawNextPlayer(p);
        break;
    case CToolIcon::Ranking:
        DrawRanking(p);
        break;
    case CToolIcon::Settings:
        DrawSettings(p);
        break;
    case CToolIcon::Manual:
        DrawManual(p);
        break;
    }
    return pixmap;
}

} // namespace

QIcon ToolbarIcon(CToolIcon icon)
{
    QIcon result;
    for (qreal ratio : {1.0, 2.0})
        result.addPixmap(Render(icon, ratio));
    return result;
}
