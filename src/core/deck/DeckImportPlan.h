#pragma once

#include "core/deck/CardNumbers.h"

#include <QList>
#include <QSize>
#include <QString>

#include <array>

namespace core {

// One picture of the folder a deck is imported from.
struct ImportPicture {
    enum class Problem {
        None,
        Unrecognised, // its name says no card
        SameCard,     // another picture's name says the same card
        Unreadable,   // not a picture that can be read
        TooLarge,     // more than MaxImportPixels
    };
    QString path;
    QString fileName;
    QSize size;       // from the file's header; invalid when it could not be read
    int claimed = -1; // the slot its name stands for, -1 when none
    Problem problem = Problem::None;

    // Pictures that cannot be converted stay out of every slot.
    bool placeable() const {
        return problem != Problem::Unreadable && problem != Problem::TooLarge;
    }
};

// More than this is damage or a picture made to exhaust memory.
inline constexpr qint64 MaxImportPixels = 200'000'000;

// Which picture becomes which card of a deck being imported: slots 0 to 78 are the cards (78 the
// extra card), one more slot takes the card back. The pictures' names give the first plan; the
// user moves pictures between slots before anything is written.
class DeckImportPlan {
public:
    static constexpr int BackSlot = MaxCards;
    static constexpr int SlotCount = MaxCards + 1;

    // The plan for the pictures of `folder` (every file that one of the image readers takes,
    // in the order of their names).
    static DeckImportPlan fromFolder(const QString& folder);
    // The plan for pictures already listed (tests, and the folder reader itself).
    static DeckImportPlan fromPictures(QList<ImportPicture> pictures);

    const QList<ImportPicture>& pictures() const { return pictures_; }
    // The picture in `slot`, or -1.
    int pictureAt(int slot) const;
    // The slot that holds `picture`, or -1.
    int slotOf(int picture) const;

    // Puts the picture into the slot. What the slot held takes the picture's former slot, or
    // goes back among the pictures not placed.
    void place(int picture, int slot);
    void unplace(int picture);
    // The picture turned out to be unreadable: it leaves its slot for good.
    void markUnreadable(int picture);

    // Cards 0 to 77 that have no picture.
    QList<int> missingCards() const;
    // Pictures in no slot.
    QList<int> unplaced() const;
    // Every one of the 78 cards has its picture (the extra card and the back may be empty).
    bool complete() const { return missingCards().isEmpty(); }
    bool hasExtraCard() const { return pictureAt(ExtraCard) >= 0; }

private:
    QList<ImportPicture> pictures_;
    std::array<int, SlotCount> slots_{};
};

// The file name a slot is written to: "<n>.jpg", or "back.jpg".
QString importedFileName(int slot);

} // namespace core
