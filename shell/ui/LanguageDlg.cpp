/*
 * Asks for the program's language with two radio buttons and keeps the answer as a language base.
 * The constructor checks the button of the base it is given; accept turns the checked button back
 * into a base for the caller to read after the dialog closes. Nothing is stored or switched here.
 */
#include "shell/ui/LanguageDlg.h"

#include "platform/Language.h"
#include "platform/StringTable.h"
#include "shell/ui/DialogSupport.h"

// Qt
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Offsets from the language base.
constexpr int TEXT_CANCEL = 55;
constexpr int TEXT_CAPTION = 77;
constexpr int TEXT_GROUP = 78;
constexpr int TEXT_GERMAN = 79;
constexpr int TEXT_ENGLISH = 80;

} // namespace

CLanguageDlg::CLanguageDlg(const CStringTable& strings, int languageBase, QWidget* parent)
    : QDialog(parent), m_languageBase(languageBase)
{
    // One offset serves both languages: the caption, 77, is string 1077 for base 1000 and 5077 for
    // base 5000.
    auto text = [&](int offset) { return DialogText(strings, languageBase + offset); };
    setWindowTitle(text(TEXT_CAPTION));
    setObjectName(QStringLiteral("languageDialog"));

    auto* group = new QGroupBox(text(TEXT_GROUP));
    m_german = new QRadioButton(text(TEXT_GERMAN));
    m_german->setObjectName(QStringLiteral("german"));
    m_english = new QRadioButton(text(TEXT_ENGLISH));
    m_english->setObjectName(QStringLiteral("english"));
    m_german->setChecked(languageBase == LANGUAGE_GERMAN);
    m_english->setChecked(languageBase == LANGUAGE_ENGLISH);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(8);
    column->addWidget(m_german);
    column->addWidget(m_english);

    auto* ok = DialogButton(QStringLiteral("OK"), "ok");
    ok->setDefault(true);
    auto* cancel = DialogButton(text(TEXT_CANCEL), "cancel");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 14);
    layout->setSpacing(14);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(280);
    ApplyDialogStyle(*this);
}

// Only OK reaches this; Cancel goes to reject and leaves the base as it was given. With neither
// radio checked the base is kept too.
void CLanguageDlg::accept()
{
    if (m_german->isChecked())
        m_languageBase = LANGUAGE_GERMAN;
    if (m_english->isChecked())
        m_languageBase = LANGUAGE_ENGLISH;
    // Comes last, so that whoever is told of the dialog's acceptance already reads the new base.
    QDialog::accept();
}
