#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessViewHost.h"
#include "shell/CardTableView.h"
#include "shell/CommandTexts.h"
#include "shell/FrameState.h"
#include "shell/GameCommands.h"
#include "shell/GameDoc.h"
#include "shell/ScriptedGameDialogs.h"
#include "tests/support/CardCensus.h"
#include "tests/support/CardNames.h"

class CStringTable;

// A game's table without a window, as every game's tests drive it: the
// scripted platform and dialogs, the document, the table and the shared
// commands, with glides off unless a test turns them on. Each table keeps
// its settings files in a folder of its own, so tables can be used side by
// side. What is the same in every game lives here; CTableOf adds the
// game's own document, view and engine.
class CHeadlessTable {
public:
    CHeadlessTable(const std::string& game, const CStringTable& strings, CCommandIds ids, CCommandTexts texts);
    virtual ~CHeadlessTable();
    CHeadlessTable(const CHeadlessTable&) = delete;
    CHeadlessTable& operator=(const CHeadlessTable&) = delete;

    // A fresh document and table, as at a new program start.
    virtual void Rebuild() = 0;
    virtual CGameDoc& Document() = 0;
    const CGameDoc& Document() const { return const_cast<CHeadlessTable*>(this)->Document(); }
    virtual CCardTableView& Table() = 0;
    // Rounds dealt since the table was built.
    virtual long RoundsStarted() const = 0;
    // Something runs that the person must not play into.
    virtual bool Busy() const = 0;
    // Where every card lies now.
    virtual CCardCensus Census() const = 0;
    // How often the game's own dialogs were opened (a suit to wish, a card
    // to name).
    virtual int DialogsAsked() const { return 0; }

    // Deals the first round as the program does when the window first shows.
    void Start() { Table().OnInitialUpdate(); }
    void SetPlaying(int seat, bool plays, bool computer = true);
    // Every seat played by a person, so nothing moves on its own.
    void AllPeople();

    // Mouse positions on the table.
    struct Spot {
        int x;
        int y;
    };
    // The visible part of a card in a hand, and the middle of a pile.
    Spot At(int card) const;
    static Spot Middle(const CCardPile& pile) { return {pile.x + 35, pile.y + 48}; }
    // A press with the left button at `from`, a move and its release at `to`.
    void LeftClick(Spot from, Spot to);
    void RightClick(Spot spot);
    // The double click as Qt sends it: press, release, press, double click,
    // release. The records are cleared after the first click, which alone
    // returns the card with its sound.
    void DoubleClick(Spot spot);
    // A key of the table.
    void Key(int key) { Table().OnKeyDown(key); }
    // Walks the keyboard's focus to the card with Right; false when it never
    // gets there.
    bool FocusOn(int card);
    // A menu or toolbar command, as the main window routes it: the table's
    // own first, then the shared ones. False when neither takes it.
    bool RunCommand(int id);
    // The menu id of a shared command; the English menu's where it has one
    // of its own.
    int CommandId(CShellCommand command, bool english = false) const;

    // An answer for every dialog a command could open, so a command that
    // wrongly goes on finds one and shows it; and how many are left.
    void QueueDialogAnswers();
    std::size_t DialogAnswersLeft() const;

    void SetScores(const std::array<int, SEAT_COUNT>& scores);
    std::array<int, SEAT_COUNT> Scores() const;
    // A seat's hand as names, "K7 HZ XA".
    std::string HandNames(int seat) const;
    // Everything a command could change, as text so a difference reads well:
    // the seats, every card's place, whose turn it is, the rounds dealt, the
    // backs shown and every setting.
    std::string State() const;

    // The text of a message number in the program's string table, and a
    // message box as Timeline shows it.
    std::string Text(int id) const;
    std::string Box(int id) const { return "box: " + Text(id); }
    static std::string Box(const std::string& text) { return "box: " + text; }
    // The message boxes apart by " | ".
    std::string Messages() const;
    bool Played(const std::string& sound) const;
    // Sounds and message boxes in the order they came; a box reads
    // "box: " and its text.
    std::vector<std::string> Timeline() const;
    virtual void ClearRecords();

    // The program's settings file, whether it was written, and its lines.
    std::string ConfigPath() const { return Document().ConfigPath(); }
    bool ConfigWritten() const;
    std::vector<std::string> ConfigLines() const;
    // Whether the whole table was invalidated and erased.
    bool WholeTableRepainted() const;

    // The test's own settings folder, ending in '/'.
    std::string settingsFolder;
    CHeadlessPlatform platform;
    CHeadlessViewHost host;
    CFrameState frame;
    CScriptedGameDialogs dialogs;
    // The dialogs the table is built with; a test may put its own in place
    // before Rebuild.
    CGameDialogs* gameDialogs = &dialogs;
    std::unique_ptr<CGameCommands> commands;

protected:
    // The shared commands for the document and table just built.
    void MakeCommands();

    const CStringTable& m_strings;
    CCommandIds m_ids;
    CCommandTexts m_texts;

private:
    // For each box: how many sounds had played before it, and its text.
    std::vector<std::pair<std::size_t, std::string>> m_boxes;
};

// The table of one game: `Doc` and `View` are the game's document and table
// view; the view owns the round engine. A game's table says how its view is
// made and which piles lie on it.
template <class Doc, class View>
class CTableOf : public CHeadlessTable {
public:
    using Engine = std::remove_reference_t<decltype(std::declval<View&>().Engine())>;
    using CHeadlessTable::CHeadlessTable;

    void Rebuild() override { Rebuild(nullptr); }
    // `configure` sees the document before its cards are made.
    void Rebuild(const std::function<void(Doc&)>& configure)
    {
        // The old card set must be gone before a new one numbers itself.
        commands.reset();
        view.reset();
        doc.reset();
        doc = std::make_unique<Doc>(platform);
        doc->settings.AnimateCards = 0;
        if (configure)
            configure(*doc);
        doc->CreateCards();
        view = MakeView();
        engine = &view->Engine();
        MakeCommands();
    }

    CGameDoc& Document() override { return *doc; }
    CCardTableView& Table() override { return *view; }
    long RoundsStarted() const override { return engine->RoundsStarted; }
    bool Busy() const override { return engine->Busy(); }
    CCardCensus Census() const override { return TakeCensus(*doc, Piles(), engine->MovingCard()); }

    using CHeadlessTable::At;
    Spot At(const std::string& card) const { return At(CardNamed(card)); }
    using CHeadlessTable::FocusOn;
    bool FocusOn(const std::string& card) { return FocusOn(CardNamed(card)); }

    // Empties every hand and the given piles; every card is nobody's, face
    // up and uncovered.
    void ClearTable(std::initializer_list<CCardPile*> piles)
    {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).hand.RemoveAll();
        for (CCardPile* pile : piles)
            pile->RemoveAll();
        for (int number = 1; number <= 32; ++number) {
            CCard& card = doc->Card(number);
            card.owner = -1;
            card.inHand = 0;
            card.covered = 0;
            card.ShowBack(0);
        }
    }
    // Gives each seat its named cards ("H9 XK"), seat 0 first, and lays the
    // hands out; with `computerBacks` a computer seat's cards lie face down.
    void DealNamed(const std::vector<std::string>& hands, bool computerBacks)
    {
        for (int seat = 0; seat < static_cast<int>(hands.size()); ++seat) {
            for (int number : CardsNamed(hands[seat])) {
                doc->GiveToSeat(number, seat);
                doc->Card(number).ShowBack(computerBacks ? doc->Seat(seat).Computer : 0);
            }
            if (doc->Seat(seat).hand.GetCount() > 0)
                engine->LayoutHand(seat, true);
        }
    }
    // Every card nobody holds, but `except`, onto the pile at its place.
    void PileTheRest(CCardPile& pile, int except = 0)
    {
        for (int number = 1; number <= 32; ++number) {
            CCard& card = doc->Card(number);
            if (card.owner == -1 && number != except) {
                pile.Push(number);
                card.SetPosition(pile.x, pile.y);
            }
        }
    }
    // Every card left on the draw pile goes to the seat: nothing is left to
    // draw, not even after a refill.
    void GiveDrawPileTo(int seat)
    {
        while (doc->DrawPile.CardCount() > 0)
            doc->GiveToSeat(doc->DrawPile.DrawRandom(), seat);
        engine->LayoutHand(seat, true);
    }
    // Only the named cards stay on the draw pile; the others go under the
    // discard pile's top card.
    void KeepOnDrawPile(const std::string& names)
    {
        const std::vector<int> keep = CardsNamed(names);
        int top = doc->DiscardPile.Top();
        if (top > 0)
            doc->DiscardPile.Remove(top);
        for (int number = 1; number <= 32; ++number) {
            bool kept = std::find(keep.begin(), keep.end(), number) != keep.end();
            if (!kept && doc->DrawPile.Remove(number) == number)
                doc->DiscardPile.Push(number);
        }
        if (top > 0)
            doc->DiscardPile.Push(top);
    }

    std::unique_ptr<Doc> doc;
    std::unique_ptr<View> view;
    // The view's round engine.
    Engine* engine = nullptr;

protected:
    virtual std::unique_ptr<View> MakeView() = 0;
    // The piles besides the hands.
    virtual CNamedPiles Piles() const = 0;
};
