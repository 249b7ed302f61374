/*
 * Switches Qt's own texts by installing or removing one translator, and holds that translator for
 * as long as the application uses it.
 */
#include "shell/ui/QtTranslations.h"

// Qt
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

constexpr int GERMAN_LANGUAGE_BASE = 1000;

} // namespace

CQtTranslations::CQtTranslations() = default;

CQtTranslations::~CQtTranslations()
{
    Remove();
}

bool CQtTranslations::SetLanguage(int languageBase)
{
    Remove();
    if (languageBase != GERMAN_LANGUAGE_BASE)
        return true;
    // Held locally until both steps succeed, so a failure deletes it and m_translator stays null.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translator = std::move(translator);
    return true;
}

void CQtTranslations::Remove()
{
    if (!m_translator)
        return;
    // Widgets open now get a LanguageChange event and may retranslate.
    QCoreApplication::removeTranslator(m_translator.get());
    // Deleted only after removal, since the application merely keeps a pointer to it.
    m_translator.reset();
}
