/*
 * Asks for one of four suits with radio buttons and keeps the answer as a number from 1 to 4. The
 * constructor builds the rows from a table and files each button under its suit number, which
 * SelectSuit and accept use as index. Only accept changes the result.
 */
#include "zim/ui/SuitDialog.h"

#include "platform/StringTable.h"

// Qt
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct SuitEntry {
    int suit;
    // Added to the language base to find the suit's name.
    int textOffset;
    const char* symbol;
    bool red;
    int row;
    int column;
};

// Laid out as on the table of suits: Karo and Pik above, Herz and Kreuz below.
constexpr SuitEntry SUITS[] = {
    {1, 26, "\u2666", true, 0, 0},
    {2, 25, "\u2665", true, 1, 0},
    {4, 28, "\u2660", false, 0, 1},
    {3, 27, "\u2663", false, 1, 1},
};

QLabel* SuitSymbol(const SuitEntry& entry)
{
    auto* label = new QLabel(QString::fromUtf8(entry.symbol));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(28);
    label->setFont(font);
    label->setStyleSheet(entry.red ? "color: #c8102e" : "color: #111111");
    return label;
}

} // namespace

CSuitDialog::CSuitDialog(const CStringTable& strings, int languageBase, QWidget* parent) : QDialog(parent)
{
    auto text = [&](int offset) { return QString::fromStdString(strings.Load(languageBase + offset)); };
    setWindowTitle(text(23));
    // With only the title hint given, the window has no close button; Escape still rejects the
    // dialog and leaves the result at 1.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* group = new QGroupBox(text(24));
    auto* grid = new QGridLayout(group);
    for (const SuitEntry& entry : SUITS) {
        auto* radio = new QRadioButton(text(entry.textOffset));
        m_radios[entry.suit] = radio;
        // Each suit takes two grid columns: table column 1 puts the symbol in 2 and the button in
        // 3.
        grid->addWidget(SuitSymbol(entry), entry.row, entry.column * 2);
        grid->addWidget(radio, entry.row, entry.column * 2 + 1);
    }
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(14);
    // Matches the initial result of 1.
    m_radios[1]->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(ok);
}

void CSuitDialog::SelectSuit(int suit)
{
    // Other numbers are ignored; slot 0 of the array holds no button.
    if (suit >= 1 && suit <= 4)
        m_radios[suit]->setChecked(true);
}

void CSuitDialog::accept()
{
    for (int suit = 1; suit <= 4; ++suit) {
        if (m_radios[suit]->isChecked())
            m_result = suit;
    }
    QDialog::accept();
}
