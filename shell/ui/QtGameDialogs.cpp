/*
 * Carries out the game's requests for dialogs. Several methods build a dialog on the stack, run it
 * with exec() and hand its result back, so they return only after it has closed. Results and
 * ranking take another way: free functions receive the document's scores and m_standings, the view
 * that shows them. Help opens a window through CHelpWindow and does not wait for it here. The
 * language base comes in with each call that needs it, so a change of language needs no update of
 * this object.
 */
#include "shell/ui/QtGameDialogs.h"

#include "platform/StringTable.h"
#include "shell/FrameState.h"
#include "shell/GameConfig.h"
#include "shell/GameDoc.h"
#include "shell/GameResults.h"
#include "shell/Ranking.h"
#include "shell/StandingsPictures.h"
#include "shell/ui/CardBackDlg.h"
#include "shell/ui/InfoDlg.h"
#include "shell/ui/LanguageDlg.h"
#include "shell/ui/LastRoundDlg.h"
#include "shell/ui/PlayersDlg.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/QtStandingsView.h"
#include "shell/ui/SettingsSheet.h"

// Qt
#include <QColorDialog>

// The parameter facts is moved into m_facts first, so m_standings must take its pictures from the
// member and not from the moved-from parameter.
CQtGameDialogs::CQtGameDialogs(CGameDoc& doc, const CStringTable& strings, CFrameState& frame,
                               const CImageTable& images, CProgramFacts facts, QWidget* parent)
    : m_doc(doc),
      m_strings(strings),
      m_frame(frame),
      m_images(images),
      m_facts(std::move(facts)),
      m_parent(parent),
      m_standings(std::make_unique<CQtStandingsView>(strings, m_facts.standings, parent))
{
}

// Defined here, where CQtStandingsView is a complete type; the unique_ptr needs that to delete it.
CQtGameDialogs::~CQtGameDialogs() = default;

// The leading :: picks the free function; the bare name would find this member, which takes no
// arguments.
void CQtGameDialogs::ShowGameResults()
{
    ::ShowGameResults(RankingServicesOf(m_doc, m_strings, *m_standings), SeatScoresOf(m_doc));
}

void CQtGameDialogs::ShowRanking()
{
    ::ShowRanking(RankingServicesOf(m_doc, m_strings, *m_standings), SeatScoresOf(m_doc), false);
}

void CQtGameDialogs::ResetRanking()
{
    ::ResetRanking(RankingServicesOf(m_doc, m_strings, *m_standings));
}

bool CQtGameDialogs::EditPlayers(CPlayersValues& values, int languageBase)
{
    CPlayersDlg::CSeatTwo seatTwo =
        m_facts.secondSeatAlwaysPlays ? CPlayersDlg::CSeatTwo::Locked : CPlayersDlg::CSeatTwo::Switchable;
    CPlayersDlg dialog(m_strings, languageBase, values, seatTwo, m_parent);
    // The dialog knows only its keyword; the language base is added here so that the manual
    // matches the dialog's language.
    dialog.SetHelpHandler([this, languageBase](const std::string& keyword) { ShowHelp(languageBase, keyword); });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after OK, so a cancelled dialog leaves the caller's values untouched.
    values = dialog.Values();
    return true;
}

bool CQtGameDialogs::EditSettings(CSettingsDraft& draft, int languageBase)
{
    const CRulesPage& page = draft.page;
    // The rules differ by game, so their page is built from the draft and handed to the sheet
    // ready-made.
    auto* rules = new CFlagsPage(m_strings, languageBase, page.titleOffset, page.helpKeyword, page.rules, &m_frame);
    CSettingsSheet sheet(m_strings, languageBase, m_facts.einstell, draft.Values(), page.settingsPageBoxes, rules,
                           m_doc.platform, &m_frame, m_parent);
    // A null play pointer means the settings page gets no extra box.
    if (draft.play != nullptr)
        sheet.SettingsPage().AddPlayBox(*draft.play, languageBase);
    sheet.SoundPage().SetDataFolder(QString::fromStdString(m_doc.DataDirectory));
    sheet.SetHelpHandler([this, languageBase](const std::string& keyword) { ShowHelp(languageBase, keyword); });
    return sheet.exec() == QDialog::Accepted;
}

int CQtGameDialogs::ChooseCardBack(int languageBase)
{
    CCardBackDlg dialog(m_strings, languageBase, m_images, m_doc.CardStyle(), m_parent);
    // The result of exec() is not used: what Choice() holds at closing is returned, however the
    // dialog was closed.
    dialog.exec();
    return dialog.Choice();
}

bool CQtGameDialogs::ChooseColor(CColor& color)
{
    QColor chosen = QColorDialog::getColor(QColor(color.red, color.green, color.blue), m_parent);
    // Qt returns an invalid colour when the user cancels; the caller's colour then stays as it
    // was.
    if (!chosen.isValid())
        return false;
    // The components of a QColor lie between 0 and 255, so the casts lose nothing.
    color = CColor{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                   static_cast<std::uint8_t>(chosen.blue())};
    return true;
}

bool CQtGameDialogs::ChooseLanguage(int& languageBase)
{
    CLanguageDlg dialog(m_strings, languageBase, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    languageBase = dialog.LanguageBase();
    return true;
}

void CQtGameDialogs::ShowInfo(int languageBase)
{
    // Any language base other than the German one gets the English date.
    CInfoContent content{QString::fromStdString(m_strings.Load(m_facts.titleText)),
                         QString::fromStdString(m_facts.version),
                         QString::fromStdString(languageBase == LANGUAGE_GERMAN ? m_facts.dateGerman
                                                                                : m_facts.dateEnglish)};
    CInfoDlg dialog(m_strings, languageBase, content, CInfoDlg::CUse::Modal, m_parent);
    dialog.exec();
}

void CQtGameDialogs::ShowHelp(int languageBase, const std::string& keyword)
{
    CHelpWindow* help = CHelpWindow::Open(m_parent, ManualPath(m_doc.DataDirectory, languageBase));
    // An empty keyword stands for no particular topic and leads to the contents.
    if (keyword.empty())
        help->ShowContents();
    else
        help->ShowKeyword(QString::fromStdString(keyword));
}

void CQtGameDialogs::ShowLastRound(const std::vector<std::string>& lines, int languageBase)
{
    CLastRoundDlg dialog(lines, languageBase, m_parent);
    dialog.exec();
}
