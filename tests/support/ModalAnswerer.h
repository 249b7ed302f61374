#pragma once

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

// Qt
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Answers whatever dialog or message box is open, as a person would: OK,
// Yes or accept, or now and then (one time in `disagreeOneIn`, never when 0)
// No or cancel. Keeps the texts of the message boxes it answered. With
// `editFields`, it first fills a dialog's fields as a careless person
// might: boxes ticked, choices made, texts valid and invalid.
class CModalAnswerer : public QObject {
public:
    explicit CModalAnswerer(unsigned seed = 0, int disagreeOneIn = 0, bool editFields = false);

    // Answers on a timer of its own from now on.
    void Watch();
    // Answers the dialog or closes the popup menu that is open; false when
    // none is.
    bool AnswerOpen();

    // Called with each dialog or message box before it is answered, e.g.
    // to keep a picture of it.
    std::function<void(QWidget& modal)> onModal;

    // The texts of the message boxes, and the class names of the other
    // dialogs, as they were answered.
    std::vector<std::string> messages;
    std::multiset<std::string> dialogs;
    int answered = 0;

    // Dialogs whose fields were changed before they were answered.
    int edited = 0;

private:
    bool Agree();
    void EditFields(QWidget& dialog);
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(m_random); }

    std::mt19937 m_random;
    int m_disagreeOneIn;
    bool m_editFields;
    QPointer<QWidget> m_pending;
    QTimer m_timer;
};
