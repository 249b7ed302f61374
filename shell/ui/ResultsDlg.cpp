/*
 * Lays out the results in the constructor: a banner with the picture, name and points of the
 * winner, and below it a grid with one row for each other place. The standings are read by place,
 * with place 0 taken as the winner; they are neither sorted nor kept, so their order must be right
 * on arrival. The style is applied once the whole layout stands.
 */
#include "shell/ui/ResultsDlg.h"

#include "platform/StringTable.h"
#include "shell/ShellTexts.h"
#include "shell/StandingsPictures.h"
#include "shell/ui/PictureFrame.h"
#include "shell/ui/StandingsStyle.h"

// Qt
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CResultsDlg::CResultsDlg(const CStringTable& strings, int languageBase, const CStandings& standings,
                         int pictureResource, QWidget* parent)
    : QDialog(parent)
{
    auto text = [&](int offset) { return QString::fromStdString(strings.Load(languageBase + offset)); };
    auto points = [&](int place) { return QString::number(standings.places[place].Score); };
    auto name = [&](int place) { return QString::fromStdString(standings.places[place].Name); };
    setWindowTitle(text(TEXT_RESULTS_CAPTION));

    auto* banner = new QFrame;
    banner->setObjectName(QStringLiteral("banner"));
    // Created without a parent, like the other widgets here; the layouts give them one, and the
    // dialog then deletes them with itself.
    m_picture = new CPictureFrame(pictureResource, WINNER_PICTURE_SIZE);
    auto* score = new QHBoxLayout;
    score->setSpacing(8);
    score->addWidget(StandingsLabel(text(TEXT_RESULTS_WITH), QStringLiteral("withLabel"), "text"));
    // The points are a label of their own between two texts, so they can carry the "score" role
    // while the words around them stay plain text.
    score->addWidget(StandingsLabel(points(0), QStringLiteral("winnerPoints"), "score"));
    score->addWidget(StandingsLabel(text(TEXT_RESULTS_WINNER_POINTS), QStringLiteral("winnerUnit"), "text"));
    score->addStretch();
    auto* winner = new QVBoxLayout;
    // This stretch and the one at the end keep the text centred in height beside the picture.
    winner->addStretch();
    winner->addWidget(StandingsLabel(text(TEXT_RESULTS_WINNER), QStringLiteral("winnerLabel"), "heading"));
    winner->addWidget(StandingsLabel(name(0), QStringLiteral("winnerName"), "winner"));
    winner->addLayout(score);
    winner->addStretch();
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(12, 12, 24, 12);
    bannerLayout->setSpacing(20);
    bannerLayout->addWidget(m_picture);
    // The picture has a fixed size, so the text column takes the remaining width.
    bannerLayout->addLayout(winner, 1);

    auto* rows = new QFrame;
    rows->setObjectName(QStringLiteral("row"));
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    for (int place = 1; place < SEAT_COUNT; ++place) {
        // Rows start at 0 and object names at 2: place 1 goes into row 0, takes the text
        // TEXT_RESULTS_SECOND + 0 and is named "placeName2".
        int row = place - 1;
        QString number = QString::number(place + 1);
        grid->addWidget(StandingsLabel(text(TEXT_RESULTS_SECOND + row), "placeLabel" + number, "text"), row, 0);
        grid->addWidget(StandingsLabel(name(place), "placeName" + number, "name"), row, 1);
        QLabel* placePoints = StandingsLabel(points(place), "placePoints" + number, "score");
        // Aligned right so that units stand under units when the totals differ in length.
        placePoints->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(placePoints, row, 2);
        grid->addWidget(StandingsLabel(text(TEXT_RESULTS_POINTS), "placeUnit" + number, "text"), row, 3);
    }
    // The name column takes the spare width, which moves points and unit to the right edge.
    grid->setColumnStretch(1, 1);
    // Short totals do not shrink this column below 48, while longer ones can still widen it.
    grid->setColumnMinimumWidth(2, 48);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(StandingsOkButton(*this));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(banner);
    layout->addSpacing(4);
    layout->addWidget(StandingsLabel(text(TEXT_RESULTS_OTHERS), QStringLiteral("othersLabel"), "section"));
    layout->addWidget(rows);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    ApplyStandingsStyle(*this);
    // Only a lower limit: a long name can still make the dialog wider.
    setMinimumWidth(460);
}
