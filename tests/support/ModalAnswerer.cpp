/*
 * Finds the popup or modal window Qt has active and answers it. Message boxes are clicked at once,
 * while other dialogs get a queued accept or reject, with m_pending marking the one whose answer
 * is still to come. The hook, the choice to agree and the field edits come in that order, and the
 * random draws share one generator, so a change in their order changes what a seed does.
 */
#include "tests/support/ModalAnswerer.h"

// Qt
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QRadioButton>

namespace {

// What a person may type into any field: numbers in and out of every range,
// words, blanks, nothing, and more than a line holds.
QString TypedText(int choice)
{
    switch (choice) {
    case 0: return QString();
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("1");
    case 3: return QStringLiteral("7");
    case 4: return QStringLiteral("40");
    case 5: return QStringLiteral("250");
    case 6: return QStringLiteral("-3");
    case 7: return QStringLiteral("99999999999999999999");
    case 8: return QStringLiteral("  12  ");
    case 9: return QStringLiteral("Jörg");
    case 10: return QStringLiteral("zwölf");
    case 11: return QString(300, QChar(0x00C4)) + QString::fromUtf8("\xF0\x9F\x82\xA1");
    default: return QStringLiteral("gailrdge.mid");
    }
}

// Must match TypedText's cases, 0 to 12: a case added without raising this is never rolled.
constexpr int TYPED_CHOICES = 13;

} // namespace

CModalAnswerer::CModalAnswerer(unsigned seed, int disagreeOneIn, bool editFields)
    : m_random(seed), m_disagreeOneIn(disagreeOneIn), m_editFields(editFields)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { AnswerOpen(); });
}

void CModalAnswerer::Watch()
{
    // A dialog's exec() runs an event loop of its own, so the timer still fires while the caller
    // is blocked in it.
    m_timer.start(1);
}

bool CModalAnswerer::Agree()
{
    // With 4, a draw of 1 out of 1 to 4 disagrees; with 0 or less nothing is drawn.
    return m_disagreeOneIn <= 0 || std::uniform_int_distribution<int>(1, m_disagreeOneIn)(m_random) != 1;
}

bool CModalAnswerer::AnswerOpen()
{
    // A popup lies over any modal window, so it goes first; it is not counted as answered.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    // Its answer is on its way.
    if (modal == m_pending)
        return true;
    ++answered;
    // The hook must leave the window alive, as it is used again below.
    if (onModal)
        onModal(*modal);
    const bool agree = Agree();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages.push_back(box->text().toStdString());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* no = box->button(QMessageBox::No);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // A box with only OK gets OK either way; one with none of the three buttons falls back to
        // its first.
        QAbstractButton* chosen = agree ? (yes != nullptr ? yes : ok) : (no != nullptr ? no : ok);
        if (chosen == nullptr && !box->buttons().isEmpty())
            chosen = box->buttons().front();
        if (chosen != nullptr)
            chosen->click();
        else
            box->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialogs.insert(dialog->metaObject()->className());
        if (m_editFields && Roll(2) == 0)
            EditFields(*dialog);
        // Answered from the event loop, not from inside this timer's slot:
        // a dialog that refuses a value opens a box of its own, which the
        // timer could not answer while its slot still runs.
        m_pending = dialog;
        // With the dialog as context, Qt drops the call if the dialog is destroyed first. The
        // QPointer covers the answerer going away while accept or reject runs.
        QMetaObject::invokeMethod(
            dialog,
            [self = QPointer<CModalAnswerer>(this), dialog, agree] {
                if (agree)
                    dialog->accept();
                else
                    dialog->reject();
                // A dialog that refused its values and stayed open is answered afresh on a later
                // tick.
                if (self)
                    self->m_pending = nullptr;
            },
            Qt::QueuedConnection);
    } else {
        modal->close();
    }
    return true;
}

void CModalAnswerer::EditFields(QWidget& dialog)
{
    // Counted even if every roll below leaves its field alone.
    ++edited;
    // Each field now and then, so some keep their values.
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        // setText is not held to the field's validator, so invalid text gets in.
        if (Roll(2) == 0)
            field->setText(TypedText(Roll(TYPED_CHOICES)));
    }
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (Roll(2) == 0)
            box->setChecked(!box->isChecked());
    }
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        // Only ever switched on: in an exclusive group that clears the others, and the last one
        // rolled wins.
        if (Roll(3) == 0)
            button->setChecked(true);
    }
    for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
        // An empty list must be skipped, as Roll(0) would ask for the impossible range 0 to -1.
        if (box->count() > 0 && Roll(2) == 0)
            box->setCurrentIndex(Roll(box->count()));
    }
    for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>()) {
        // Roll(41) gives 0 to 40, so the step is -20 to 20.
        if (Roll(2) == 0)
            box->stepBy(Roll(41) - 20);
    }
}
