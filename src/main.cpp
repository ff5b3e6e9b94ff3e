#include "ui/app/TableFrm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    ui::TForm1 table;
    table.show();
    return app.exec();
}
