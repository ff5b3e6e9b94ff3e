#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace core {

struct ProgramState;

// The meaning window's three sizes: its outer size, its picture's box and its text field.
struct EnlargedSizes {
    QSize form, card, memo;
    bool operator==(const EnlargedSizes&) const = default;
};

// The sizes and options of the card meaning window, as the image settings window edits them.
struct ImageSettings {
    QSize form; // bigformwidth × bigformheight: the meaning window's outer size
    QSize card; // bigcardwidth × bigcardheight: the box of the enlarged picture
    QSize memo; // memowidth × memoheight: the meaning text field
    bool keepstraight = false;
    bool keepactual = false;
};

ImageSettings imageSettings(const ProgramState& state);
void applyImageSettings(ProgramState& state, const ImageSettings& settings);

// The smallest width or height the program takes for a window, picture or text field.
constexpr int MinimumSize = 16;

// Whether a size lies within reason: from MinimumSize up to the screen's size in each direction
// (with no upper bound when the screen's size is not known).
bool sizeWithinScreen(QSize size, QSize screen);

// The picture size typed into the image settings window: two whole numbers within reason, else
// nothing.
std::optional<QSize> typedPictureSize(const QString& width, const QString& height, QSize screen);

// Puts the sizes read from the settings to use on this screen, each pair on its own (the meaning
// window, its picture and its text field): a size larger than the screen is cut to the screen,
// a pair with a side below MinimumSize is damage and becomes the start-up defaults. What was
// read is kept in `storedSizes`, what is used in `sizesInUse`.
void fitSizesToScreen(ProgramState& state);

// The sizes to store at shut-down: a pair the user changed as it is now, any other as it was
// read.
EnlargedSizes sizesToStore(const ProgramState& state);

} // namespace core
