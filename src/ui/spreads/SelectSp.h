#pragma once

#include "ui/common/ListChoiceDialog.h"

namespace ui {

// The spread selection dialog: the catalogue by display name; OK gives the internal name.
class TForm2 : public ListChoiceDialog {
    Q_OBJECT
public:
    struct Request {
        QString caption;
        QStringList spreads;      // internal names, in catalogue order
        QStringList displayNames; // entry for entry
        QString current;          // the spread to select at once
        QString ok, cancel;
        QString emptyNotice; // shown when the catalogue is empty
        bool foredit = false;
    };
    explicit TForm2(const Request& request, QWidget* parent = nullptr);

    // The internal name chosen with OK (empty with an empty catalogue).
    QString chosen() const { return chosen_; }
    bool foredit() const { return foredit_; }

protected:
    bool choose(int row) override;

private:
    QStringList RealBox; // internal names, entry for entry
    QString chosen_;
    bool foredit_;
};

} // namespace ui
