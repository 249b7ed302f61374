#include "tests/support/ModalAnswerer.h"

// Qt
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

CModalAnswerer::CModalAnswerer(unsigned seed, int disagreeOneIn) : m_random(seed), m_disagreeOneIn(disagreeOneIn)
{
    connect(&m_timer, &QTimer::timeout, this, [this] { AnswerOpen(); });
}

void CModalAnswerer::Watch()
{
    m_timer.start(1);
}

bool CModalAnswerer::Agree()
{
    return m_disagreeOneIn <= 0 || std::uniform_int_distribution<int>(1, m_disagreeOneIn)(m_random) != 1;
}

bool CModalAnswerer::AnswerOpen()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    ++answered;
    if (onModal)
        onModal(*modal);
    const bool agree = Agree();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages.push_back(box->text().toStdString());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* no = box->button(QMessageBox::No);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QAbstractButton* chosen = agree ? (yes != nullptr ? yes : ok) : (no != nullptr ? no : ok);
        if (chosen == nullptr && !box->buttons().isEmpty())
            chosen = box->buttons().front();
        if (chosen != nullptr)
            chosen->click();
        else
            box->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialogs.insert(dialog->metaObject()->className());
        if (agree)
            dialog->accept();
        else
            dialog->reject();
    } else {
        modal->close();
    }
    return true;
}
