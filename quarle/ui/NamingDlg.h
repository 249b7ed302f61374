#pragma once

// Qt
#include <QDialog>
// Std
#include <utility>
#include <vector>

#include "quarle/NamingRequest.h"

class CStringTable;
class QRadioButton;

// The dialogs that name the hitting rank ("Schlagkarte bestimmen") and the
// trump ("Trumpf bestimmen"): a prompt, one radio per rank or suit in the
// words of the deck on the table, and OK. When the computer named, its
// choice is the only radio alive, so it shows and cannot be changed.
class CNamingDlg : public QDialog {
    Q_OBJECT
public:
    CNamingDlg(const CStringTable& strings, const CNamingRequest& request, QWidget* parent = nullptr);

    // The checked radio's value after OK; the preselection otherwise.
    int Value() const { return m_value; }
    QRadioButton* Radio(int value) const;

    void accept() override;

private:
    // Radios in their order, each with its rank or suit.
    std::vector<std::pair<int, QRadioButton*>> m_radios;
    int m_value;
};

// Shows the dialog modally and answers its value.
int ShowNamingDialog(const CStringTable& strings, const CNamingRequest& request, QWidget* parent);
