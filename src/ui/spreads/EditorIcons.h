#pragma once

#include <QIcon>

namespace ui {

// The small pictures on the spread editor's buttons, drawn by the program.
enum class EditorIcon { Add, Delete, Explanation, Save, Cancel };
QIcon editorIcon(EditorIcon which);

} // namespace ui
