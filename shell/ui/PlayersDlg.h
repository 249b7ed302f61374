#pragma once

// Qt
#include <QDialog>
// Std
#include <array>

#include "shell/DialogValues.h"
#include "shell/ui/DialogSupport.h"

class CStringTable;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The four seats: a name each and, for the three other seats, whether they
// take part and whether the computer plays them. Any combination is allowed.
class CPlayersDlg : public QDialog {
    Q_OBJECT
public:
    // A game may keep seat 2 in every game: its "plays" switch is shown but locked.
    enum class CSeatTwo { Switchable, Locked };

    static constexpr char HELP_KEYWORD[] = "Mitspieler bestimmen";

    CPlayersDlg(const CStringTable& strings, int languageBase, const CPlayersValues& values,
                CSeatTwo seatTwo = CSeatTwo::Switchable, QWidget* parent = nullptr);

    void SetHelpHandler(CHelpHandler handler) { m_help = std::move(handler); }
    // The values given, or those confirmed with OK.
    const CPlayersValues& Values() const { return m_values; }

    QLineEdit* NameEdit(int seat) const { return m_names.at(seat); }
    // Null for seat 0, which always plays and is never the computer's.
    QCheckBox* PlaysBox(int seat) const { return m_plays.at(seat); }
    QCheckBox* ComputerBox(int seat) const { return m_computer.at(seat); }
    QPushButton* HelpButton() const { return m_helpButton; }

    void accept() override;

private:
    CPlayersValues m_values;
    std::array<QLineEdit*, 4> m_names{};
    std::array<QCheckBox*, 4> m_plays{};
    std::array<QCheckBox*, 4> m_computer{};
    QPushButton* m_helpButton = nullptr;
    CHelpHandler m_help;
};
