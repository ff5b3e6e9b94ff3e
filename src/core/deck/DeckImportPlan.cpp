#include "DeckImportPlan.h"

#include "core/deck/CardNames.h"

#include <QCollator>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace core {
namespace {

// The words every name shares at its start or its end (a deck's prefix, a version, a year) say
// nothing about the card and could be read as one: they are left out. Words that name cards stay.
void dropSharedWords(QList<QStringList>& names) {
    if (names.size() < 2) return;
    const auto shared = [&](auto wordAt) {
        int count = 0;
        for (;; ++count) {
            const auto first = wordAt(names.front(), count);
            if (!first || isCardWord(*first)) return count;
            for (const QStringList& n : names) {
                // Every name keeps at least one word.
                if (n.size() <= count + 1 || wordAt(n, count) != first) return count;
            }
        }
    };
    const auto fromStart = [](const QStringList& n, int i) -> std::optional<QString> {
        return i < n.size() ? std::optional<QString>(n[i]) : std::nullopt;
    };
    const auto fromEnd = [](const QStringList& n, int i) -> std::optional<QString> {
        return i < n.size() ? std::optional<QString>(n[n.size() - 1 - i]) : std::nullopt;
    };
    const int leading = shared(fromStart);
    for (QStringList& n : names)
        n = n.mid(leading);
    const int trailing = shared(fromEnd);
    for (QStringList& n : names)
        n = n.mid(0, n.size() - trailing);
}

// Pictures named 1 to 78 by bare numbers count from one: the Fool is 1.
void countFromOne(QList<CardName>& names) {
    QSet<int> numbers;
    for (const CardName& n : names)
        if (n.byNumber) numbers.insert(n.card);
    if (numbers.contains(0)) return;
    for (int n = 1; n <= FullDeckCount; ++n)
        if (!numbers.contains(n)) return;
    for (CardName& n : names)
        if (n.byNumber) --n.card;
}

int slotFor(const CardName& name) {
    switch (name.kind) {
    case CardName::Kind::Card:
        return name.card >= 0 && name.card < MaxCards ? name.card : -1;
    case CardName::Kind::Back:
        return DeckImportPlan::BackSlot;
    case CardName::Kind::Unknown:
        break;
    }
    return -1;
}

ImportPicture probe(const QFileInfo& file) {
    ImportPicture p;
    p.path = file.absoluteFilePath();
    p.fileName = file.fileName();
    QImageReader reader(p.path);
    p.size = reader.size();
    if (!reader.canRead() || !p.size.isValid() || p.size.isEmpty())
        p.problem = ImportPicture::Problem::Unreadable;
    else if (qint64(p.size.width()) * p.size.height() > MaxImportPixels)
        p.problem = ImportPicture::Problem::TooLarge;
    return p;
}

} // namespace

QString importedFileName(int slot) {
    return slot == DeckImportPlan::BackSlot ? QStringLiteral("back.jpg")
                                            : QString::number(slot) + QStringLiteral(".jpg");
}

DeckImportPlan DeckImportPlan::fromFolder(const QString& folder) {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    QFileInfoList files =
        QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::NoSort);
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(files.begin(), files.end(), [&](const QFileInfo& a, const QFileInfo& b) {
        return collator.compare(a.fileName(), b.fileName()) < 0;
    });
    QList<ImportPicture> pictures;
    for (const QFileInfo& file : files)
        pictures << probe(file);
    return fromPictures(std::move(pictures));
}

DeckImportPlan DeckImportPlan::fromPictures(QList<ImportPicture> pictures) {
    DeckImportPlan plan;
    plan.slots_.fill(-1);
    QList<QStringList> words;
    for (const ImportPicture& p : pictures)
        words << nameTokens(QFileInfo(p.fileName).completeBaseName());
    dropSharedWords(words);
    QList<CardName> names;
    for (const QStringList& w : words)
        names << recogniseCardName(w);
    countFromOne(names);

    QHash<int, int> claims; // slot -> how many pictures claim it
    for (int i = 0; i < pictures.size(); ++i) {
        pictures[i].claimed = slotFor(names[i]);
        if (pictures[i].claimed >= 0 && pictures[i].placeable()) ++claims[pictures[i].claimed];
    }
    for (int i = 0; i < pictures.size(); ++i) {
        ImportPicture& p = pictures[i];
        if (!p.placeable()) continue;
        if (p.claimed < 0) {
            p.problem = ImportPicture::Problem::Unrecognised;
        } else if (claims.value(p.claimed) > 1) {
            // Two pictures for one card: the program does not guess which one is meant.
            p.problem = ImportPicture::Problem::SameCard;
        } else {
            plan.slots_[size_t(p.claimed)] = i;
        }
    }
    plan.pictures_ = std::move(pictures);
    return plan;
}

int DeckImportPlan::pictureAt(int slot) const {
    return slot >= 0 && slot < SlotCount ? slots_[size_t(slot)] : -1;
}

int DeckImportPlan::slotOf(int picture) const {
    if (picture < 0) return -1;
    const auto it = std::find(slots_.begin(), slots_.end(), picture);
    return it == slots_.end() ? -1 : int(it - slots_.begin());
}

void DeckImportPlan::place(int picture, int slot) {
    if (picture < 0 || picture >= pictures_.size() || slot < 0 || slot >= SlotCount) return;
    if (!pictures_[picture].placeable()) return;
    const int from = slotOf(picture);
    const int displaced = slots_[size_t(slot)];
    if (from >= 0) slots_[size_t(from)] = displaced;
    slots_[size_t(slot)] = picture;
}

void DeckImportPlan::unplace(int picture) {
    const int slot = slotOf(picture);
    if (slot >= 0) slots_[size_t(slot)] = -1;
}

void DeckImportPlan::markUnreadable(int picture) {
    if (picture < 0 || picture >= pictures_.size()) return;
    unplace(picture);
    pictures_[picture].problem = ImportPicture::Problem::Unreadable;
}

QList<int> DeckImportPlan::missingCards() const {
    QList<int> missing;
    for (int card = 0; card < FullDeckCount; ++card)
        if (slots_[size_t(card)] < 0) missing << card;
    return missing;
}

QList<int> DeckImportPlan::unplaced() const {
    QList<int> list;
    for (int i = 0; i < pictures_.size(); ++i)
        if (slotOf(i) < 0) list << i;
    return list;
}

} // namespace core
