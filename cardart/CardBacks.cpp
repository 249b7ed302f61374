/*
 * Paints card backs and the empty-pile card with QPainter alone, in logical pixels, and returns
 * them as pixmaps. Back() sets up the image and the white card, then clips to the inner panel and
 * lets one pattern function fill it. The patterns share nothing but that panel and the painter,
 * and each sets its own pens and brushes, so none relies on what was drawn before. They may run
 * past the panel's edges because the clip cuts them off.
 */
#include "cardart/CardBacks.h"

#include "cardart/CardPainting.h"

namespace cardart {
namespace {

// Leaves a margin of 4 logical pixels on each side, which stays white on a back. It is centred on
// the card, and the mirrored corners of the green design count on that.
const QRectF BACK_PANEL(4, 4, CARD_WIDTH - 8, CARD_HEIGHT - 8);

void DrawBlueLattice(QPainter& painter)
{
    painter.fillRect(BACK_PANEL, QColor(28, 58, 140));
    painter.setPen(QPen(QColor(120, 160, 235), 0.8));
    const qreal step = 6;
    // Starts a card height left of the card and ends one beyond its right edge, so that slanting
    // lines which enter through the sides are drawn too. Otherwise two corners would stay bare in
    // each direction.
    for (qreal d = -CARD_HEIGHT; d < CARD_WIDTH + CARD_HEIGHT; d += step) {
        painter.drawLine(QPointF(d, 0), QPointF(d + CARD_HEIGHT, CARD_HEIGHT));
        painter.drawLine(QPointF(d, 0), QPointF(d - CARD_HEIGHT, CARD_HEIGHT));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 242, 255));
    for (qreal y = 0; y < CARD_HEIGHT; y += step) {
        // Odd rows start half a step in: the row at y = 6 begins at x = 3, the one at y = 12 at x
        // = 0.
        for (qreal x = (qRound(y / step) % 2) * step / 2; x < CARD_WIDTH; x += step)
            painter.drawEllipse(QPointF(x + 0.5, y + 0.5), 0.8, 0.8);
    }
}

void DrawRedDiamonds(QPainter& painter)
{
    painter.fillRect(BACK_PANEL, QColor(150, 18, 30));
    const qreal w = 9, h = 12;
    painter.setPen(QPen(QColor(240, 200, 120), 0.6));
    for (int row = -1; row * h / 2 < CARD_HEIGHT + h; ++row) {
        for (int column = -1; column * w < CARD_WIDTH + w; ++column) {
            // Rows lie half a diamond apart and odd ones move half a width sideways, so the
            // diamonds interlock without gaps. Row -1 counts as odd too, since -1 % 2 is -1 and
            // not 0.
            const QPointF centre(column * w + (row % 2 ? w / 2 : 0) + 3.5, row * h / 2 + 4);
            const QPolygonF diamond({centre + QPointF(0, -h / 2), centre + QPointF(w / 2, 0),
                                     centre + QPointF(0, h / 2), centre + QPointF(-w / 2, 0)});
            // Colours change every two rows: row -1 is light, 0 and 1 are dark, 2 and 3 light
            // again.
            painter.setBrush((row + 2) % 4 < 2 ? QColor(200, 40, 50) : QColor(120, 10, 22));
            painter.drawPolygon(diamond);
        }
    }
}

void DrawGreenOrnament(QPainter& painter)
{
    const QColor green(18, 84, 48);
    const QColor gold(222, 184, 80);
    painter.fillRect(BACK_PANEL, green);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 120, 70));
    for (qreal y = BACK_PANEL.top() + 2; y < BACK_PANEL.bottom(); y += 4) {
        for (qreal x = BACK_PANEL.left() + 2 + (qRound(y) % 8 ? 2 : 0); x < BACK_PANEL.right(); x += 4)
            painter.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(gold, 1));
    painter.drawRect(BACK_PANEL.adjusted(2.5, 2.5, -2.5, -2.5));
    // The medallion: a double ring round a four-leafed rosette.
    const QPointF centre(CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0);
    painter.setPen(QPen(gold, 1.4));
    painter.drawEllipse(centre, 17, 24);
    painter.setPen(QPen(gold, 0.8));
    painter.drawEllipse(centre, 14, 21);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    QPainterPath petal;
    petal.moveTo(0, 0);
    petal.cubicTo(4, -4, 4, -10, 0, -15);
    petal.cubicTo(-4, -10, -4, -4, 0, 0);
    for (int leaf = 0; leaf < 4; ++leaf) {
        painter.save();
        painter.translate(centre);
        painter.rotate(leaf * 90);
        // Applied to the petal before the rotation, so it narrows the petal and keeps its length.
        // Leaves 1 and 3, which point sideways, become the slimmer pair.
        painter.scale(leaf % 2 ? 0.75 : 1, 1);
        painter.drawPath(petal);
        painter.restore();
    }
    painter.setBrush(green);
    painter.drawEllipse(centre, 2.5, 2.5);
    // Corner flourishes, mirrored into each corner.
    for (int corner = 0; corner < 4; ++corner) {
        painter.save();
        painter.translate(centre);
        // Mirrors about the card's centre, so the code below only describes the top left corner.
        // Corner 1 flips x, corner 2 flips y and corner 3 both.
        painter.scale(corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
        painter.translate(-centre);
        const QPointF inner = BACK_PANEL.topLeft() + QPointF(2.5, 2.5);
        painter.setPen(QPen(gold, 1));
        painter.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This is the
        // quarter from six to three o'clock, the part of the circle that lies inside the gold
        // frame.
        painter.drawArc(QRectF(inner - QPointF(9, 9), QSizeF(18, 18)), -90 * 16, 90 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawEllipse(inner + QPointF(5, 5), 1.4, 1.4);
        painter.restore();
    }
}

void DrawPurpleScales(QPainter& painter)
{
    painter.fillRect(BACK_PANEL, QColor(70, 24, 104));
    const qreal radius = 5;
    painter.setPen(QPen(QColor(190, 150, 225), 0.8));
    for (int row = 0; row * radius < CARD_HEIGHT + radius; ++row) {
        const qreal y = row * radius;
        const qreal shift = row % 2 ? radius : 0;
        painter.setBrush(row % 2 ? QColor(96, 40, 138) : QColor(84, 32, 122));
        // Even rows have centres at -5, 5, 15 and so on, odd rows at 0, 10, 20, so each scale
        // hangs between two of the row above.
        for (qreal x = -radius + shift; x < CARD_WIDTH + radius; x += 2 * radius) {
            QPainterPath scale;
            // Begins at the arc's left end; without this, arcTo would add a line from the origin.
            scale.moveTo(x - radius, y);
            scale.arcTo(QRectF(x - radius, y - radius, 2 * radius, 2 * radius), 180, 180);
            painter.drawPath(scale);
        }
    }
}

} // namespace

QPixmap Back(int design, qreal dpr)
{
    QImage image = NewCardImage(dpr);
    QPainter painter;
    BeginPainting(painter, image);
    DrawCardShape(painter, Qt::white);
    painter.save();
    painter.setClipRect(BACK_PANEL);
    // A design other than 1 to 3 gets the purple scales, so an unknown number still yields a
    // complete back.
    switch (design) {
    case 1: DrawBlueLattice(painter); break;
    case 2: DrawRedDiamonds(painter); break;
    case 3: DrawGreenOrnament(painter); break;
    default: DrawPurpleScales(painter); break;
    }
    // Lifts the clip before the panel is outlined, as the outer half of that line falls outside
    // the panel.
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 0, 90), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(BACK_PANEL);
    // The painter has to let go of the image before the image is moved into the pixmap.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QPixmap Placeholder(qreal dpr)
{
    QImage image = NewCardImage(dpr);
    QPainter painter;
    BeginPainting(painter, image);
    DrawCardShape(painter, QColor(112, 12, 16));
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    // The pen is 3 wide and centred on the radius, so the ring runs from 18.5 to 21.5.
    painter.drawEllipse(QPointF(CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0), 20, 20);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace cardart
