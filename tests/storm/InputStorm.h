#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

// Qt
#include <QObject>
#include <QPoint>
#include <QTimer>

#include "tests/support/ModalAnswerer.h"
#include "StormGame.h"

class CGameDoc;
class CGameWindow;
class CStormPlatform;
class QAction;

// Random presses, drags, releases, keys and menu commands on a game's real
// window while it runs: at the person's turn, inside the computer's waits
// (which pass no time but carry input) and between the frames of a glide,
// so input lands while cards are dealt and the computer plays. Dialogs are
// answered as a person might, their fields filled with values valid and
// invalid, so settings, seats and the language change under the storm.
// After every event the table is checked. With
// the platform's replayable clock, the same seed sends the same events into
// the same game.
class CInputStorm : public QObject {
public:
    // Input starts as soon as the window has dealt its first cards, so the
    // storm may be made before the window starts.
    CInputStorm(CStormPlatform& platform, CGameWindow& window, CGameDoc& doc, const CStormGame& game, unsigned seed,
                int events);
    ~CInputStorm() override;

    // Sends the rest of the events; the first fault seen, or "". Returns with
    // the game at rest.
    std::string Run();

    int Sent() const { return m_sent; }
    // How many events of each kind were sent, for a failure message.
    const std::map<std::string, int>& Kinds() const { return m_kinds; }
    // How many dialogs and message boxes were answered, and how many
    // dialogs had their fields changed first.
    int Answered() const { return m_answerer.answered; }
    int Edited() const { return m_answerer.edited; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PostTick();
    void Tick();
    // One event, unless the storm is over or a dialog is up.
    void SendChecked();
    std::string SendEvent(bool busy);
    std::string Press();
    std::string Release();
    std::string Move();
    std::string Key();
    std::string Command();
    std::string Close();
    // A point on the table, mostly one where a person would click. Input goes
    // straight to the table, as under the mouse grab a drag holds, and never
    // while a dialog is up.
    QPoint Spot();
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(m_random); }
    std::string TableFault() const;

    CStormPlatform& m_platform;
    CGameWindow& m_window;
    CGameDoc& m_doc;
    const CStormGame& m_game;
    std::mt19937 m_random;
    CModalAnswerer m_answerer;
    std::vector<QAction*> m_commands;
    int m_target = 0;
    int m_sent = 0;
    int m_depth = 0;
    bool m_tickPosted = false;
    // Set while input sent during a running round is handled: no more is
    // sent inside it, so the table must come out of it unchanged.
    bool m_guarded = false;
    // Every card has been on the table: the first deal began.
    bool m_begun = false;
    Qt::MouseButtons m_buttons;
    std::string m_fault;
    std::map<std::string, int> m_kinds;
};
