#include "SelectSp.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace ui {

TForm2::TForm2(const Request& request, QWidget* parent)
    : ListChoiceDialog(request.caption,
                       {QSize(281, 361), QRect(16, 16, 249, 289), QRect(56, 328, 75, 25),
                        QRect(152, 328, 75, 25), QRect(16, 24, 249, 121)},
                       request.ok, request.cancel, parent),
      RealBox(request.spreads), foredit_(request.foredit) {
    if (RealBox.isEmpty()) {
        showNotice(request.emptyNotice);
        return;
    }
    setEntries(request.displayNames, int(RealBox.indexOf(request.current)));
}

bool TForm2::choose(int row) {
    if (row >= 0) {
        if (row >= RealBox.size()) return false;
        chosen_ = RealBox[row];
    }
    return true;
}

} // namespace ui
