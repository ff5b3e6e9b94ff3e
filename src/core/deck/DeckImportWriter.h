#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

namespace core {

class DeckImportPlan;

// The height no imported picture exceeds: more than any window shows a card at.
inline constexpr int ImportedPictureHeight = 1200;
inline constexpr int ImportedPictureQuality = 92;

// The picture file as an imported deck keeps it: a JPEG no higher than ImportedPictureHeight.
// A JPEG file that is low enough and reads without fault is kept as it is; any other picture is
// decoded, scaled down and encoded afresh. Nothing when the file cannot be read as a picture.
std::optional<QByteArray> importedPicture(const QString& path);

// Followed while a deck is written, from any thread.
struct ImportProgress {
    std::atomic<int> done{0};           // pictures written
    std::atomic<bool> cancelled{false}; // set to stop: nothing is left behind
};

struct ImportOutcome {
    enum class Failure {
        None,
        Incomplete, // not every card has a picture
        BadName,    // the name cannot be a deck folder's
        Exists,     // a deck of that name is there and was not to be replaced
        Unreadable, // `file` could not be read as a picture
        NotWritten, // `file` could not be written
        Cancelled,
    };
    ImportOutcome() = default;
    ImportOutcome(Failure kind, QString what, QString why = QString())
        : failure(kind), file(std::move(what)), reason(std::move(why)) {}

    Failure failure = Failure::None;
    QString file;
    QString reason; // what the system said about a file that could not be written
    bool ok() const { return failure == Failure::None; }
};

// Whether a name can be a deck's: a plain folder name that is not hidden.
bool isDeckName(const QString& name);

// Writes the plan's pictures as the deck `name` in `picsFolder`: each placed card as "<n>.jpg"
// and the back as "back.jpg", several pictures at once. The deck is written into a hidden folder
// beside it and takes its name only when every picture is there, so a failed, cancelled or killed
// import leaves no deck behind, and a replaced deck stays whole until the new one is complete.
ImportOutcome writeImportedDeck(const DeckImportPlan& plan, const QString& picsFolder,
                                const QString& name, bool replace,
                                ImportProgress* progress = nullptr);

} // namespace core
