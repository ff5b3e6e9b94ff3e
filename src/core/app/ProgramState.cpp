#include "ProgramState.h"

namespace core {

void ProgramState::setReadingComment(const QString& comment) {
    QString kept = comment;
    while (kept.endsWith(u'\n') || kept.endsWith(u'\r'))
        kept.chop(1);
    readingComment = kept;
    print.tcomm =
        kept.trimmed().isEmpty() ? commentDate : kept + QStringLiteral("\r\n") + commentDate;
}

} // namespace core
