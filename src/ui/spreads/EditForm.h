#pragma once

#include "core/lang/InterfaceTexts.h"
#include "core/spreads/SpreadEditor.h"
#include "core/util/ProgramFolders.h"
#include "ui/spreads/LayoutFrame.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QScrollArea;
class QToolButton;

namespace ui {

// The spread editor: position frames in a layout area the size of the table's spread area,
// dragged with the mouse (or moved with the arrow keys), explained, added, deleted and saved as a
// spread file. The rules live in core::SpreadEditor; this window shows them and asks the user.
class TForm5 : public QDialog, private core::SpreadEditorDialogs {
    Q_OBJECT
public:
    struct Request {
        bool createnew = true;
        QString sprname;     // the spread to edit
        QSize area;          // the size of the table's spread area
        int windowWidth = 0; // the main window's outer width
        QSize positionSize;  // the size of a position picture on the table
        int cardWidth = 0;   // the width of a card on the table (ShowCardWidth)
        QColor tableColor;
        core::ProgramFolders folders;
        QString language;
        core::InterfaceTexts texts;
        QStringList catalogue; // the spreads the user can choose from
    };
    explicit TForm5(const Request& request, QWidget* parent = nullptr);

    const core::SpreadEditor& editor() const { return editor_; }
    // The name the spread was saved under; empty until it is saved.
    QString savedName() const { return result() == Accepted ? editor_.sprname : QString(); }
    LayoutFrame* frame(int i) const { return crdbmp[i]; }

    QScrollArea* ScrollBox1;
    QToolButton* SpeedButton1; // Add
    QToolButton* SpeedButton2; // Delete
    QToolButton* SpeedButton3; // Explanation
    QToolButton* SpeedButton4; // Save
    QToolButton* SpeedButton5; // Cancel
    QLabel* Label1;            // how to lay the positions

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    // Closing: with unsaved changes, asks Save, Discard or Cancel first.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override; // FormKeyDown
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void layOutControls();
    void MakeActive(int i);
    void MakeInactive(int i);
    // Frames for every position, each at its place with its label and mark.
    void showPositions();
    void showPosition(int i);
    // The area's content covers every frame and at least the visible part.
    void updateExtent();
    void imdown(int tag, Qt::MouseButton button);
    void immouse(int tag, QPoint place);
    void imup(int tag);
    void moveActiveBy(int dx, int dy);

    void showMessage(const QString& text) override;
    std::optional<QString> askSpreadName() override;
    bool confirmOverwrite(const QString& text) override;

    Request request_;
    core::SpreadEditor editor_;
    QWidget* content_;
    std::array<QPointer<LayoutFrame>, core::Spread::MaxPositions> crdbmp;
    core::Outcome spreadRead_; // how the spread's file was read; a failure is told once shown
};

} // namespace ui
