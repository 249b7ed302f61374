#pragma once

#include <string>
#include <vector>

// Qt
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers whatever modal window comes up, as a person would: OK to a
// message, Yes to a question, OK to a dialog. Keeps what it saw.
class CModalAnswerer : public QObject {
public:
    CModalAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start(5);
    }

    std::vector<std::string> messages;
    std::vector<std::string> dialogs;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(box->text().toStdString());
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialogs.push_back(dialog->metaObject()->className());
            dialog->accept();
        }
    }

    QTimer m_timer;
};
