#pragma once

// Std
#include <memory>

class QTranslator;

// Qt's own texts (standard buttons of message boxes, the colour and file
// dialogs) in the program's language: Qt's German translation for language
// base 1000, Qt's built-in English for any other. Works on the running
// application; whatever it installed is removed again when it goes.
class CQtTranslations {
public:
    CQtTranslations();
    ~CQtTranslations();
    CQtTranslations(const CQtTranslations&) = delete;
    CQtTranslations& operator=(const CQtTranslations&) = delete;

    // Replaces the translation installed before. False when German was
    // asked for but Qt's German translation is not installed (Debian package
    // qt6-translations-l10n) or there is no application: Qt then speaks
    // English.
    bool SetLanguage(int languageBase);

private:
    void Remove();

    std::unique_ptr<QTranslator> m_translator;
};
