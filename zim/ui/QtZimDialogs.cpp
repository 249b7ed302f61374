/*
 * Opens Zim's dialogs on the parent window and passes the person's choice back to the caller. The
 * editing calls build a dialog from the given values, run it, and assign the new values only after
 * acceptance; otherwise they return false. Results, ranking and reset go to the shell's free
 * functions with one shared standings view. Help requests from the player and settings dialogs
 * come back to ShowHelp with their keyword.
 */
#include "zim/ui/QtZimDialogs.h"

#include "cards/CardStyle.h"
#include "platform/StringTable.h"
#include "shell/FrameState.h"
#include "shell/GameResults.h"
#include "shell/Ranking.h"
#include "shell/StandingsResources.h"
#include "shell/ui/CardBackDlg.h"
#include "shell/ui/InfoDlg.h"
#include "shell/ui/LanguageDlg.h"
#include "shell/ui/PlayersDlg.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/QtStandingsView.h"
#include "shell/ui/SettingsSheet.h"
#include "zim/TabuloConfig.h"
#include "zim/TabuloDoc.h"
#include "zim/ui/RegelPage.h"
#include "zim/ui/SuitDialog.h"

// Qt
#include <QColorDialog>

namespace {

// The game's title, on the info window's banner.
constexpr int ZIM_GAME_TITLE = 128;

} // namespace

// The standings view is made once with the object and serves all three ranking calls.
CQtZimDialogs::CQtZimDialogs(CTabuloDoc& doc, const CStringTable& strings, CFrameState& frame,
                             const CImageTable& images, QWidget* parent)
    : m_doc(doc),
      m_strings(strings),
      m_frame(frame),
      m_images(images),
      m_parent(parent),
      m_standings(std::make_unique<CQtStandingsView>(strings, ZIM_STANDINGS_PICTURES, parent))
{
}

// Defined here because deleting the standings view needs its full type, which the header only
// declares by name.
CQtZimDialogs::~CQtZimDialogs() = default;

int CQtZimDialogs::ChooseSuit(int languageBase)
{
    CSuitDialog dialog(m_strings, languageBase, m_parent);
    // The outcome of exec is not needed: Result() is 1 until a choice is confirmed, so a dismissed
    // dialog yields suit 1.
    dialog.exec();
    return dialog.Result();
}

void CQtZimDialogs::ShowGameResults()
{
    ::ShowGameResults(ZimRankingServices(m_doc, m_strings, *m_standings), SeatScoresOf(m_doc));
}

void CQtZimDialogs::ShowRanking()
{
    ::ShowRanking(ZimRankingServices(m_doc, m_strings, *m_standings), SeatScoresOf(m_doc), false);
}

void CQtZimDialogs::ResetRanking()
{
    ::ResetRanking(ZimRankingServices(m_doc, m_strings, *m_standings));
}

bool CQtZimDialogs::EditPlayers(CPlayersValues& values, int languageBase)
{
    CPlayersDlg dialog(m_strings, languageBase, values, CPlayersDlg::CSeatTwo::Switchable, m_parent);
    // The handler keeps its own copy of languageBase, so help opens in the language the dialog was
    // opened with.
    dialog.SetHelpHandler([this, languageBase](const std::string& keyword) { ShowHelp(languageBase, keyword); });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.Values();
    return true;
}

bool CQtZimDialogs::EditSettings(CSettingsValues& values, int languageBase)
{
    auto* rules = new CRegelPage(m_strings, languageBase, values, &m_frame);
    CMyPropertySheet sheet(m_strings, languageBase, ZIM_EINSTELL_TEXTS, values, rules, m_doc.platform, &m_frame,
                           m_parent);
    // Set before exec, so the sound page knows its folder by the time the person sees it.
    sheet.SoundPage().SetDataFolder(QString::fromStdString(m_doc.DataDirectory));
    sheet.SetHelpHandler([this, languageBase](const std::string& keyword) { ShowHelp(languageBase, keyword); });
    if (sheet.exec() != QDialog::Accepted)
        return false;
    values = sheet.Values();
    return true;
}

int CQtZimDialogs::ChooseCardBack(int languageBase)
{
    CCardBackDlg dialog(m_strings, languageBase, m_images, CCardStyle::Zim, m_parent);
    dialog.exec();
    return dialog.Choice();
}

bool CQtZimDialogs::ChooseColor(CColor& color)
{
    QColor chosen = QColorDialog::getColor(QColor(color.red, color.green, color.blue), m_parent);
    // Qt returns an invalid colour when the person cancels; the caller's colour then stays as it
    // was.
    if (!chosen.isValid())
        return false;
    // QColor gives its parts as ints from 0 to 255, so the casts to eight bits lose nothing.
    color = CColor{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                   static_cast<std::uint8_t>(chosen.blue())};
    return true;
}

bool CQtZimDialogs::ChooseLanguage(int& languageBase)
{
    CLanguageDlg dialog(m_strings, languageBase, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    languageBase = dialog.LanguageBase();
    return true;
}

void CQtZimDialogs::ShowInfo(int languageBase)
{
    // The title is loaded without the language base, while the date depends on it: German gets its
    // own, every other language the English one.
    CInfoContent content{QString::fromStdString(m_strings.Load(ZIM_GAME_TITLE)), QString::fromStdString(m_doc.Version),
                         QString::fromStdString(languageBase == LANGUAGE_GERMAN ? m_doc.DateGerman
                                                                                : m_doc.DateEnglish)};
    CInfoDlg dialog(m_strings, languageBase, content, CInfoDlg::CUse::Modal, m_parent);
    dialog.exec();
}

void CQtZimDialogs::ShowHelp(int languageBase, const std::string& keyword)
{
    CHelpWindow* help = CHelpWindow::Open(m_parent, ManualPath(m_doc.DataDirectory, languageBase));
    // An empty keyword means no particular topic, so the manual opens at its contents.
    if (keyword.empty())
        help->ShowContents();
    else
        help->ShowKeyword(QString::fromStdString(keyword));
}
