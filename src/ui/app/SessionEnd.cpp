#include "SessionEnd.h"

#include "platform/EndRequests.h"
#include "ui/app/TableFrm.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace ui {

void endWithTheSession(TForm1& table) {
    auto* requests = new platform::EndRequests(&table);
    QObject::connect(requests, &platform::EndRequests::requested, &table, &TForm1::endOnRequest);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &table,
                     [&table](QSessionManager&) { table.writeSettingsNow(); });
#endif
}

} // namespace ui
