#pragma once

#include <QTextBrowser>
#include <QUrl>

namespace core {
class HelpQuery;
}
namespace platform {
class ChmArchive;
}

// The page side of the help window: pages, style sheets and pictures come from the archive,
// nothing from outside it. A page opened from a search marks the words found; the marks are
// stepped through one by one and go when another page is shown.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    // `missingPage` is shown, followed by the page's path, for a page the archive lacks.
    HelpBrowser(const platform::ChmArchive& archive, QString missingPage, QWidget* parent);

    // "chm:/page.html#anchor" for the archive path "/page.html#anchor", and back.
    static QUrl archiveUrl(const QString& path);
    static QString archivePath(const QUrl& url);
    static bool isArchiveUrl(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;

    // Marks every word of the page that `query` finds and shows the first; false when the page
    // holds none of them.
    bool markWords(const core::HelpQuery& query);
    // Shows the next (or the previous) mark, from the last back to the first and round.
    void nextMark();
    void previousMark();
    int markCount() const { return int(m_marks.size()); }
    int currentMark() const { return m_current; }

signals:
    void marksChanged(int count);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void showMark(int index);
    void clearMarks();

    const platform::ChmArchive& m_archive;
    QString m_missingPage;
    QUrl m_base;
    QList<QTextEdit::ExtraSelection> m_marks;
    int m_current = -1;
};
