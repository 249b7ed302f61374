/*
 * Turns a loaded manual into lookup tables for its index, topics, anchors and sections, and
 * answers searches over its text. Read must come first: it takes the language and the declared
 * keywords from the HTML source, then the headings, anchors and plain text from the parsed
 * document. A keyword leads to an anchor, and the anchor to a position in that document. Sections
 * and hits use the same positions, so they hold only for the document that was read.
 */
#include "shell/ui/HelpManual.h"

// Qt
#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

// Std
#include <algorithm>

namespace {

// The ampersand comes last so that nothing is decoded twice: "&amp;lt;" ends as "&lt;" and not as
// "<".
QString DecodeEntities(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&nbsp;"), QString(QChar::Nbsp));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Blank pieces are dropped and runs of white space shrink to one space: "Trick; ;Last   trick"
// gives "Trick" and "Last trick".
QStringList SplitList(const QString& list)
{
    QStringList entries;
    for (const QString& piece : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString entry = DecodeEntities(piece).simplified();
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

}  // namespace

void CHelpManual::Read(const QString& html, const QString& path, const QTextDocument& document)
{
    *this = CHelpManual();
    // The capture stops at the first character that is not a letter, so lang="de-AT" gives "de".
    // The language has to be known before ReadDeclarations sorts the index by it.
    static const QRegularExpression language(QStringLiteral(R"re(<html\b[^>]*\blang\s*=\s*"([A-Za-z]+))re"));
    const QRegularExpressionMatch match = language.match(html);
    if (match.hasMatch())
        m_language = match.captured(1).toLower();
    else if (QFileInfo(path).completeBaseName().endsWith(QLatin1String("-de")))
        m_language = QStringLiteral("de");
    ReadDeclarations(html);
    ReadDocument(document);
}

// The index and the topics come from the file itself: the browser's document
// keeps the ids but drops every other attribute.
void CHelpManual::ReadDeclarations(const QString& html)
{
    // The shortest match ends at the nearest "-->", and the dot also matches line breaks. Each
    // comment goes on its own, even over several lines, and declarations inside it do not count.
    static const QRegularExpression comments(QStringLiteral("<!--.*?-->"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral(R"re(<[A-Za-z][A-Za-z0-9]*\b([^>]*)>)re"));
    static const QRegularExpression attributes(
        QStringLiteral(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));

    QString text = html;
    text.remove(comments);
    for (auto tag = tags.globalMatch(text); tag.hasNext();) {
        const QString attributeText = tag.next().captured(1);
        if (!attributeText.contains(QLatin1String("data-")))
            continue;
        QString id, keywords, topics;
        for (auto attribute = attributes.globalMatch(attributeText); attribute.hasNext();) {
            const QRegularExpressionMatch match = attribute.next();
            const QString name = match.captured(1).toLower();
            // A null second group means that the value stood in single quotes and is in the third.
            const QString value = match.captured(2).isNull() ? match.captured(3) : match.captured(2);
            if (name == QLatin1String("id"))
                id = value;
            else if (name == QLatin1String("data-keywords"))
                keywords = value;
            else if (name == QLatin1String("data-topics"))
                topics = value;
        }
        // Without an id there is no anchor to jump to, so the element's keywords and topics are
        // ignored.
        if (id.isEmpty())
            continue;
        // Topics can be looked up through AnchorOf but never become entries of the visible index.
        for (const QString& topic : SplitList(topics))
            m_anchorOfKeyword.insert(topic.toLower(), id);
        for (const QString& keyword : SplitList(keywords)) {
            const QString key = keyword.toLower();
            if (std::any_of(m_entries.cbegin(), m_entries.cend(),
                            [&key](const Entry& entry) { return entry.keyword.toLower() == key; }))
                continue;  // the first place that names a keyword is where it leads
            m_anchorOfKeyword.insert(key, id);
            m_entries.append({keyword, id});
        }
    }

    // Plain string comparison would order by character code; the collator follows the rules of the
    // manual's language.
    QCollator collator{QLocale(m_language)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(m_entries.begin(), m_entries.end(), [&collator](const Entry& a, const Entry& b) {
        return collator.compare(a.keyword, b.keyword) < 0;
    });
}

void CHelpManual::ReadDocument(const QTextDocument& document)
{
    // The plain text has one character for each document position, block ends included, so an
    // offset found in it can be used directly as a cursor position.
    m_text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString blockAnchor;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            for (const QString& name : fragment.fragment().charFormat().anchorNames()) {
                // One anchor can span several fragments; the first one gives the place where it
                // begins.
                if (!m_anchorPositions.contains(name))
                    m_anchorPositions.insert(name, fragment.fragment().position());
                if (blockAnchor.isEmpty())
                    blockAnchor = name;
            }
        }
        // Only these two levels open a section. A heading without an anchor still gets one, with
        // an empty anchor.
        const int level = block.blockFormat().headingLevel();
        if (level == 2 || level == 3)
            m_sections.append({block.text().simplified(), blockAnchor, level, block.position(), 0});
    }
    // Headings at 100 and 250 in a text of 400 characters give the ranges 100 to 250 and 250 to
    // 400, each end excluded.
    for (int i = 0; i < m_sections.size(); ++i)
        m_sections[i].end = i + 1 < m_sections.size() ? m_sections[i + 1].start : int(m_text.size());
}

QString CHelpManual::AnchorOf(const QString& keyword) const
{
    // The same lower-case form is used for the stored keys, so "  Last  Trick " finds "last
    // trick".
    return m_anchorOfKeyword.value(keyword.simplified().toLower());
}

int CHelpManual::PositionOf(const QString& anchor) const
{
    return m_anchorPositions.value(anchor, -1);
}

// Relies on sections being in document order. With starts at 100 and 250, position 99 gives -1,
// 100 gives 0 and 300 gives 1.
int CHelpManual::SectionAt(int position) const
{
    int found = -1;
    for (int i = 0; i < m_sections.size() && m_sections[i].start <= position; ++i)
        found = i;
    return found;
}

QList<int> CHelpManual::SectionsContaining(const QStringList& words) const
{
    QList<int> found;
    // With no words the test below would be true of every section, so an empty search has to end
    // here.
    if (words.isEmpty())
        return found;
    for (int i = 0; i < m_sections.size(); ++i) {
        const QStringView body = QStringView(m_text).mid(m_sections[i].start, m_sections[i].end - m_sections[i].start);
        if (std::all_of(words.cbegin(), words.cend(),
                        [body](const QString& word) { return body.contains(word, Qt::CaseInsensitive); }))
            found << i;
    }
    return found;
}

CHelpManual::Hit CHelpManual::FirstHit(int section, const QStringList& words) const
{
    Hit first;
    if (section < 0 || section >= m_sections.size())
        return first;
    const Section& range = m_sections[section];
    for (const QString& word : words) {
        // The search runs on past the section, so a hit counts only if it starts before the
        // section's end. A length of 0 in first means that nothing has been found yet.
        const int at = int(m_text.indexOf(word, range.start, Qt::CaseInsensitive));
        if (at >= 0 && at < range.end && (first.length == 0 || at < first.start))
            first = {at, int(word.size())};
    }
    return first;
}

// Hits are grouped by word, not sorted by position, and hits of different words may overlap. No
// word may be empty: the search moves on by the word's length and would otherwise stay in place
// forever.
QList<CHelpManual::Hit> CHelpManual::AllHits(const QStringList& words) const
{
    QList<Hit> hits;
    for (const QString& word : words) {
        const int length = int(word.size());
        for (qsizetype at = m_text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = m_text.indexOf(word, at + length, Qt::CaseInsensitive))
            hits.append({int(at), length});
    }
    return hits;
}
