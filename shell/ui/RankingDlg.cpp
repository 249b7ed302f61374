/*
 * Lays out the ranking list in the constructor: the best place in a wide banner, the others as
 * cards side by side below it. Small lambdas build the labels of a place, so banner and cards
 * share their texts and naming scheme. The standings must arrive in order, best first, because
 * nothing here sorts them. The card widths are set last, as they are measured from labels that
 * already carry the style.
 */
#include "shell/ui/RankingDlg.h"

#include "platform/StringTable.h"
#include "shell/ShellTexts.h"
#include "shell/StandingsPictures.h"
#include "shell/ui/PictureFrame.h"
#include "shell/ui/StandingsStyle.h"

// Qt
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CRankingDlg::CRankingDlg(const CStringTable& strings, int languageBase, const CStandings& standings,
                         const std::array<int, SEAT_COUNT>& pictureResources, QWidget* parent)
    : QDialog(parent)
{
    auto text = [&](int offset) { return QString::fromStdString(strings.Load(languageBase + offset)); };
    setWindowTitle(text(TEXT_RANKING_CAPTION));

    auto totalRow = [&](int place) {
        // Object names count places from 1 although the index starts at 0: place 0 has the label
        // "placePoints1".
        QString number = QString::number(place + 1);
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(StandingsLabel(text(TEXT_RANKING_POINTS), "pointsLabel" + number, "text"));
        row->addWidget(StandingsLabel(QString::number(standings.places[place].Score), "placePoints" + number, "score"));
        return row;
    };
    auto placeLabel = [&](int place, const char* role) {
        QString number = QString::number(place + 1);
        // The place titles are consecutive strings, so place 2 uses TEXT_RANKING_FIRST + 2.
        QLabel* label = StandingsLabel(text(TEXT_RANKING_FIRST + place), "placeLabel" + number, role);
        label->setWordWrap(true);
        return label;
    };
    auto placeName = [&](int place, const char* role) {
        return StandingsLabel(QString::fromStdString(standings.places[place].Name),
                              "placeName" + QString::number(place + 1), role);
    };

    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("banner"));
    m_pictures[0] = new CPictureFrame(pictureResources[0], WINNER_PICTURE_SIZE);
    auto* best = new QVBoxLayout;
    best->addStretch();
    best->addWidget(placeLabel(0, "heading"));
    best->addWidget(placeName(0, "winner"));
    QHBoxLayout* bestTotal = totalRow(0);
    // A stretch at the end only, so the total stays at the left under the winner's name.
    bestTotal->addStretch();
    best->addLayout(bestTotal);
    best->addStretch();
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(12, 12, 24, 12);
    bannerLayout->setSpacing(20);
    bannerLayout->addWidget(m_pictures[0]);
    bannerLayout->addLayout(best, 1);

    auto* others = new QHBoxLayout;
    others->setSpacing(12);
    std::array<QFrame*, SEAT_COUNT - 1> cards{};
    // The total and the name of each card, kept for measuring: place 1 fills entries 0 and 1,
    // place 3 entries 4 and 5.
    std::array<QLayoutItem*, 2 * (SEAT_COUNT - 1)> lines{};
    for (int place = 1; place < SEAT_COUNT; ++place) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("place"));
        cards[place - 1] = card;
        m_pictures[place] = new CPictureFrame(pictureResources[place], PLACE_PICTURE_SIZE);
        QLabel* label = placeLabel(place, "heading");
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QLabel* name = placeName(place, "name");
        name->setAlignment(Qt::AlignHCenter);
        QHBoxLayout* total = totalRow(place);
        // Stretches on both sides centre the total in its card.
        total->insertStretch(0);
        total->addStretch();
        lines[2 * place - 2] = total;

        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(10, 12, 10, 12);
        column->setSpacing(6);
        column->addWidget(m_pictures[place], 0, Qt::AlignHCenter);
        column->addSpacing(4);
        // The title takes the spare height, so names and totals stay level across the cards even
        // when one title wraps onto more lines.
        column->addWidget(label, 1);
        column->addWidget(name);
        // Must come before the total is added, while the name is still the last item of the
        // column.
        lines[2 * place - 1] = column->itemAt(column->count() - 1);
        column->addLayout(total);
        others->addWidget(card);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(StandingsOkButton(*this));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(banner);
    layout->addLayout(others);
    layout->addLayout(buttons);
    ApplyStandingsStyle(*this);

    // As wide as the longest name or total needs (in the styled fonts),
    // the three alike.
    ensurePolished();
    int cardWidth = PLACE_PICTURE_SIZE + 58;
    for (QLayoutItem* line : lines)
        cardWidth = qMax(cardWidth, line->sizeHint().width() + 24);
    for (QFrame* card : cards)
        card->setFixedWidth(cardWidth);
}
