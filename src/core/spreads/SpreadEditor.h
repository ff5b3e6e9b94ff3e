#pragma once

#include "core/spreads/Spread.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core {

class InterfaceTexts;
class ProgramFolders;

// What the spread editor asks the user while it saves. The editor window answers with its
// dialogs; tests answer from a script.
class SpreadEditorDialogs {
public:
    virtual ~SpreadEditorDialogs() = default;
    virtual void showMessage(const QString& text) = 0;
    // The name of a new spread; nothing when cancelled.
    virtual std::optional<QString> askSpreadName() = 0;
    // The "Overwrite?" question; true for OK.
    virtual bool confirmOverwrite(const QString& text) = 0;
};

// The rules of the spread editor: the positions of one spread with their places in the layout
// area, the active position, adding, deleting, moving, explaining and saving.
//
// Places are content coordinates of the layout area (scrolling never changes them). The file
// keeps design coordinates: a position that was not moved is written with the numbers it was
// read with, a moved or new one is converted back with the scale and shift that laid the spread
// out, so saving never enlarges or shifts a spread.
class SpreadEditor {
public:
    static constexpr int NewX = 100; // where Add puts the first position
    static constexpr int NewY = 20;
    static constexpr int NewStep = 24; // each next one lies this much right of and below the last
    // The farthest a position can be dragged, right or down.
    static constexpr int MaxPlace = 9999;

    Spread spp;          // the spread; its positions lie at their places in the layout area
    qint32 activeim = 0; // the position Delete and Explanation act on
    QString sprname;     // the name the spread is saved under
    bool createnew = true;

    // An empty new spread, for a main window of outer width `windowWidth`.
    void startNew(int windowWidth);
    // The spread `name` laid out as the table shows it. A failure when it is missing or damaged;
    // the editor then holds what could be read, at the places the file gave.
    Outcome load(const ProgramFolders& folders, const QString& language, const QString& name,
                 int windowWidth, int cardWidth);

    int count() const { return spp.count(); }
    QPoint place(int i) const { return {spp.positions[i].x, spp.positions[i].y}; }
    // "S1. " for a significator, "1. " for the first regular position.
    QString label(int i) const;

    // Adds a regular position and makes it active; false when the spread already has 79
    // positions. The first lies at (NewX, NewY), each next one a step right of and below the
    // last, so that none hides another; it is kept whole inside `visible` (the part of the layout
    // area in view) for a position of `size`, starting again at its top left when the steps
    // would leave it. No bounds when `visible` is empty.
    bool add(QRect visible = {}, QSize size = {});
    // Where add() puts the next position.
    QPoint nextPlace(QRect visible, QSize size) const;
    // Deletes the active position: the later ones move down one number and the last becomes
    // active. False when there is nothing to delete.
    bool deleteActive();
    void MakeActive(int i);
    // Moves the active mark to the next position, or the previous one, round the spread.
    void activateNext(bool forward);
    // Places position i at `at`, kept inside the layout area's content (0 to MaxPlace).
    void moveTo(int i, QPoint at);
    // What the explanation dialog gave for position i. When its significator flag changed, the
    // positions are reordered so that significators stay first.
    void setExplanation(int i, const QString& text, bool significator);
    // Moves every significator before the regular positions, each keeping its place and
    // explanation; the active mark follows its position.
    void ReassignAll();

    // The lines of the spread file, in design coordinates.
    QStringList fileLines() const;
    // Whether the spread differs from what was loaded, begun or last saved.
    bool modified() const { return fileLines() != savedLines_; }

    // Why the positions cannot be saved (interface text 121, or 122 with the numbers of the
    // unexplained positions); empty when they can.
    QString positionsProblem(const InterfaceTexts& texts) const;
    // Why `name` cannot be a spread's name (interface text 132, 133, or the one for a dot at
    // either end); empty when it can. Letters of every language are welcome.
    static QString nameProblem(const QString& name, const InterfaceTexts& texts);
    // Whether `name` is already in the catalogue, by internal or display name, in any case.
    static bool nameTaken(const QString& name, const QStringList& catalogue,
                          const InterfaceTexts& texts);
    // The text of the "Overwrite?" question for `name`.
    static QString overwriteQuestion(const QString& name, const InterfaceTexts& texts);

    // Saves the spread: checks the positions, asks a new spread's name, writes the file into
    // the common folder. True when the file was written (the editor closes); otherwise the user
    // has been told why and the editor stays open with everything as it was.
    bool Save(SpreadEditorDialogs& dialogs, const InterfaceTexts& texts,
              const QStringList& catalogue, const ProgramFolders& folders);

private:
    QStringList savedLines_; // the file as loaded, begun or last saved
    Spread::Placement placement_;
    // The file coordinates of positions not moved since the spread was read.
    std::array<std::optional<QPoint>, Spread::MaxPositions> design_{};
};

// The nine characters a spread name cannot contain, in the order the message lists them.
inline constexpr char16_t ForbiddenNameCharacters[] = u"/\\\"*?:<>|";

} // namespace core
