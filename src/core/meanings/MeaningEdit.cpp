#include "MeaningEdit.h"

#include "core/deck/CardFiles.h"
#include "core/util/Log.h"
#include "core/util/TextFiles.h"

#include <QDir>
#include <QFileInfo>

namespace core {

PictureFit fitPicture(QSize picture, QSize box, bool keepactual) {
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    const qint64 bw = box.width();
    const qint64 bh = box.height();
    if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0) return {box, QSize()};
    if (keepactual) {
        if (h > bh || w > bw) return {box, box};
        return {box, picture};
    }
    QSize fitted = box;
    if (h > (w * bh) / bw)
        fitted.setWidth(int((w * bh) / h));
    else
        fitted.setHeight(int((h * bw) / w));
    return {fitted, fitted};
}

MeaningEdit::MeaningEdit(ProgramFolders folders, Card card, bool& savethis, bool& saveall,
                         QString writeFailed)
    : folders_(std::move(folders)), card_(std::move(card)), savethis_(savethis), saveall_(saveall),
      writeFailed_(std::move(writeFailed)) {}

QString MeaningEdit::loadText() const {
    return LoadMeaningText(folders_, card_.deck, card_.language, card_.number, card_.reversed);
}

void MeaningEdit::loaded(const QString& text) {
    oldtext_ = text;
    flagmodif_ = false;
}

void MeaningEdit::edited(const QString& text) {
    if (!flagmodif_ && text != oldtext_) flagmodif_ = true;
}

QStringList MeaningEdit::targets(const SaveChoice& choice) const {
    QStringList files;
    if (choice.saveall) {
        const QString folder = folders_.packMeaningsForWriting(card_.language);
        files << (folder.isEmpty()
                      ? QString()
                      : folder + ProgramFolders::meaningFileName(card_.number, card_.reversed));
    }
    if (choice.savethis)
        files << folders_.deckMeaningForWriting(card_.deck, card_.number, card_.reversed);
    return files;
}

WriteOutcome MeaningEdit::write(const QString& text, const SaveChoice& choice) const {
    const QStringList lines = splitLines(text);
    WriteOutcome outcome;
    if (choice.saveall) {
        // The language's own folder is made when it is missing; the English texts stay as
        // they are.
        const QString file = targets({false, true}).value(0);
        if (!file.isEmpty()) QDir().mkpath(QFileInfo(file).absolutePath());
        outcome = file.isEmpty() ? logged(Failure::notWritten(card_.language, QString()))
                                 : writeTextLines(file, lines);
    }
    if (choice.savethis) {
        // A deck is its folder of pictures: a missing deck is not made here. An installed
        // program keeps the deck's texts in the per-user folder, made when needed.
        const QString file = targets({true, false}).value(0);
        WriteOutcome deck;
        if (file.isEmpty() || !folders_.hasDeck(card_.deck)) {
            deck = logged(Failure::notWritten(file.isEmpty() ? card_.deck : file, QString()));
        } else {
            QDir().mkpath(QFileInfo(file).absolutePath());
            deck = writeTextLines(file, lines);
        }
        if (outcome) outcome = deck;
    }
    return outcome;
}

bool MeaningEdit::save(const QString& text, MeaningQuestions& questions) {
    const auto chosen = questions.chooseSaveTarget({savethis_, saveall_});
    if (!chosen || (!chosen->savethis && !chosen->saveall)) {
        flagmodif_ = true;
        return false;
    }
    const SaveChoice choice = *chosen;
    savethis_ = choice.savethis;
    saveall_ = choice.saveall;
    if (const WriteOutcome outcome = write(text, choice); !outcome) {
        questions.showMessage(writeFailureMessage(writeFailed_, outcome.failure()));
        flagmodif_ = true;
        return false;
    }
    loaded(text);
    return true;
}

bool MeaningEdit::mayClose(const QString& text, MeaningQuestions& questions) {
    if (!flagmodif_) return true;
    switch (questions.confirmSaveChanges()) {
    case MeaningQuestions::CloseAnswer::Discard:
        return true;
    case MeaningQuestions::CloseAnswer::Cancel:
        return false;
    case MeaningQuestions::CloseAnswer::Save:
        break;
    }
    return save(text, questions);
}

} // namespace core
