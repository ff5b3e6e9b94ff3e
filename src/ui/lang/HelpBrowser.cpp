/*
 * Shows pages of a ChmArchive in a QTextBrowser under its own "chm" URL scheme and highlights
 * search hits. doSetSource records the page's absolute address in m_base before Qt loads it;
 * loadResource then resolves each relative name against that base and reads the object from the
 * archive. markWords turns each hit a HelpQuery reports per block into an ExtraSelection; nextMark
 * and previousMark cycle through them via showMark. Every new page clears the marks first.
 */
#include "HelpBrowser.h"

#include "core/lang/HelpSearch.h"
#include "platform/ChmArchive.h"

#include <QTextBlock>

namespace {

const QString kScheme = QStringLiteral("chm");
const QColor kMarkColor(255, 236, 120);
const QColor kCurrentMarkColor(255, 160, 60);

} // namespace

HelpBrowser::HelpBrowser(const platform::ChmArchive& archive, QString missingPage, QWidget* parent)
    : QTextBrowser(parent), m_archive(archive), m_missingPage(std::move(missingPage)) {
    setOpenLinks(false);
}

// Only the text after the first # becomes the fragment: "a/b.htm#x" gives fragment "x";
// archivePath joins path and fragment back the same way.
QUrl HelpBrowser::archiveUrl(const QString& path) {
    const qsizetype hash = path.indexOf(u'#');
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(platform::ChmArchive::normalizedPath(path));
    if (hash >= 0) url.setFragment(path.mid(hash + 1));
    return url;
}

QString HelpBrowser::archivePath(const QUrl& url) {
    return url.hasFragment() ? url.path() + u'#' + url.fragment() : url.path();
}

bool HelpBrowser::isArchiveUrl(const QUrl& url) {
    return url.scheme() == kScheme;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? m_base.resolved(name) : name;
    if (!isArchiveUrl(url)) return {};
    const QByteArray data = m_archive.object(url.path());
    switch (type) {
    case QTextDocument::HtmlResource:
        // A page missing from the archive is replaced by a short note, the missing-page text and
        // the path, both escaped, instead of an empty document.
        if (data.isEmpty())
            return QStringLiteral("<p>%1 %2</p>")
                .arg(m_missingPage.toHtmlEscaped(), url.path().toHtmlEscaped());
        return data; // the page's own charset declaration decides how it is read
    case QTextDocument::StyleSheetResource:
        return QString::fromUtf8(data);
    default:
        return data.isEmpty() ? QVariant() : QVariant(data);
    }
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    clearMarks();
    // Relative names of style sheets and pictures are read while the page is being set, so the
    // page's own address must be known before that.
    m_base = name.isRelative() ? m_base.resolved(name) : name;
    QTextBrowser::doSetSource(m_base, type);
}

bool HelpBrowser::markWords(const core::HelpQuery& query) {
    clearMarks();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (const auto& [start, length] : query.marks(block.text())) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(block);
            // Marks come as offsets into the block's text; adding block.position() turns them into
            // document positions for the cursor.
            mark.cursor.setPosition(block.position() + int(start));
            mark.cursor.setPosition(block.position() + int(start + length),
                                    QTextCursor::KeepAnchor);
            mark.format.setBackground(kMarkColor);
            m_marks.append(mark);
        }
    }
    if (!m_marks.isEmpty()) showMark(0);
    emit marksChanged(int(m_marks.size()));
    return !m_marks.isEmpty();
}

void HelpBrowser::nextMark() {
    // Wraps around: with 3 marks, next from 2 goes to 0, and previous from 0 goes to (0 + 3 - 1) %
    // 3 = 2.
    if (!m_marks.isEmpty()) showMark((m_current + 1) % int(m_marks.size()));
}

void HelpBrowser::previousMark() {
    if (!m_marks.isEmpty()) showMark((m_current + int(m_marks.size()) - 1) % int(m_marks.size()));
}

void HelpBrowser::showMark(int index) {
    // The bounds check covers m_current being -1 after clearMarks, when no mark has its colour to
    // restore.
    if (m_current >= 0 && m_current < m_marks.size())
        m_marks[m_current].format.setBackground(kMarkColor);
    m_current = index;
    m_marks[index].format.setBackground(kCurrentMarkColor);
    // The whole list is handed over again because only the copy held in m_marks had its colours
    // changed.
    setExtraSelections(m_marks);
    QTextCursor at = m_marks[index].cursor;
    at.setPosition(at.selectionStart());
    setTextCursor(at);
    ensureCursorVisible();
}

void HelpBrowser::clearMarks() {
    if (m_marks.isEmpty()) return;
    m_marks.clear();
    m_current = -1;
    setExtraSelections({});
    emit marksChanged(0);
}
