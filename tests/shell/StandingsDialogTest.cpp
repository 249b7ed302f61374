/*
 * Exercises the results and ranking dialogs, the pictures they show and the Qt view that opens one
 * of them modally. The dialog tests build their dialog from the fixed table of Standings() and
 * render it to an image with Grab. They look labels up by object name to compare texts, and sample
 * single pixels of the grab to see that something was really painted. Programs, languages and
 * pictures come in as parameter rows, so the same checks run for each row.
 */
#include <gtest/gtest.h>

// Qt
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include "drommel/DrommelStrings.h"
#include "quarle/QuarleStrings.h"
#include "drommel/DrommelResources.h"
#include "quarle/QuarleResources.h"
#include "shell/StandingsPictures.h"
#include "zim/ZimResources.h"
#include "shell/ui/PictureFrame.h"
#include "shell/ui/QtStandingsView.h"
#include "shell/ui/RankingDlg.h"
#include "shell/ui/ResultsDlg.h"
#include "shell/ui/StandingsPainter.h"
#include "zim/ZimStrings.h"

namespace {

// Tina and Frank share 80 points and Linda has 0, so the dialogs must also show a tie and a zero.
// The expected texts in the tests below repeat these values and have to change with them.
CStandings Standings()
{
    CStandings standings;
    standings.seats = {0, 2, 1, 3};
    standings.places = {{{"Peter", 120}, {"Tina", 80}, {"Frank", 80}, {"Linda", 0}}};
    return standings;
}

// A missing label gives a marker text instead of a null pointer, so the comparison fails with the
// label's name in its message and the test goes on to the next label.
QString LabelText(const QWidget& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

// Lets a look at the dialogs be taken: TAVOLETTE_SCREENSHOTS names a folder.
QImage Grab(QWidget& dialog, const QString& name)
{
    // Shown before the grab, because Pixel later maps child positions within the dialog and these
    // must match the layout in the image.
    dialog.show();
    QImage image = dialog.grab().toImage();
    // With the variable unset the text is empty and nothing is written; the image is returned
    // either way.
    QString folder = qEnvironmentVariable("TAVOLETTE_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + ".png"));
    return image;
}

// The colour shown at `point` of `widget` in a grab of `dialog`.
QColor Pixel(const QImage& grab, const QWidget& dialog, const QWidget& widget, QPoint point)
{
    // Widget positions are in logical units, the grab in physical pixels. At a ratio of 2 the
    // point (75, 75) is read at (150, 150).
    return grab.pixelColor(widget.mapTo(&dialog, point) * grab.devicePixelRatio());
}

// Green must lead both other channels by more than 40, which leaves the exact shade open but rules
// out greys and pale tints: (0, 128, 0) passes, (200, 220, 200) does not.
bool IsGreen(QColor colour)
{
    return colour.green() > colour.red() + 40 && colour.green() > colour.blue() + 40;
}

// A picture is there when its frame shows something other than the
// dialog's own background.
void ExpectPicture(CPictureFrame* frame, int resource, int size, const QImage& grab, const QWidget& dialog)
{
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the lines
    // below from using a null frame.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Resource(), resource);
    EXPECT_EQ(frame->size(), QSize(size, size));
    QPixmap picture = frame->Picture();
    // The logical size is compared, since the pixmap itself has more pixels on a dense screen.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(size, size));
    QColor shown = Pixel(grab, dialog, *frame, QPoint(size / 2, size / 2));
    EXPECT_EQ(shown.alpha(), 255);
    EXPECT_NE(shown, QColor(Qt::white));
    // The second point lies 6 units to the left of the frame, on the dialog itself. A layout that
    // puts the frame closer to the dialog's edge, or another widget there, breaks this comparison.
    EXPECT_NE(shown, Pixel(grab, dialog, *frame, QPoint(-6, size / 2)));
}

// One program in one language, with the texts its results dialog must show.
struct ResultsCase {
    // Becomes the end of the test's name, so it has to be unique within the suite and free of
    // blanks and punctuation.
    const char* name;
    // A function rather than a table, so the strings are fetched when the test runs and not while
    // the rows are being built.
    const CStringTable& (*strings)();
    int languageBase;
    int picture;
    // Pairs of a label's object name and its UTF-8 text. The key "caption" is no label: the test
    // compares it with the window title.
    std::vector<std::pair<const char*, const char*>> labels;
};

class ResultsDlgTest : public testing::TestWithParam<ResultsCase> {};

TEST_P(ResultsDlgTest, ShowsTheLabelsPlacesAndPicture)
{
    const ResultsCase& results = GetParam();
    CResultsDlg dialog(results.strings(), results.languageBase, Standings(), results.picture);
    QImage grab = Grab(dialog, QStringLiteral("results-%1").arg(QString::fromLatin1(results.name)));

    for (const auto& [name, text] : results.labels) {
        if (std::string(name) == "caption")
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(text));
        else
            EXPECT_EQ(LabelText(dialog, name), QString::fromUtf8(text)) << name;
    }
    // The winner's labels have names of their own; the other places are numbered from 2.
    const std::vector<std::pair<const char*, const char*>> places = {
        {"winnerName", "Peter"},    {"winnerPoints", "120"}, {"placeName2", "Tina"},   {"placePoints2", "80"},
        {"placeName3", "Frank"},    {"placePoints3", "80"},  {"placeName4", "Linda"},  {"placePoints4", "0"}};
    for (const auto& [name, text] : places)
        EXPECT_EQ(LabelText(dialog, name), QString::fromUtf8(text)) << name;

    ExpectPicture(dialog.PictureFrame(), results.picture, WINNER_PICTURE_SIZE, grab, dialog);
    auto* banner = dialog.findChild<QWidget*>(QStringLiteral("banner"));
    ASSERT_NE(banner, nullptr);
    // Sampled 6 units inside the right edge at half height. Text or a picture reaching that spot
    // would be read instead of the banner's own colour.
    EXPECT_TRUE(IsGreen(Pixel(grab, dialog, *banner, QPoint(banner->width() - 6, banner->height() / 2))));
}

// The lambda supplies the last part of each name, as in
// "Programs/ResultsDlgTest.ShowsTheLabelsPlacesAndPicture/ZimGerman". A row may list just some
// labels; those left out are not checked.
INSTANTIATE_TEST_SUITE_P(
    Programs, ResultsDlgTest,
    testing::Values(ResultsCase{"ZimGerman", &ZimStrings, 1000, ZIM_STANDINGS_PICTURES.results,
                                {{"caption", "Die Ergebnisse dieses Spiels"},
                                 {"winnerLabel", "Der Sieger dieses Spiels ist:"},
                                 {"withLabel", "mit"},
                                 {"winnerUnit", "Punkten"},
                                 {"othersLabel", "Die übrigen Spieler:"},
                                 {"placeLabel2", "Platz2:"},
                                 {"placeLabel4", "Platz4:"},
                                 {"placeUnit3", "Punkte"}}},
                    ResultsCase{"QuarleEnglish", &QuarleStrings, 5000, QUARLE_STANDINGS_PICTURES.results,
                                {{"caption", "The results of this game"},
                                 {"winnerLabel", "The winner is:"},
                                 {"withLabel", "with"},
                                 {"winnerUnit", "points"},
                                 {"othersLabel", "The other players:"},
                                 {"placeLabel3", "Rank 3:"},
                                 {"placeUnit2", "points"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Like ResultsCase, but with the program's whole picture set, because this dialog shows a picture
// for each place.
struct RankingCase {
    const char* name;
    const CStringTable& (*strings)();
    int languageBase;
    CStandingsPictures pictures;
    std::vector<std::pair<const char*, const char*>> labels;
};

class RankingDlgTest : public testing::TestWithParam<RankingCase> {};

TEST_P(RankingDlgTest, ShowsEachPlaceWithItsLabelTotalAndPicture)
{
    const RankingCase& ranking = GetParam();
    CRankingDlg dialog(ranking.strings(), ranking.languageBase, Standings(), ranking.pictures.places);
    QImage grab = Grab(dialog, QStringLiteral("ranking-%1").arg(QString::fromLatin1(ranking.name)));

    for (const auto& [name, text] : ranking.labels) {
        if (std::string(name) == "caption")
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(text));
        else
            EXPECT_EQ(LabelText(dialog, name), QString::fromUtf8(text)) << name;
    }
    // Both arrays follow the order of Standings().places and hold four entries, so the loop below
    // relies on SEAT_COUNT being no more than 4.
    const char* names[] = {"Peter", "Tina", "Frank", "Linda"};
    const char* totals[] = {"120", "80", "80", "0"};
    for (int place = 0; place < SEAT_COUNT; ++place) {
        // Places count from 0, object names from 1: place 0 is "placeName1", place 3 is
        // "placeName4".
        std::string number = std::to_string(place + 1);
        EXPECT_EQ(LabelText(dialog, ("placeName" + number).c_str()), QString::fromLatin1(names[place]));
        EXPECT_EQ(LabelText(dialog, ("placePoints" + number).c_str()), QString::fromLatin1(totals[place]));
        // The rows give the wording for the first place at most; the others must repeat it. A
        // label missing at places 2 to 4 still fails, because the marker text of LabelText
        // contains the label's own name.
        EXPECT_EQ(LabelText(dialog, ("pointsLabel" + number).c_str()), LabelText(dialog, "pointsLabel1"));
        ExpectPicture(dialog.PictureFrame(place), ranking.pictures.places[place],
                      place == 0 ? WINNER_PICTURE_SIZE : PLACE_PICTURE_SIZE, grab, dialog);
    }
}

// Texts are compared exactly, including the blank at the end of "Also not badly played ".
INSTANTIATE_TEST_SUITE_P(
    Programs, RankingDlgTest,
    testing::Values(RankingCase{"ZimGerman", &ZimStrings, 1000, ZIM_STANDINGS_PICTURES,
                                {{"caption", "Rangliste"},
                                 {"placeLabel1", "Der absolut beste Zim-Spieler aller Zeiten ist:"},
                                 {"placeLabel2", "Auch nicht schlecht spielt"},
                                 {"placeLabel3", "Und da war noch"},
                                 {"placeLabel4", "Platz 4 wird belegt von"},
                                 {"pointsLabel1", "Punkte:"}}},
                    RankingCase{"DrommelEnglish", &DrommelStrings, 5000, DROMMEL_STANDINGS_PICTURES,
                                {{"caption", "High score list"},
                                 {"placeLabel1", "The very best Drumble-player of all times is:"},
                                 {"placeLabel2", "Also not badly played "},
                                 {"placeLabel3", "And there was still"},
                                 {"placeLabel4", "Rank 4 goes to"},
                                 {"pointsLabel1", "Points:"}}},
                    RankingCase{"QuarleEnglish", &QuarleStrings, 5000, QUARLE_STANDINGS_PICTURES,
                                {{"placeLabel1", "The very best Quarle-player of all times is:"},
                                 {"placeLabel2", "Also very good is"},
                                 {"placeLabel4", "Rank No. 4 holds"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// By default a QLabel guesses whether its text is markup, and would show this name in bold. text()
// returns the typed string in both cases, so the check of the format is the one that proves it.
TEST(StandingsDialogTest, NamesAreShownAsTyped)
{
    CStandings standings = Standings();
    standings.places[0].Name = "<b>Tina</b>";
    CResultsDlg dialog(ZimStrings(), 1000, standings, 190);
    auto* name = dialog.findChild<QLabel*>(QStringLiteral("winnerName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("<b>Tina</b>"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
}

// The size is in logical units; the ratio says how many physical pixels make up one of them.
struct PictureCase {
    const char* name;
    CStandingsArt art;
    int size;
    qreal ratio;
};

class StandingsPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(StandingsPictureTest, IsDrawnSharpAtThePixelRatio)
{
    const PictureCase& picture = GetParam();
    QPixmap pixmap = StandingsPicture(picture.art, picture.size, picture.ratio);
    // Size 120 at a ratio of 1.5 needs 180 real pixels, and at 1.25 it needs 150. A pixmap of only
    // 120 would be scaled up and look blurred.
    int physical = qRound(picture.size * picture.ratio);
    EXPECT_EQ(pixmap.size(), QSize(physical, physical));
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(picture.size, picture.size));
    QImage image = pixmap.toImage();
    EXPECT_EQ(image.pixelColor(physical / 2, physical / 2).alpha(), 255);
    // The corner stays transparent, so the dialog's background shows around the drawing.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, StandingsPictureTest,
                         testing::Values(PictureCase{"Winner", CStandingsArt::Winner, 150, 1.0},
                                         PictureCase{"WinnerHiDpi", CStandingsArt::Winner, 150, 2.0},
                                         PictureCase{"Silver", CStandingsArt::Silver, 120, 1.0},
                                         PictureCase{"BronzeFractional", CStandingsArt::Bronze, 120, 1.5},
                                         PictureCase{"Rosette", CStandingsArt::Rosette, 120, 1.25}),
                         [](const auto& row) { return std::string(row.param.name); });

// A plain test that shares only its name with the fixture above, whose rows run as
// "Pictures/StandingsPictureTest". Size and ratio are the same for all three images, so a
// difference comes from the drawing and not from the dimensions.
TEST(StandingsPictureTest, EachPlaceHasItsOwnPicture)
{
    QImage silver = StandingsPicture(CStandingsArt::Silver, 120, 1).toImage();
    QImage bronze = StandingsPicture(CStandingsArt::Bronze, 120, 1).toImage();
    QImage rosette = StandingsPicture(CStandingsArt::Rosette, 120, 1).toImage();
    EXPECT_NE(silver, bronze);
    EXPECT_NE(bronze, rosette);
}

// The view opens the dialog modally with the program's pictures.
TEST(QtStandingsViewTest, RankingListOpensWithTheProgramsPictures)
{
    // Filled by the timer while the dialog is open. If no dialog appears before ShowRanking
    // returns, it stays empty and the last comparison fails.
    std::vector<int> resources;
    QTimer closer;
    // ShowRanking does not return before the dialog is closed, so the dialog can only be inspected
    // from inside its own event loop, which this timer does.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CRankingDlg*>(QApplication::activeModalWidget());
        // A tick without an active ranking dialog does nothing; the timer repeats and the next
        // tick tries again.
        if (!dialog)
            return;
        for (int place = 0; place < SEAT_COUNT; ++place)
            resources.push_back(dialog->PictureFrame(place)->Resource());
        // Ends the modal loop. Without it ShowRanking would wait for a person and the test would
        // hang.
        dialog->accept();
    });
    // Has to start before ShowRanking, which blocks.
    closer.start(10);
    CQtStandingsView view(QuarleStrings(), QUARLE_STANDINGS_PICTURES, nullptr);
    view.ShowRanking(Standings(), 5000);
    EXPECT_EQ(resources, (std::vector<int>{196, 135, 136, 137}));
}

} // namespace
