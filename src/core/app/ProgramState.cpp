#include "ProgramState.h"

#include "core/spreads/Catalogue.h"

namespace core {

void ProgramState::setReadingComment(ReadingKey, const QString& comment) {
    QString kept = comment;
    while (kept.endsWith(u'\n') || kept.endsWith(u'\r'))
        kept.chop(1);
    reading_.readingComment = kept;
    print.tcomm = kept.trimmed().isEmpty() ? reading_.commentDate
                                           : kept + QStringLiteral("\r\n") + reading_.commentDate;
}

const QStringList& ProgramState::spreads() const {
    if (!spreads_) spreads_ = buildCatalogue(folders, langu);
    return *spreads_;
}

} // namespace core
