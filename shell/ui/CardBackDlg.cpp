/*
 * Builds a dialog of four framed columns, each a card picture above a button, and keeps the number
 * of the clicked button for the caller. The constructor does all the work: it creates the widgets,
 * hands them to layouts, which give them their parents, and styles the finished tree. Texts are
 * looked up by language base plus offset, pictures by card style and back number.
 */
#include "shell/ui/CardBackDlg.h"

#include "cards/CardImages.h"
#include "platform/StringTable.h"
#include "platform/qt/ImageTable.h"
#include "shell/ui/DialogSupport.h"

// Qt
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Offsets from the language base.
constexpr int TEXT_CAPTION = 29;
constexpr int TEXT_HEADING = 30;
constexpr int TEXT_CHOOSE = 31;

} // namespace

CCardBackDlg::CCardBackDlg(const CStringTable& strings, int languageBase, const CImageTable& images,
                           const CCardStyle& style, QWidget* parent)
    : QDialog(parent)
{
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setWindowTitle(text(TEXT_CAPTION));
    setObjectName(QStringLiteral("cardBackDialog"));

    auto* heading = new QLabel(text(TEXT_HEADING));
    heading->setObjectName(QStringLiteral("heading"));
    // The shared style sheet selects the heading's look by this property, so it is set before the
    // style is applied.
    heading->setProperty("role", QStringLiteral("heading"));

    auto* backs = new QHBoxLayout;
    backs->setSpacing(12);
    for (int back = 1; back <= 4; ++back) {
        auto* frame = new QFrame;
        frame->setObjectName(QStringLiteral("pictureFrame"));
        auto* picture = new QLabel;
        picture->setObjectName(QStringLiteral("back%1").arg(back));
        picture->setFixedSize(CARD_WIDTH, CARD_HEIGHT);
        // Without an image the label stays empty at its fixed size, so the columns still line up.
        if (const QPixmap* image = images.Find(BackImage(style, back)))
            picture->setPixmap(*image);
        auto* button = DialogButton(text(TEXT_CHOOSE), "");
        button->setObjectName(QStringLiteral("choose%1").arg(back));
        // `back` is captured by value because the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, back] {
            m_choice = back;
            accept();
        });
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(14, 14, 14, 12);
        column->setSpacing(12);
        column->addWidget(picture, 0, Qt::AlignHCenter);
        column->addWidget(button);
        backs->addWidget(frame);
        // Backs count from 1 and slots from 0: back 4 goes to slot 3.
        m_pictures[back - 1] = picture;
        m_buttons[back - 1] = button;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addLayout(backs);
    // Holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyDialogStyle(*this);
}
