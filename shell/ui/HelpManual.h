#pragma once

// Qt
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// What the help window knows of a loaded manual (format: HelpWindow.h):
// its language, the index and topics declared in the file, and the
// sections and anchors of the document the browser made of it. Positions
// are the document's.
class CHelpManual {
public:
    struct Section {
        QString title;
        QString anchor;
        int level = 2;  // 2 for a chapter, 3 for a section within one
        int start = 0;  // the heading
        int end = 0;    // where the next heading begins
    };
    struct Entry {
        QString keyword;
        QString anchor;
    };
    struct Hit {
        int start = 0;
        int length = 0;
    };

    // html is the file's own text, document the browser's reading of it.
    void Read(const QString& html, const QString& path, const QTextDocument& document);

    // "de" or "en": the lang of the <html> element, else guessed from a
    // "-de" at the end of the file name.
    QString Language() const { return m_language; }
    const QList<Section>& Sections() const { return m_sections; }
    // The index, sorted for the manual's language.
    const QList<Entry>& IndexEntries() const { return m_entries; }

    // Keywords and topics, without regard to case; empty when unknown.
    QString AnchorOf(const QString& keyword) const;
    // -1 when the document has no such anchor.
    int PositionOf(const QString& anchor) const;
    // The section a position lies in, -1 before the first heading.
    int SectionAt(int position) const;

    // The sections that hold every one of the words.
    QList<int> SectionsContaining(const QStringList& words) const;
    // The earliest of the words in a section; length 0 when none is there.
    Hit FirstHit(int section, const QStringList& words) const;
    // Every place of every word in the whole manual.
    QList<Hit> AllHits(const QStringList& words) const;

private:
    void ReadDeclarations(const QString& html);
    void ReadDocument(const QTextDocument& document);

    QString m_language = QStringLiteral("en");
    QString m_text;  // the document's plain text; its indexes are positions
    QList<Section> m_sections;
    QList<Entry> m_entries;
    QHash<QString, QString> m_anchorOfKeyword;  // lower case -> anchor
    QHash<QString, int> m_anchorPositions;
};
