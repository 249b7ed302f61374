/*
 * Builds the info window from two pictures painted at run time and a column of text lines. The
 * constructor asks KingPortrait and TitleBanner for pixmaps at its own device pixel ratio, wraps
 * them in fixed-size labels and lays them out with the version, date and package lines.
 * KingPortrait takes its card from a deck and falls back to painter shapes; TitleBanner letters
 * the game's name as a filled path. The use chosen by the caller decides the caption, the OK
 * button and whether the window centres itself on the screen.
 */
#include "shell/ui/InfoDlg.h"

#include "cards/CardStyle.h"
#include "platform/Language.h"
#include "platform/StringTable.h"
#include "cardart/CardDecks.h"
#include "shell/ui/DialogSupport.h"

// Qt
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Offsets from the language base; the title is a fixed id.
constexpr int TEXT_CAPTION = 32;
constexpr int TEXT_GAME_TITLE = 128;

// TABLE_DARK ends the gradients of both the portrait and the banner, so a change here shows in
// both pictures.
const QColor TABLE_DARK(13, 59, 22);
const QColor TABLE_GREEN(27, 94, 32);
const QColor GOLD_LIGHT(250, 230, 150);
const QColor GOLD(212, 172, 60);
const QColor GOLD_DARK(140, 105, 20);

// The literals hold characters outside ASCII (the dash, the umlaut) and must go through
// QString::fromUtf8, as the constructor does.
struct CStaticLines {
    const char* package;
    const char* artwork;
    const char* warranty;
};

const CStaticLines GERMAN_LINES{"Tavolette — Kartenspiele für eine Person", "Kartenbilder: KDE-Kartendecks",
                                "Ohne jede Gewähr."};
const CStaticLines ENGLISH_LINES{"Tavolette — card games for one person", "Card artwork: KDE card decks",
                                 "Provided without any warranty."};

// The deck every game's French faces come from: read once, it serves the
// portrait and the cards alike.
constexpr char PORTRAIT_DECK[] = "svg-standard";

// The size is in logical pixels: 299 x 399 at ratio 2 allocates 598 x 798, while painters go on
// using 299 x 399 coordinates. A new QPixmap has undefined contents, hence the fill.
QPixmap NewPixmap(QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The radius is three quarters of the height, about 299 for the 399-high portrait. Its corners lie
// about 249 from the centre, so they stop a little short of TABLE_DARK.
void FillTable(QPainter& painter, const QRectF& area)
{
    QRadialGradient felt(area.center(), area.height() * 0.75);
    felt.setColorAt(0, QColor(46, 125, 50));
    felt.setColorAt(1, TABLE_DARK);
    painter.fillRect(area, felt);
}

// A plain king of hearts when no deck is installed: index letters, a
// crown and a large heart.
void DrawKing(QPainter& painter, const QRectF& card)
{
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(255, 253, 245));
    painter.drawRoundedRect(card, 12, 12);
    QPainterPath crown;
    // The crown's box ends 10 above the card's centre, and the large heart's text box starts at
    // that same edge, so moving the band moves both.
    QRectF band(card.center().x() - 60, card.center().y() - 80, 120, 70);
    crown.moveTo(band.left(), band.bottom());
    crown.lineTo(band.left(), band.top() + 20);
    crown.lineTo(band.left() + 30, band.top() + 45);
    crown.lineTo(band.center().x(), band.top());
    crown.lineTo(band.right() - 30, band.top() + 45);
    crown.lineTo(band.right(), band.top() + 20);
    crown.lineTo(band.right(), band.bottom());
    crown.closeSubpath();
    painter.setBrush(GOLD);
    painter.drawPath(crown);

    const QColor red(200, 16, 46);
    QFont heart(QStringLiteral("DejaVu Sans"));
    heart.setPixelSize(110);
    painter.setFont(heart);
    painter.setPen(red);
    painter.drawText(QRectF(card.left(), band.bottom(), card.width(), 130), Qt::AlignCenter, QStringLiteral("♥"));
    QFont index(QStringLiteral("DejaVu Serif"));
    index.setBold(true);
    index.setPixelSize(40);
    // The second pass draws the same index after a half turn about the card's centre, which puts
    // it upside down in the opposite corner. The restore undoes the rotation and the font before
    // the next pass.
    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            painter.translate(card.center());
            painter.rotate(180);
            painter.translate(-card.center());
        }
        painter.setFont(index);
        painter.drawText(QRectF(card.left() + 14, card.top() + 10, 40, 44), Qt::AlignCenter, QStringLiteral("K"));
        heart.setPixelSize(34);
        painter.setFont(heart);
        painter.drawText(QRectF(card.left() + 14, card.top() + 52, 40, 36), Qt::AlignCenter, QStringLiteral("♥"));
        painter.restore();
    }
}

// The label takes the logical size, not the pixel count, so a 598 x 798 pixmap at ratio 2 still
// occupies 299 x 399.
QLabel* PictureLabel(const QPixmap& pixmap, const char* objectName)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(objectName));
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.deviceIndependentSize().toSize());
    return label;
}

// Plain text keeps Qt from reading markup into a version or date. Without a role the property
// stays unset.
QLabel* Line(const QString& text, const char* objectName, const char* role = nullptr)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setTextFormat(Qt::PlainText);
    if (role != nullptr)
        label->setProperty("role", QString::fromLatin1(role));
    return label;
}

} // namespace

// Paints from back to front: felt, shadow, then the card, each over the last.
QPixmap CInfoDlg::KingPortrait(qreal devicePixelRatio)
{
    QPixmap pixmap = NewPixmap(PORTRAIT_SIZE, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), QSizeF(PORTRAIT_SIZE));
    FillTable(painter, area);

    const QString element = QStringLiteral("king_heart");
    const cardart::CDeck* deck = cardart::FrenchDeck(cardart::DeckFile(QString(), PORTRAIT_DECK));
    // The null test has to come first. The result picks both the card's proportions and the way it
    // is drawn, so the renderer is touched only when the deck exists.
    bool found = deck != nullptr && deck->renderer->elementExists(element);
    QSizeF cardSize = found ? deck->renderer->boundsOnElement(element).size() : QSizeF(CARD_WIDTH, CARD_HEIGHT);
    // Only the proportions of the card count here: it is scaled to fit 263 x 363, which leaves at
    // least 18 of felt on each side.
    QSizeF fitted = cardSize.scaled(area.size() - QSizeF(36, 36), Qt::KeepAspectRatio);
    QRectF card(QPointF(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2), fitted);

    // A soft shadow lifts the card off the felt.
    for (int step = 6; step >= 1; --step) {
        // Six faint rectangles, the largest first, overlap to make the soft edge: the outermost
        // rim gets one layer of about 5 % black, the middle all six, about 29 %.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawRoundedRect(card.translated(3, 4).adjusted(-step, -step, step, step), 14 + step, 14 + step);
    }
    if (found)
        deck->renderer->render(&painter, element, card);
    else
        DrawKing(painter, card);
    return pixmap;
}

// The name is drawn as a path rather than as text so that it can take a gradient fill and a thin
// outline.
QPixmap CInfoDlg::TitleBanner(const QString& gameName, qreal devicePixelRatio)
{
    QPixmap pixmap = NewPixmap(BANNER_SIZE, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(BANNER_SIZE));

    QLinearGradient felt(area.topLeft(), area.bottomLeft());
    felt.setColorAt(0, TABLE_GREEN);
    felt.setColorAt(1, TABLE_DARK);
    painter.fillRect(area, felt);
    painter.setPen(QPen(GOLD, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel pen on whole pixels at ratio 1; on whole coordinates
    // antialiasing would smear each line over two.
    painter.drawRect(area.adjusted(2.5, 2.5, -2.5, -2.5));
    painter.setPen(QPen(GOLD_DARK, 1));
    painter.drawRect(area.adjusted(4.5, 4.5, -4.5, -4.5));

    QFont suits(QStringLiteral("DejaVu Sans"));
    suits.setPixelSize(15);
    painter.setFont(suits);
    painter.setPen(GOLD);
    painter.drawText(area.adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("♠ ♥"));
    painter.drawText(area.adjusted(0, 0, -14, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("♦ ♣"));

    QFont lettering(QStringLiteral("DejaVu Serif"));
    lettering.setBold(true);
    lettering.setPixelSize(28);
    lettering.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath text;
    QFontMetricsF metrics(lettering);
    qreal width = metrics.horizontalAdvance(gameName);
    // Text is placed by its baseline, so half of ascent minus descent moves it below the centre.
    // With ascent 26 and descent 6 the baseline lies 10 lower, and the letters' box reaches 16 up
    // and 16 down.
    QPointF baseline(area.center().x() - width / 2, area.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    text.addText(baseline, lettering, gameName);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    // The shadow goes first, shifted right and down, so that the gold lettering covers all but its
    // edge.
    painter.drawPath(text.translated(1.5, 1.5));
    // The gradient ends at the baseline; descenders below it keep the last colour, GOLD_DARK.
    QLinearGradient gold(0, baseline.y() - metrics.ascent(), 0, baseline.y());
    gold.setColorAt(0, GOLD_LIGHT);
    gold.setColorAt(0.55, GOLD);
    gold.setColorAt(1, GOLD_DARK);
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(90, 64, 8), 0.6));
    painter.drawPath(text);
    return pixmap;
}

CInfoDlg::CInfoDlg(const CStringTable& strings, int languageBase, const CInfoContent& content, CUse use,
                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("infoDialog"));
    // The start screen's title id is used without the language base, so it is the same string in
    // either language.
    setWindowTitle(DialogText(strings, use == CUse::Modal ? languageBase + TEXT_CAPTION : TEXT_GAME_TITLE));
    // Every base other than German gets the English lines.
    const CStaticLines& lines = languageBase == LANGUAGE_GERMAN ? GERMAN_LINES : ENGLISH_LINES;
    // Read once: both pictures are rendered for the ratio the window has while it is being built.
    qreal ratio = devicePixelRatioF();

    m_portrait = PictureLabel(KingPortrait(ratio), "portrait");
    m_banner = PictureLabel(TitleBanner(content.gameName, ratio), "banner");
    m_version = Line(QStringLiteral("Version ") + content.version, "version", "heading");
    m_date = Line(content.date, "date");
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #c8e6c9;"));

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(m_banner);
    column->addSpacing(14);
    column->addWidget(m_version);
    column->addWidget(m_date);
    column->addSpacing(10);
    column->addWidget(rule);
    column->addSpacing(6);
    column->addWidget(Line(QString::fromUtf8(lines.package), "package"));
    column->addWidget(Line(QString::fromUtf8(lines.artwork), "artwork", "hint"));
    column->addWidget(Line(QString::fromUtf8(lines.warranty), "warranty", "hint"));
    column->addStretch();
    // On the start screen m_ok stays null, which callers of OkButton must allow for.
    if (use == CUse::Modal) {
        m_ok = DialogButton(QStringLiteral("OK"), "ok");
        m_ok->setDefault(true);
        connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
        column->addWidget(m_ok, 0, Qt::AlignRight);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 14, 16, 14);
    layout->setSpacing(18);
    layout->addWidget(m_portrait, 0, Qt::AlignTop);
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyDialogStyle(*this);

    // adjustSize must come before move, because rect() is centred by its final size. It also
    // follows ApplyDialogStyle, so any effect of the style on the size is counted. Without a
    // primary screen the position is left alone.
    if (use == CUse::StartScreen) {
        setModal(false);
        adjustSize();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - rect().center());
    }
}
