#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace core {
class InterfaceTexts;
}

namespace ui {

// A question answered with OK or Cancel in the pack's words, Cancel the default.
bool confirmInPackWords(const core::InterfaceTexts& texts, const QString& question,
                        QWidget* parent);

// Runs the save dialog `dialog` until a name is chosen or it is cancelled. The name always ends in
// `.extension` (in any letter case); when the extension had to be added and a file of that name is
// there already, the user is asked before it is replaced.
std::optional<QString> chooseFileToSave(QFileDialog& dialog, const QString& extension,
                                        const core::InterfaceTexts& texts);

} // namespace ui
