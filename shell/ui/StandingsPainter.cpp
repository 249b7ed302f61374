/*
 * Paints the pictures for the four places of a finished game with QPainter, without image files.
 * StandingsArtFor turns a resource number into a kind of picture, and StandingsPicture prepares a
 * pixmap, scales the painter to a common square and calls the drawing for that kind. Each drawing
 * starts with the tile and works from back to front, so the order of calls decides what covers
 * what. The helpers share one painter, and pen, brush and font stay set after a call unless it
 * saves and restores them, so a shape must set what it needs.
 */
#include "shell/ui/StandingsPainter.h"

// Qt
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Every picture is drawn on a 150-unit square and scaled to its size.
constexpr qreal UNIT = 150.0;

const QColor GREEN(46, 125, 50);
const QColor DARK_GREEN(27, 94, 32);
const QColor LIGHT_GREEN(129, 199, 132);
const QColor PAPER(250, 252, 248);

// The tones one metal needs: shadow for outlines and dark edges, base and light for the gradients,
// engraving for the number or star on top. DrawMedal takes any set, so silver and bronze share one
// drawing.
struct Metal {
    QColor shadow;
    QColor base;
    QColor light;
    QColor engraving;
};

const Metal GOLD{QColor(138, 100, 18), QColor(222, 172, 38), QColor(255, 240, 160), QColor(150, 105, 10)};
const Metal SILVER{QColor(96, 108, 118), QColor(178, 190, 200), QColor(248, 251, 253), QColor(92, 104, 116)};
const Metal BRONZE{QColor(110, 62, 24), QColor(184, 115, 51), QColor(246, 200, 150), QColor(104, 56, 20)};

// The y axis points down, so angles run clockwise: 0 is right, 90 is below and -90 above the
// centre. Around (75, 72) with radius 60, 90 degrees gives (75, 132).
QPointF OnCircle(QPointF centre, qreal radius, qreal degrees)
{
    qreal angle = qDegreesToRadians(degrees);
    return {centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle)};
}

// Shades from left to right like a rounded metal surface, the brightest band a little left of the
// middle. The limits are absolute positions, not widths, and should fit the shape: from 47 to 103
// the light falls at about 70.5.
QLinearGradient MetalAcross(const Metal& metal, qreal left, qreal right)
{
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, metal.shadow);
    gradient.setColorAt(0.22, metal.base);
    gradient.setColorAt(0.42, metal.light);
    gradient.setColorAt(0.62, metal.base);
    gradient.setColorAt(1.0, metal.shadow);
    return gradient;
}

QFont NumberFont(qreal pixels)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    // The size is in drawing units and is scaled along with the painter. The lower limit of 1 is
    // there because Qt does not accept a pixel size of 0.
    font.setPixelSize(qMax(1, qRound(pixels)));
    return font;
}

void DrawTile(QPainter& p)
{
    // The border's pen is 2.5 wide and centred on this edge, so it reaches out to 1.25 and stays
    // inside the square.
    QRectF tile(2.5, 2.5, UNIT - 5, UNIT - 5);
    QRadialGradient glow(QPointF(75, 66), 98);
    glow.setColorAt(0.0, QColor(255, 255, 255));
    glow.setColorAt(0.55, QColor(241, 248, 239));
    glow.setColorAt(1.0, QColor(200, 228, 200));
    p.setPen(QPen(GREEN, 2.5));
    p.setBrush(glow);
    p.drawRoundedRect(tile, 16, 16);
}

// The clip starts at 4, just inside the border, whose inner edge lies at 3.75, so clipped shapes
// cannot paint over it. It stays in force until the painter is restored; callers therefore save
// first.
void ClipToTile(QPainter& p)
{
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, UNIT - 8, UNIT - 8), 14, 14);
    p.setClipPath(tile);
}

void DrawRays(QPainter& p, QPointF centre, const QColor& colour)
{
    p.save();
    ClipToTile(p);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Eighteen wedges 20 degrees apart fill the circle, each 9 degrees wide with a gap of 11.
    // Their length of 120 reaches past the tile's farthest corner from the winner picture's
    // centre, and the clip trims the rest.
    for (int ray = 0; ray < 18; ++ray) {
        qreal start = ray * 20.0;
        QPainterPath wedge(centre);
        wedge.lineTo(OnCircle(centre, 120, start));
        wedge.lineTo(OnCircle(centre, 120, start + 9));
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.restore();
}

// Ten points, 36 degrees apart, alternate between the outer and inner radius; starting at -90 puts
// a tip at the top. Pen and brush are the caller's.
void DrawStar(QPainter& p, QPointF centre, qreal outer, qreal inner)
{
    QPolygonF star;
    for (int point = 0; point < 10; ++point)
        star << OnCircle(centre, point % 2 == 0 ? outer : inner, -90 + point * 36.0);
    p.drawPolygon(star);
}

// An almond-shaped leaf along `degrees`, its stalk at the origin.
void DrawLeaf(QPainter& p, QPointF at, qreal degrees, qreal length, qreal width)
{
    p.save();
    // Moving before rotating makes the leaf turn about its stalk. The leaf itself is then always
    // drawn along the x axis.
    p.translate(at);
    p.rotate(degrees);
    QPainterPath leaf(QPointF(0, 0));
    // The two curves mirror each other. A Bezier curve does not reach its control points, so each
    // side bulges to only about two thirds of `width`.
    leaf.cubicTo(length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    leaf.cubicTo(length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    QLinearGradient shade(0, -width, 0, width);
    shade.setColorAt(0, QColor(104, 170, 90));
    shade.setColorAt(1, QColor(38, 100, 42));
    p.setBrush(shade);
    p.setPen(QPen(QColor(26, 72, 30), 0.8));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(190, 225, 170, 170), 0.6));
    p.drawLine(QPointF(length * 0.1, 0), QPointF(length * 0.8, 0));
    p.restore();
}

// One branch of the wreath, following a circle from `fromDegrees` to
// `toDegrees`, with leaves on both sides of the stem.
void DrawBranch(QPainter& p, QPointF centre, qreal radius, qreal fromDegrees, qreal toDegrees)
{
    // The sign of the span gives the direction of growth: positive runs clockwise, negative the
    // other way.
    qreal span = toDegrees - fromDegrees;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 90, 40), 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem(OnCircle(centre, radius, fromDegrees));
    // The arc is made of 24 straight pieces; at a span of 110 degrees each covers about 4.6, short
    // enough to look round.
    for (int step = 1; step <= 24; ++step)
        stem.lineTo(OnCircle(centre, radius, fromDegrees + span * step / 24));
    p.drawPath(stem);

    qreal direction = span > 0 ? 1 : -1;
    const int leaves = 9;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        // The offsets keep the leaves off both ends: over 110 degrees the first pair sits about 7
        // degrees from the start and the last about 101, leaving room for the single leaf at the
        // tip.
        qreal degrees = fromDegrees + span * (leaf + 0.6) / (leaves + 0.4);
        QPointF at = OnCircle(centre, radius, degrees);
        // The direction in which the stem runs on at this point; the pair of leaves spreads 38
        // degrees to either side of it.
        qreal tangent = degrees + 90 * direction;
        // Leaves shrink towards the tip, from 1.0 to about 0.69, or from 15 units long to about
        // 10. The product is taken first, so the division by the integer is not an integer one.
        qreal size = 1.0 - 0.35 * leaf / leaves;
        DrawLeaf(p, at, tangent - 38 * direction, 15 * size, 5 * size);
        DrawLeaf(p, at, tangent + 38 * direction, 15 * size, 5 * size);
    }
    DrawLeaf(p, OnCircle(centre, radius, toDegrees), toDegrees + 90 * direction, 13, 4.5);
}

// Draws one card of the fan, turned about a point below it. The card lies 32 to 74 units above
// that pivot, so different angles swing it like a hand of cards; negative angles lean left.
void DrawCard(QPainter& p, qreal degrees, const QString& rank, const QString& suit, bool red)
{
    p.save();
    p.translate(75, 122);
    p.rotate(degrees);
    QRectF card(-15, -74, 30, 42);
    p.setPen(QPen(QColor(120, 120, 120), 0.9));
    p.setBrush(PAPER);
    p.drawRoundedRect(card, 3, 3);
    p.setPen(red ? QColor(200, 16, 46) : QColor(25, 25, 25));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(7);
    p.setFont(font);
    p.drawText(card.adjusted(2.5, 1.5, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank);
    font.setBold(false);
    font.setPixelSize(16);
    // The painter keeps its own copy of the font, so the larger size counts only after it is set
    // again.
    p.setFont(font);
    p.drawText(card.adjusted(0, 8, 0, -8), Qt::AlignCenter, suit);
    p.restore();
}

// Neighbours 26 degrees apart overlap, and the later card lies on top. The wide gap between the
// two aces is where the trophy goes, which is drawn afterwards.
void DrawCardFan(QPainter& p)
{
    DrawCard(p, -52, QStringLiteral("K"), QStringLiteral("\u2660"), false);
    DrawCard(p, -26, QStringLiteral("A"), QStringLiteral("\u2665"), true);
    DrawCard(p, 26, QStringLiteral("A"), QStringLiteral("\u2666"), true);
    DrawCard(p, 52, QStringLiteral("K"), QStringLiteral("\u2663"), false);
}

void DrawTrophy(QPainter& p)
{
    // Handles behind the bowl.
    p.setBrush(Qt::NoBrush);
    // The side factor mirrors one handle about the middle line x = 75. Both ends lie within the
    // bowl's outline, so the bowl, painted later, hides them.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath handle(QPointF(75 + side * 24, 36));
        handle.cubicTo(75 + side * 46, 30, 75 + side * 48, 62, 75 + side * 18, 70);
        // The same curve is stroked three times, each time narrower: 7 for the dark outline, 4 for
        // the body and 1.3 for a highlight shifted up and left.
        p.setPen(QPen(GOLD.shadow, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(QPen(GOLD.base, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(QPen(GOLD.light, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle.translated(-0.8, -0.8));
    }

    // Foot and plinth.
    p.setPen(QPen(GOLD.shadow, 1));
    p.setBrush(MetalAcross(GOLD, 68, 82));
    // The stem begins at 82, above the bowl's lowest point at 86, so the bowl covers the joint.
    p.drawRect(QRectF(70.5, 82, 9, 18));
    p.setBrush(MetalAcross(GOLD, 64, 86));
    p.drawEllipse(QPointF(75, 96), 10, 4);
    QPolygonF foot;
    foot << QPointF(62, 102) << QPointF(88, 102) << QPointF(95, 114) << QPointF(55, 114);
    p.setBrush(MetalAcross(GOLD, 55, 95));
    p.drawPolygon(foot);

    QLinearGradient wood(0, 114, 0, 134);
    wood.setColorAt(0, QColor(56, 120, 60));
    wood.setColorAt(1, QColor(18, 66, 24));
    p.setPen(QPen(QColor(12, 50, 16), 1));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(48, 114, 54, 20), 3, 3);
    p.setPen(QPen(GOLD.shadow, 0.8));
    p.setBrush(MetalAcross(GOLD, 62, 88));
    p.drawRoundedRect(QRectF(62, 118, 26, 12), 2, 2);
    p.setPen(GOLD.shadow.darker(130));
    p.setFont(NumberFont(10));
    p.drawText(QRectF(62, 118, 26, 12), Qt::AlignCenter, QStringLiteral("1"));

    // The bowl.
    QPainterPath bowl(QPointF(47, 27));
    bowl.lineTo(103, 27);
    bowl.cubicTo(103, 60, 92, 82, 75, 86);
    bowl.cubicTo(58, 82, 47, 60, 47, 27);
    p.setPen(QPen(GOLD.shadow, 1.2));
    p.setBrush(MetalAcross(GOLD, 47, 103));
    p.drawPath(bowl);

    // A half-transparent white sliver along the left side, as if light were falling on the bowl.
    QPainterPath gleam(QPointF(55, 32));
    gleam.cubicTo(54, 52, 60, 68, 68, 76);
    gleam.cubicTo(62, 64, 59, 50, 60, 32);
    gleam.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawPath(gleam);

    p.setPen(QPen(GOLD.shadow, 1));
    p.setBrush(GOLD.light);
    // Its half width of 28 around x = 75 matches the bowl's upper edge from 47 to 103; change them
    // together.
    p.drawEllipse(QPointF(75, 27), 28, 5.5);
    // Dark at the back and lighter towards the front, so the smaller ellipse looks like the hollow
    // inside the rim.
    QLinearGradient inside(0, 23, 0, 31);
    inside.setColorAt(0, GOLD.shadow);
    inside.setColorAt(1, GOLD.base);
    p.setBrush(inside);
    p.drawEllipse(QPointF(75, 27.5), 24, 3.6);

    p.setPen(QPen(GOLD.engraving, 0.8));
    p.setBrush(QColor(255, 236, 140));
    DrawStar(p, QPointF(75, 50), 11, 4.6);
}

// Order matters: the rays lie behind the wreath, the cards over the wreath and the trophy over all
// of them.
void DrawWinner(QPainter& p)
{
    DrawTile(p);
    DrawRays(p, QPointF(75, 62), QColor(255, 236, 170, 70));
    DrawBranch(p, QPointF(75, 72), 60, 112, 222);
    // The right branch mirrors the left: 180 - 112 = 68 and 180 - 222 = -42. Both grow upwards
    // from the bottom, where the plinth later covers their starts.
    DrawBranch(p, QPointF(75, 72), 60, 68, -42);
    DrawCardFan(p);
    DrawTrophy(p);
}

// A ribbon strap from `top` to `bottom`, green with a white stripe.
void DrawStrap(QPainter& p, QPointF top, QPointF bottom, qreal width, bool shaded)
{
    QLineF axis(top, bottom);
    // A vector at right angles to the strap, half its width long. From (48, -4) to (80, 66) with
    // width 22 it is about (-10, 4.6). The two ends must differ, or the length is zero.
    QPointF across = QPointF(-axis.dy(), axis.dx()) / axis.length() * (width / 2);
    QPolygonF strap;
    strap << top - across << top + across << bottom + across << bottom - across;
    QColor green = shaded ? DARK_GREEN : GREEN;
    p.setPen(QPen(green.darker(130), 0.8));
    p.setBrush(green);
    p.drawPolygon(strap);
    QPolygonF stripe;
    // The stripe takes the middle 28 percent of the strap's width.
    QPointF narrow = across * 0.28;
    stripe << top - narrow << top + narrow << bottom + narrow << bottom - narrow;
    p.setPen(Qt::NoPen);
    p.setBrush(shaded ? QColor(225, 232, 224) : QColor(250, 252, 250));
    p.drawPolygon(stripe);
}

// Shared by second and third place, which differ only in metal and number. Straps come first, then
// clasp and ring, then the disc that covers the straps' lower ends.
void DrawMedal(QPainter& p, const Metal& metal, const QString& number)
{
    DrawTile(p);
    p.save();
    ClipToTile(p);
    // The straps start above the tile, so the clip cuts their slanted ends off level. They cross
    // at about y = 55, under the clasp drawn next.
    DrawStrap(p, QPointF(48, -4), QPointF(80, 66), 22, true);
    DrawStrap(p, QPointF(102, -4), QPointF(70, 66), 22, false);
    p.restore();

    QPointF centre(75, 98);
    p.setPen(QPen(metal.shadow, 1));
    p.setBrush(MetalAcross(metal, 62, 88));
    p.drawRoundedRect(QRectF(62, 52, 26, 7), 2, 2);
    p.setPen(QPen(metal.shadow, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(75, 60.5), 3.6, 3.2);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(centre + QPointF(2, 3), 41, 41);

    QRadialGradient rim(centre - QPointF(14, 16), 70);
    rim.setColorAt(0, metal.light);
    rim.setColorAt(0.5, metal.base);
    rim.setColorAt(1, metal.shadow);
    p.setPen(QPen(metal.shadow.darker(120), 1));
    p.setBrush(rim);
    p.drawEllipse(centre, 41, 41);

    // Runs from dark at the upper left to light at the lower right, opposite to the rim, so the
    // face looks sunken.
    QLinearGradient face(centre - QPointF(30, 30), centre + QPointF(30, 30));
    face.setColorAt(0, metal.shadow);
    face.setColorAt(0.45, metal.base);
    face.setColorAt(1, metal.light);
    p.setBrush(face);
    p.drawEllipse(centre, 32, 32);

    p.setPen(Qt::NoPen);
    p.setBrush(metal.light);
    // 32 beads at 11.25 degrees make a full circle; radius 36.5 is midway between the face at 32
    // and the rim at 41.
    for (int bead = 0; bead < 32; ++bead)
        p.drawEllipse(OnCircle(centre, 36.5, bead * 11.25), 1.2, 1.2);

    QRectF numberBox(centre.x() - 30, centre.y() - 30, 60, 60);
    p.setFont(NumberFont(38));
    p.setPen(QColor(255, 255, 255, 170));
    // A pale copy shifted up and left goes under the dark number, which makes it look engraved.
    p.drawText(numberBox.translated(-1.2, -1.2), Qt::AlignCenter, number);
    p.setPen(metal.engraving);
    p.drawText(numberBox, Qt::AlignCenter, number);
}

// A swallow-tailed ribbon end hanging from the rosette.
void DrawTail(QPainter& p, QPointF top, QPointF bottom, qreal width, bool shaded)
{
    QLineF axis(top, bottom);
    QPointF along = (bottom - top) / axis.length();
    QPointF across = QPointF(-along.y(), along.x()) * (width / 2);
    QPolygonF tail;
    // The fourth point pulls the middle of the lower edge back by 0.45 of the width, 9.9 units at
    // width 22, and so cuts the swallow tail. As in DrawStrap, the two ends must not coincide.
    tail << top - across << top + across << bottom + across << bottom - along * width * 0.45
         << bottom - across;
    p.setPen(QPen(DARK_GREEN.darker(120), 0.8));
    p.setBrush(shaded ? DARK_GREEN : GREEN);
    p.drawPolygon(tail);
    QPolygonF stripe;
    QPointF narrow = across * 0.25;
    stripe << top - narrow << top + narrow << bottom + narrow - along * width * 0.3
           << bottom - narrow - along * width * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 250, 244));
    p.drawPolygon(stripe);
}

// The tails go first, so that the pleats hide their upper ends; pale disc, button and number
// follow on top.
void DrawRosette(QPainter& p, const QString& number)
{
    DrawTile(p);
    QPointF centre(75, 62);
    DrawTail(p, centre + QPointF(-6, 20), QPointF(48, 140), 22, true);
    DrawTail(p, centre + QPointF(6, 20), QPointF(102, 140), 22, false);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(centre + QPointF(2, 3), 50, 50);

    const int pleats = 24;
    // Pleats stand 15 degrees apart but are 16 wide, so neighbours overlap and leave no gaps. The
    // count must stay even, or two pleats of the same colour would meet where the circle closes.
    for (int pleat = 0; pleat < pleats; ++pleat) {
        qreal degrees = pleat * 360.0 / pleats;
        QPainterPath petal(centre);
        petal.lineTo(OnCircle(centre, 44, degrees - 8));
        // The control point lies at 54, yet the curve itself only rises to about 49.
        petal.quadTo(OnCircle(centre, 54, degrees), OnCircle(centre, 44, degrees + 8));
        petal.closeSubpath();
        p.setPen(QPen(DARK_GREEN, 0.7));
        p.setBrush(pleat % 2 == 0 ? GREEN : QColor(76, 155, 80));
        p.drawPath(petal);
    }
    p.setPen(QPen(QColor(215, 228, 212), 0.9));
    p.setBrush(QColor(250, 252, 249));
    p.drawEllipse(centre, 33, 33);
    p.setPen(QPen(LIGHT_GREEN, 0.8));
    // Fine lines in the ring between the button's edge at 24 and the pale disc's edge at 33.
    for (int pleat = 0; pleat < 32; ++pleat) {
        qreal degrees = pleat * 360.0 / 32;
        p.drawLine(OnCircle(centre, 25, degrees), OnCircle(centre, 32, degrees));
    }

    QRadialGradient button(centre - QPointF(7, 8), 34);
    button.setColorAt(0, QColor(92, 170, 96));
    button.setColorAt(1, DARK_GREEN);
    p.setPen(QPen(DARK_GREEN.darker(130), 1));
    p.setBrush(button);
    p.drawEllipse(centre, 24, 24);

    p.setFont(NumberFont(30));
    // A faint dark copy one unit down and right serves as the shadow of the white number and has
    // to be drawn first.
    p.setPen(QColor(0, 40, 0, 120));
    p.drawText(QRectF(centre.x() - 24, centre.y() - 24, 48, 48).translated(1, 1), Qt::AlignCenter, number);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(centre.x() - 24, centre.y() - 24, 48, 48), Qt::AlignCenter, number);
}

} // namespace

// Two resource numbers lead to each picture, for example 192 and 135 both to silver. An unknown
// number gives None, for which StandingsPicture returns a fully transparent pixmap.
CStandingsArt StandingsArtFor(int resource)
{
    switch (resource) {
    case 190:
    case 196:
        return CStandingsArt::Winner;
    case 192:
    case 135:
        return CStandingsArt::Silver;
    case 193:
    case 136:
        return CStandingsArt::Bronze;
    case 194:
    case 137:
        return CStandingsArt::Rosette;
    default:
        return CStandingsArt::None;
    }
}

QPixmap StandingsPicture(CStandingsArt art, int logicalSize, qreal devicePixelRatio)
{
    // At size 100 and ratio 1.5 the pixmap gets 150 pixels a side. At least one pixel is kept, so
    // a size of 0 still yields a valid pixmap.
    int physical = qMax(1, qRound(logicalSize * devicePixelRatio));
    QPixmap picture(physical, physical);
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined, so it is cleared before the early return as well as
    // before any drawing.
    picture.fill(Qt::transparent);
    if (art == CStandingsArt::None)
        return picture;

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the logical size enters here, since the painter already applies the pixmap's device
    // pixel ratio. At size 100 one drawing unit is two thirds of a logical pixel.
    p.scale(logicalSize / UNIT, logicalSize / UNIT);
    switch (art) {
    case CStandingsArt::Winner:
        DrawWinner(p);
        break;
    case CStandingsArt::Silver:
        DrawMedal(p, SILVER, QStringLiteral("2"));
        break;
    case CStandingsArt::Bronze:
        DrawMedal(p, BRONZE, QStringLiteral("3"));
        break;
    case CStandingsArt::Rosette:
        DrawRosette(p, QStringLiteral("4"));
        break;
    // Already dealt with by the early return; the case is here to keep the switch complete.
    case CStandingsArt::None:
        break;
    }
    return picture;
}
