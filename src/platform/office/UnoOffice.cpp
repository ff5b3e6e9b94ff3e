#include "UnoOffice.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/bridge/XBridgeFactory2.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/connection/XConnection.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/document/XUndoManager.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextAppend.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextContentAppend.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using rtl::OUString;
namespace uno = css::uno;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

namespace platform::office {
namespace {

using Clock = std::chrono::steady_clock;

OUString ou(const QString& s) {
    return OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()), sal_Int32(s.size()));
}

QString qs(const OUString& s) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(s.getStr()), s.getLength());
}

OUString urlText(const QUrl& url) {
    return ou(url.toString(QUrl::FullyEncoded));
}

// The value of a property as the office wants it: whole numbers as 32-bit integers, other
// numbers (character heights and weights) as floats.
uno::Any toAny(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return uno::Any(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return uno::Any(sal_Int32(value.toLongLong()));
    case QMetaType::Float:
    case QMetaType::Double:
        return uno::Any(value.toFloat());
    default:
        return uno::Any(ou(value.toString()));
    }
}

// Property names and values in the order of the map (by name), the order the office wants.
uno::Sequence<OUString> names(const QVariantMap& properties) {
    uno::Sequence<OUString> all(sal_Int32(properties.size()));
    int i = 0;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        all.getArray()[i++] = ou(it.key());
    return all;
}

uno::Sequence<uno::Any> values(const QVariantMap& properties) {
    uno::Sequence<uno::Any> all(sal_Int32(properties.size()));
    int i = 0;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        all.getArray()[i++] = toAny(it.value());
    return all;
}

// Several properties in one call where the object takes them so, else one by one.
void setProperties(const Reference<uno::XInterface>& object, const uno::Sequence<OUString>& names,
                   const uno::Sequence<uno::Any>& values) {
    if (Reference<css::beans::XMultiPropertySet> all{object, UNO_QUERY}; all.is()) {
        all->setPropertyValues(names, values);
        return;
    }
    Reference<css::beans::XPropertySet> each(object, UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < names.getLength(); ++i)
        each->setPropertyValue(names[i], values[i]);
}

// What loadComponentFromURL opens as a new, empty Writer document.
const OUString NewWriterDocument("private:factory/swriter");

uno::Sequence<css::beans::PropertyValue> hiddenArgument(bool hidden) {
    css::beans::PropertyValue hiddenValue;
    hiddenValue.Name = "Hidden";
    hiddenValue.Value <<= hidden;
    return uno::Sequence<css::beans::PropertyValue>(&hiddenValue, 1);
}

// The office's own component context on this side of the pipe, made once per process.
Reference<uno::XComponentContext> localContext() {
    static std::once_flag once;
    static Reference<uno::XComponentContext> context;
    static QString failure;
    std::call_once(once, [] {
        try {
            rtl::Bootstrap::set("URE_BOOTSTRAP",
                                "vnd.sun.star.pathname:" QUORVANE_OFFICE_PROGRAM_DIR
                                "/fundamentalrc");
            context = cppu::defaultBootstrap_InitialComponentContext();
        } catch (const uno::Exception& e) {
            failure = qs(e.Message);
        } catch (...) {
            failure = QStringLiteral("the office's bridge could not be set up");
        }
    });
    if (!context.is()) throw OfficeError(failure.toStdString());
    return context;
}

QString officeProgram(const QString& wanted) {
    if (QFileInfo(wanted).isAbsolute()) return wanted;
    const QString found = QStandardPaths::findExecutable(wanted);
    if (!found.isEmpty()) return found;
    return QStringLiteral(QUORVANE_OFFICE_PROGRAM_DIR "/") + wanted;
}

bool processAlive(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

// A Writer document with the parts of it that a document being built reaches.
struct WriterDocument {
    Reference<css::lang::XComponent> component;
    Reference<css::frame::XModel> model;
    Reference<css::awt::XWindow> window; // the one it will be shown in, when known
    Reference<css::lang::XMultiServiceFactory> factory;
    Reference<css::container::XNameContainer> bitmaps;
    Reference<css::text::XTextAppend> append;
    Reference<css::text::XTextContentAppend> appendContent;
    QString language; // the language its text was given (QLocale::name)
};

struct UnoOffice::State {
    OfficeOptions options;
    QString pipeName;

    // The office this bridge started.
    qint64 pid = 0;
    qint64 processGroup = 0;

    // The connection to it.
    Reference<css::connection::XConnection> connection;
    Reference<css::bridge::XBridge> bridge;
    Reference<uno::XComponentContext> remote;
    Reference<css::lang::XMultiComponentFactory> ob;
    Reference<css::frame::XComponentLoader> desktop;

    // The document being built, and the picture being put into it.
    WriterDocument doc;
    Reference<css::beans::XPropertySet> graphic;
    // Whether a document is being built: no other is prepared meanwhile.
    std::atomic_bool building = false;

    // The empty hidden Writer document loaded ahead for the next document (under `reaching`).
    WriterDocument prepared;
    // The prepared document was found still open by this document's createDesktop.
    bool preparedChecked = false;

    // The watchdog: a call still running at its deadline cuts the connection and ends the office.
    std::mutex mutex;
    std::condition_variable wake;
    std::thread watchdog;
    std::optional<Clock::time_point> deadline;
    bool stopping = false;
    bool cut = false;
    // The user cancelled the document: the connection is cut, the office left as it is.
    bool cancelled = false;

    // Reaching, starting and ending the office happen one at a time (a start in the background
    // and an export may meet).
    std::mutex reaching;
    // The mark that this run of the program uses the profile's office, held from the first
    // document to the end of the run.
    std::unique_ptr<QLockFile> userMark;

    void watch() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (!deadline) {
                wake.wait(lock);
                continue;
            }
            const auto until = *deadline;
            if (wake.wait_until(lock, until) == std::cv_status::timeout && deadline &&
                Clock::now() >= *deadline) {
                deadline.reset();
                cutLocked();
            }
        }
    }

    // Ends the office and its connection; a call waiting on it fails at once.
    void cutLocked() {
        cut = true;
        if (connection.is()) {
            try {
                connection->close();
            } catch (...) {
            }
        }
        if (processGroup > 0) ::kill(-pid_t(processGroup), SIGKILL);
    }

    void arm(int timeoutMs) {
        std::lock_guard lock(mutex);
        if (!watchdog.joinable()) watchdog = std::thread([this] { watch(); });
        cut = false;
        deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        wake.notify_all();
    }

    bool disarm() {
        std::lock_guard lock(mutex);
        deadline.reset();
        wake.notify_all();
        return cut;
    }

    // Runs one call of the office under the watchdog; every failure becomes an OfficeError.
    template <class Call> void guarded(const char* what, int timeoutMs, Call&& call) {
        if (isCancelled()) throw OfficeError(std::string(what) + ": cancelled");
        arm(timeoutMs);
        QString failure;
        try {
            call();
        } catch (const uno::Exception& e) {
            failure = qs(e.Message);
        } catch (const OfficeError& e) {
            failure = QString::fromStdString(e.what());
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown failure");
        }
        const bool wasCut = disarm();
        if (wasCut) {
            dropConnection();
            throw OfficeError(std::string(what) + ": the office did not answer in time");
        }
        if (isCancelled()) {
            dropConnection();
            throw OfficeError(std::string(what) + ": cancelled");
        }
        if (!failure.isNull()) throw OfficeError(std::string(what) + ": " + failure.toStdString());
    }

    bool isCancelled() {
        std::lock_guard lock(mutex);
        return cancelled;
    }

    void forgetDocument() {
        building = false;
        graphic.clear();
        doc = {};
    }

    void dropConnection() {
        forgetDocument();
        prepared = {};
        preparedChecked = false;
        desktop.clear();
        ob.clear();
        remote.clear();
        if (bridge.is()) {
            try {
                Reference<css::lang::XComponent>(bridge, UNO_QUERY_THROW)->dispose();
            } catch (...) {
            }
        }
        bridge.clear();
        std::lock_guard lock(mutex);
        connection.clear();
    }

    // Reaches the office: the one this bridge started for an earlier document answers at once;
    // one that ended or stopped answering is replaced by a new one. Under `reaching`.
    void reachOffice() {
        markUser();
        if (ob.is()) {
            try {
                guarded("createDesktop", 5000, [&] { reachDesktop(); });
                return;
            } catch (const OfficeError&) {
                dropConnection();
                std::lock_guard lock(mutex);
                cutLocked();
            }
        }
        forgetDocument();
        // An office started by an earlier run, still holding a document the user kept open,
        // listens on the same pipe.
        bool reached = false;
        try {
            guarded("createDesktop", 5000, [&] {
                reached = openConnection();
                if (!reached) return;
                reachDesktop();
                // What a cancelled or killed build left hidden in it goes.
                closeAbandoned(documents());
            });
        } catch (const OfficeError&) {
            dropConnection();
            reached = false;
        }
        if (reached) return;
        if (isCancelled()) throw OfficeError("createDesktop: cancelled");
        startOffice();
        const auto until = Clock::now() + std::chrono::milliseconds(options.startTimeoutMs);
        guarded("createDesktop", options.startTimeoutMs, [&] {
            connect(until);
            reachDesktop();
        });
    }

    // Whether the office still holds the document: one closed or disposed answers no more.
    bool stillOpen(const Reference<css::frame::XModel>& model) {
        try {
            guarded("getURL", 5000, [&] { model->getURL(); });
            return true;
        } catch (const OfficeError&) {
            return false;
        }
    }

    // While a document is built the office would lay it out again after every call, and it
    // would record every step as one the user could undo: its views are held still and its undo
    // steps not kept until it is complete.
    static Reference<css::frame::XModel>
    holdStill(const Reference<css::lang::XComponent>& component) {
        Reference<css::frame::XModel> model(component, UNO_QUERY_THROW);
        model->lockControllers();
        undoManager(model)->lock();
        return model;
    }

    // The document is complete: it is laid out once, and keeps the user's own undo steps from
    // now on.
    static void letGo(const Reference<css::lang::XComponent>& component) {
        Reference<css::frame::XModel> model(component, UNO_QUERY_THROW);
        undoManager(model)->unlock();
        model->unlockControllers();
    }

    static Reference<css::document::XUndoManager>
    undoManager(const Reference<css::frame::XModel>& model) {
        return Reference<css::document::XUndoManagerSupplier>(model, UNO_QUERY_THROW)
            ->getUndoManager();
    }

    // The document prepared ahead becomes the one being built.
    void takePrepared() {
        forgetDocument();
        doc = std::exchange(prepared, {});
        building = true;
    }

    // The parts of a new document the export reaches, and the language of its text.
    static Reference<css::container::XNameContainer>
    bitmapTable(const Reference<css::lang::XMultiServiceFactory>& factory) {
        return {factory->createInstance("com.sun.star.drawing.BitmapTable"), UNO_QUERY_THROW};
    }
    static Reference<css::text::XText> text(const Reference<css::lang::XComponent>& document) {
        return Reference<css::text::XTextDocument>(document, UNO_QUERY_THROW)->getText();
    }
    static void setLanguage(const Reference<css::lang::XMultiServiceFactory>& factory,
                            const QLocale& language) {
        const QString country = QLocale::territoryToCode(language.territory());
        css::lang::Locale locale(ou(language.bcp47Name().section(u'-', 0, 0)), ou(country),
                                 OUString());
        Reference<css::beans::XPropertySet>(factory->createInstance("com.sun.star.text.Defaults"),
                                            UNO_QUERY_THROW)
            ->setPropertyValue("CharLocale", uno::Any(locale));
    }

    void requireDesktop() const {
        if (!desktop.is()) throw OfficeError("no desktop");
    }

    void requireDocument() const {
        if (!doc.component.is()) throw OfficeError("no document");
    }

    void startOffice() {
        const QString program = officeProgram(options.program);
        QStringList arguments{options.headless ? QStringLiteral("--headless")
                                               : QStringLiteral("--invisible"),
                              QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                              QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck")};
        if (!options.profileFolder.isEmpty()) {
            QDir().mkpath(options.profileFolder);
            arguments << QStringLiteral("-env:UserInstallation=") +
                             QUrl::fromLocalFile(QDir(options.profileFolder).absolutePath())
                                 .toString(QUrl::FullyEncoded);
        }
        arguments << QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipeName);
        // The office outlives this call and may outlive the program: it gets no share of the
        // program's own output.
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        qint64 started = 0;
        if (!process.startDetached(&started) || started <= 0)
            throw OfficeError("the office program could not be started");
        pid = started;
        const pid_t group = ::getpgid(pid_t(started));
        std::lock_guard lock(mutex);
        processGroup = group > 0 ? group : 0;
    }

    // One attempt to reach an office on this bridge's pipe; false when nobody listens there.
    bool openConnection() {
        Reference<uno::XComponentContext> local = localContext();
        Reference<css::connection::XConnection> opened;
        try {
            opened = css::connection::Connector::create(local)->connect(
                ou(QStringLiteral("pipe,name=") + pipeName));
        } catch (const css::connection::NoConnectException&) {
            return false;
        }
        {
            std::lock_guard lock(mutex);
            connection = opened;
        }
        Reference<css::bridge::XBridgeFactory2> factory = css::bridge::BridgeFactory::create(local);
        bridge = factory->createBridge(OUString(), "urp", connection, nullptr);
        remote.set(bridge->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
        ob = remote->getServiceManager();
        if (!ob.is()) throw OfficeError("the office has no service manager");
        skipThumbnails();
        return true;
    }

    // The office's own profile stores documents without the picture of their first page, which
    // costs more than anything else in storing a document with scanned cards.
    void skipThumbnails() {
        Reference<css::lang::XMultiServiceFactory> provider(
            ob->createInstanceWithContext("com.sun.star.configuration.ConfigurationProvider",
                                          remote),
            UNO_QUERY_THROW);
        css::beans::PropertyValue path;
        path.Name = "nodepath";
        path.Value <<= OUString("/org.openoffice.Office.Common/Save/Document");
        uno::Any argument(path);
        Reference<css::beans::XPropertySet> node(
            provider->createInstanceWithArguments(
                "com.sun.star.configuration.ConfigurationUpdateAccess",
                uno::Sequence<uno::Any>(&argument, 1)),
            UNO_QUERY_THROW);
        // Written once into the profile; later starts find it there.
        bool generate = true;
        if ((node->getPropertyValue("GenerateThumbnail") >>= generate) && !generate) return;
        node->setPropertyValue("GenerateThumbnail", uno::Any(false));
        Reference<css::util::XChangesBatch>(node, UNO_QUERY_THROW)->commitChanges();
    }

    // Connects to the office started above, retrying until it answers or the time is up.
    void connect(Clock::time_point until) {
        std::optional<Clock::time_point> goneSince;
        while (!openConnection()) {
            const auto now = Clock::now();
            if (now >= until) throw OfficeError("the office did not start in time");
            if (isCancelled()) throw OfficeError("cancelled while the office started");
            // The program that was started hands its work to an office already running on the
            // same profile and ends; that one opens the pipe within a few seconds.
            if (!processAlive(pid)) {
                if (!goneSince) goneSince = now;
                if (now - *goneSince > std::chrono::seconds(5))
                    throw OfficeError("the office ended before it could be reached");
            }
            // The pipe opens in well under a second; a refused attempt costs next to nothing, so
            // the document goes on as soon as the office listens.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void reachDesktop() {
        desktop.set(ob->createInstanceWithContext("com.sun.star.frame.Desktop", remote),
                    UNO_QUERY_THROW);
    }

    // The window a document is shown in.
    static Reference<css::awt::XWindow>
    containerWindow(const Reference<uno::XInterface>& document) {
        Reference<css::frame::XModel> model(document, UNO_QUERY);
        if (!model.is()) return {};
        Reference<css::frame::XController> controller = model->getCurrentController();
        if (!controller.is()) return {};
        Reference<css::frame::XFrame> frame = controller->getFrame();
        return frame.is() ? frame->getContainerWindow() : Reference<css::awt::XWindow>();
    }

    // The documents the office holds: the user's (shown to them, or opened by them), and the
    // hidden ones this program was building when a run was cancelled or killed.
    struct Documents {
        int users = 0;
        std::vector<Reference<css::util::XCloseable>> abandoned;
    };
    Documents documents() {
        Documents found;
        Reference<css::frame::XDesktop> all(
            ob->createInstanceWithContext("com.sun.star.frame.Desktop", remote), UNO_QUERY_THROW);
        Reference<css::container::XEnumeration> each = all->getComponents()->createEnumeration();
        while (each->hasMoreElements()) {
            const Reference<uno::XInterface> document(each->nextElement(), UNO_QUERY);
            Reference<css::awt::XWindow2> window(containerWindow(document), UNO_QUERY);
            Reference<css::util::XCloseable> closeable(document, UNO_QUERY);
            if (window.is() && !window->isVisible() && closeable.is())
                found.abandoned.push_back(closeable);
            else
                ++found.users;
        }
        return found;
    }

    void closeAbandoned(const Documents& found) {
        for (const auto& document : found.abandoned)
            closeQuietly(document);
    }

    // Closes a document the program holds hidden, without asking anyone; a failure (the
    // document or the office gone already) changes nothing.
    static void closeQuietly(const Reference<uno::XInterface>& document) noexcept {
        try {
            if (Reference<css::util::XCloseable> closeable{document, UNO_QUERY}; closeable.is())
                closeable->close(true);
            else if (Reference<css::lang::XComponent> component{document, UNO_QUERY};
                     component.is())
                component->dispose();
        } catch (...) {
        }
    }

    // Where the runs of the program that use the profile's office leave their marks.
    QString usersFolder() const {
        return QDir(options.profileFolder).absolutePath() + QStringLiteral(".users");
    }

    void markUser() {
        if (userMark || options.profileFolder.isEmpty()) return;
        QDir().mkpath(usersFolder());
        auto mark = std::make_unique<QLockFile>(
            usersFolder() + u'/' + QString::number(QCoreApplication::applicationPid()));
        mark->setStaleLockTime(0);
        if (mark->tryLock(0)) userMark = std::move(mark);
    }

    // Whether another running copy of the program uses the office; marks of ended runs go.
    bool otherUsers() const {
        const QDir folder(usersFolder());
        const QString own = QString::number(QCoreApplication::applicationPid());
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (name == own || name.endsWith(QLatin1String(".rmlock"))) continue;
            QLockFile mark(folder.filePath(name));
            mark.setStaleLockTime(0);
            if (!mark.tryLock(0)) return true;
        }
        return false;
    }
};

UnoOffice::UnoOffice(OfficeOptions options) : d(std::make_unique<State>()) {
    // A write to the pipe of an office that has just died must fail, not end the program.
    static std::once_flag quietPipes;
    std::call_once(quietPipes, [] { std::signal(SIGPIPE, SIG_IGN); });
    d->options = std::move(options);
    // One pipe per profile and user: the office of a profile is found again by any later run.
    const QByteArray key = QDir(d->options.profileFolder).absolutePath().toUtf8() + '/' +
                           QByteArray::number(qulonglong(::getuid()));
    d->pipeName = QStringLiteral("quorvane-") +
                  QString::fromLatin1(
                      QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

UnoOffice::~UnoOffice() {
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
        d->deadline.reset();
        d->wake.notify_all();
    }
    if (d->watchdog.joinable()) d->watchdog.join();
    d->forgetDocument();
    d->prepared = {};
    d->desktop.clear();
    d->ob.clear();
    d->remote.clear();
    d->bridge.clear();
    d->connection.clear();
}

qint64 UnoOffice::officeProcessGroup() const {
    std::lock_guard lock(d->mutex);
    return d->processGroup;
}

int UnoOffice::openDocumentCount() {
    if (!d->ob.is()) return -1;
    int count = 0;
    try {
        d->guarded("getComponents", 5000, [&] {
            Reference<css::frame::XDesktop> desktop(
                d->ob->createInstanceWithContext("com.sun.star.frame.Desktop", d->remote),
                UNO_QUERY_THROW);
            Reference<css::container::XEnumeration> all =
                desktop->getComponents()->createEnumeration();
            while (all->hasMoreElements()) {
                all->nextElement();
                ++count;
            }
        });
    } catch (const OfficeError&) {
        return -1;
    }
    return count;
}

void UnoOffice::createDesktop() {
    {
        // A cancel from here on ends this document, also while it waits for a document being
        // prepared.
        std::lock_guard lock(d->mutex);
        d->cancelled = false;
    }
    std::lock_guard reaching(d->reaching);
    // A document prepared and still open answers for the office too.
    d->preparedChecked = d->ob.is() && d->prepared.model.is() && d->stillOpen(d->prepared.model);
    if (!d->preparedChecked) d->reachOffice();
}

void UnoOffice::prepareDocument(const QLocale& language) {
    std::lock_guard reaching(d->reaching);
    if (d->building) return;
    {
        std::lock_guard lock(d->mutex);
        d->cancelled = false;
    }
    d->reachOffice();
    if (d->prepared.model.is() && d->stillOpen(d->prepared.model)) return;
    d->prepared = {};
    d->guarded("loadComponentFromURL", d->options.callTimeoutMs, [&] {
        d->requireDesktop();
        WriterDocument ready;
        ready.component =
            d->desktop->loadComponentFromURL(NewWriterDocument, "_blank", 0, hiddenArgument(true));
        if (!ready.component.is()) throw OfficeError("no document");
        // A document that could not be made ready does not stay hidden in the office.
        auto closeUnready = qScopeGuard([&] { State::closeQuietly(ready.component); });
        ready.model = State::holdStill(ready.component);
        ready.window = State::containerWindow(ready.component);
        ready.factory.set(ready.component, UNO_QUERY_THROW);
        ready.bitmaps = State::bitmapTable(ready.factory);
        const Reference<css::text::XText> text = State::text(ready.component);
        ready.append.set(text, UNO_QUERY_THROW);
        ready.appendContent.set(text, UNO_QUERY_THROW);
        State::setLanguage(ready.factory, language);
        ready.language = language.name();
        // Unchanged for the office: nothing to save or recover if the user ends it meanwhile.
        Reference<css::util::XModifiable>(ready.component, UNO_QUERY_THROW)->setModified(false);
        closeUnready.dismiss();
        d->prepared = ready;
    });
}

void UnoOffice::loadComponentFromURL(const QUrl& url, bool hidden) {
    const auto load = [&] {
        d->guarded("loadComponentFromURL", d->options.callTimeoutMs, [&] {
            if (!d->desktop.is() && d->ob.is()) d->reachDesktop();
            d->requireDesktop();
            Reference<css::lang::XComponent> component =
                d->desktop->loadComponentFromURL(urlText(url), "_blank", 0, hiddenArgument(hidden));
            if (!component.is()) throw OfficeError("no document");
            // The program keeps no reference to a document it opened for the user.
            if (!hidden) return;
            d->forgetDocument();
            d->doc.component = component; // closed by closeDocument whatever fails from here on
            d->building = true;
            d->doc.factory.set(component, UNO_QUERY_THROW);
            d->doc.model = State::holdStill(component);
        });
    };
    if (!hidden || urlText(url) != NewWriterDocument) {
        load();
        return;
    }
    // A document still being prepared is waited for; one the office no longer holds (closed
    // behind the program's back, or lost with an office that was restarted) is replaced.
    std::lock_guard reaching(d->reaching);
    const bool checked = std::exchange(d->preparedChecked, false);
    if (d->prepared.model.is() && (checked || d->stillOpen(d->prepared.model))) {
        d->takePrepared();
        return;
    }
    d->prepared = {};
    load();
}

void UnoOffice::createBitmapTable() {
    d->requireDocument();
    if (d->doc.bitmaps.is()) return; // the document was prepared with it
    d->guarded("createInstance", d->options.callTimeoutMs,
               [&] { d->doc.bitmaps = State::bitmapTable(d->doc.factory); });
}

void UnoOffice::getText() {
    d->requireDocument();
    if (d->doc.append.is()) return; // the document was prepared with it
    d->guarded("getText", d->options.callTimeoutMs, [&] {
        const Reference<css::text::XText> text = State::text(d->doc.component);
        d->doc.append.set(text, UNO_QUERY_THROW);
        d->doc.appendContent.set(text, UNO_QUERY_THROW);
    });
}

void UnoOffice::setDocumentLanguage(const QLocale& language) {
    d->requireDocument();
    if (d->doc.language == language.name()) return; // the document was prepared in it
    d->guarded("setPropertyValue", d->options.callTimeoutMs, [&] {
        State::setLanguage(d->doc.factory, language);
        d->doc.language = language.name();
    });
}

void UnoOffice::appendTextPortion(const QString& text, const QVariantMap& properties) {
    if (!d->doc.append.is()) throw OfficeError("appendTextPortion: no text");
    d->guarded("appendTextPortion", d->options.callTimeoutMs, [&] {
        uno::Sequence<css::beans::PropertyValue> all(sal_Int32(properties.size()));
        int i = 0;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it, ++i) {
            all.getArray()[i].Name = ou(it.key());
            all.getArray()[i].Value = toAny(it.value());
        }
        d->doc.append->appendTextPortion(ou(text), all);
    });
}

void UnoOffice::createGraphicObject() {
    d->requireDocument();
    d->guarded("createInstance", d->options.callTimeoutMs, [&] {
        d->graphic.set(d->doc.factory->createInstance("com.sun.star.text.TextGraphicObject"),
                       UNO_QUERY_THROW);
    });
}

void UnoOffice::insertByName(const QString& name, const QUrl& picture) {
    if (!d->doc.bitmaps.is()) throw OfficeError("insertByName: no bitmap table");
    d->guarded("insertByName", d->options.callTimeoutMs,
               [&] { d->doc.bitmaps->insertByName(ou(name), uno::Any(urlText(picture))); });
}

void UnoOffice::setGraphicProperties(const QVariantMap& properties) {
    if (!d->graphic.is()) throw OfficeError("setPropertyValues: no graphic");
    d->guarded("setPropertyValues", d->options.callTimeoutMs, [&] {
        // A graphic object takes its properties one call each: its width and height go
        // together as its size, and the anchor is an enumeration on this side of the bridge.
        QVariantMap rest = properties;
        std::optional<css::awt::Size> size;
        if (rest.contains(QStringLiteral("Width")) && rest.contains(QStringLiteral("Height"))) {
            const sal_Int32 width = rest.take(QStringLiteral("Width")).toInt();
            size = css::awt::Size(width, rest.take(QStringLiteral("Height")).toInt());
        }
        uno::Sequence<uno::Any> all = values(rest);
        int i = 0;
        for (auto it = rest.cbegin(); it != rest.cend(); ++it, ++i)
            if (it.key() == QLatin1String("AnchorType"))
                all.getArray()[i] = uno::Any(css::text::TextContentAnchorType(it.value().toInt()));
        setProperties(d->graphic, names(rest), all);
        if (size) d->graphic->setPropertyValue("Size", uno::Any(*size));
    });
}

void UnoOffice::setGraphicFromTable(const QString& name) {
    if (!d->graphic.is() || !d->doc.bitmaps.is()) throw OfficeError("getByName: no graphic");
    d->guarded("getByName", d->options.callTimeoutMs, [&] {
        d->graphic->setPropertyValue("GraphicURL", d->doc.bitmaps->getByName(ou(name)));
    });
}

void UnoOffice::appendTextContent() {
    if (!d->graphic.is() || !d->doc.appendContent.is())
        throw OfficeError("appendTextContent: no graphic");
    d->guarded("appendTextContent", d->options.callTimeoutMs, [&] {
        Reference<css::text::XTextContent> content(d->graphic, UNO_QUERY_THROW);
        d->doc.appendContent->appendTextContent(content,
                                                uno::Sequence<css::beans::PropertyValue>());
    });
}

void UnoOffice::removeByName(const QString& name) {
    if (!d->doc.bitmaps.is()) throw OfficeError("removeByName: no bitmap table");
    d->guarded("removeByName", d->options.callTimeoutMs,
               [&] { d->doc.bitmaps->removeByName(ou(name)); });
}

void UnoOffice::storeAsURL(const QUrl& url) {
    d->requireDocument();
    d->guarded("storeAsURL", d->options.callTimeoutMs, [&] {
        State::letGo(d->doc.component);
        Reference<css::frame::XStorable>(d->doc.component, UNO_QUERY_THROW)
            ->storeAsURL(urlText(url), uno::Sequence<css::beans::PropertyValue>());
    });
}

void UnoOffice::showDocument() {
    d->requireDocument();
    d->guarded("setVisible", d->options.callTimeoutMs, [&] {
        Reference<css::awt::XWindow> window =
            d->doc.window.is() ? d->doc.window : State::containerWindow(d->doc.component);
        if (!window.is()) throw OfficeError("the document has no window");
        window->setVisible(true);
        if (Reference<css::awt::XTopWindow> top{window, UNO_QUERY}; top.is()) top->toFront();
    });
    // The program keeps no reference to a document it has shown to the user.
    d->forgetDocument();
}

void UnoOffice::closeDocument() noexcept {
    if (!d->doc.component.is()) return;
    Reference<css::lang::XComponent> document = d->doc.component;
    d->forgetDocument();
    try {
        d->guarded("close", 5000, [&] { State::closeQuietly(document); });
    } catch (...) {
    }
}

void UnoOffice::release() noexcept {
    d->forgetDocument();
    d->desktop.clear();
}

void UnoOffice::cancel() noexcept {
    std::lock_guard lock(d->mutex);
    d->cancelled = true;
    if (d->connection.is()) {
        try {
            d->connection->close();
        } catch (...) {
        }
    }
}

void UnoOffice::endLeftOffice() noexcept {
    std::lock_guard reaching(d->reaching);
    if (d->ob.is() || d->options.profileFolder.isEmpty() || d->otherUsers()) return;
    {
        std::lock_guard lock(d->mutex);
        d->cancelled = false;
    }
    try {
        d->guarded("endLeftOffice", 5000, [&] {
            if (!d->openConnection()) return;
            // What the run left hidden goes; an office holding a document of the user's stays.
            const State::Documents found = d->documents();
            d->closeAbandoned(found);
            if (found.users > 0) return;
            Reference<css::frame::XDesktop>(
                d->ob->createInstanceWithContext("com.sun.star.frame.Desktop", d->remote),
                UNO_QUERY_THROW)
                ->terminate();
        });
    } catch (...) {
    }
    d->dropConnection();
}

void UnoOffice::shutDown() noexcept {
    std::lock_guard reaching(d->reaching);
    {
        std::lock_guard lock(d->mutex);
        d->cancelled = false;
    }
    // An office this bridge started and let go of (a cancelled document) is reached again.
    if (!d->ob.is() && processAlive(d->pid)) {
        try {
            d->guarded("connect", 3000, [&] { d->openConnection(); });
        } catch (...) {
        }
    }
    bool ended = false;
    if (d->ob.is()) {
        try {
            d->guarded("terminate", 3000, [&] {
                Reference<css::frame::XDesktop> desktop(
                    d->ob->createInstanceWithContext("com.sun.star.frame.Desktop", d->remote),
                    UNO_QUERY_THROW);
                // A document the user still has open keeps the office running; without
                // windows nobody has. A document left hidden (one prepared and never used) is
                // nobody's and goes in any case.
                const State::Documents found = d->documents();
                d->closeAbandoned(found);
                if (!d->options.headless && found.users > 0) return;
                ended = desktop->terminate();
                if (!ended) ended = d->pid > 0; // refused: an office of its own is ended below
            });
        } catch (...) {
        }
    }
    d->dropConnection();
    // An office this bridge started and that holds nothing of the user's does not outlive the
    // program, even when it refused to end.
    if (ended && processAlive(d->pid)) {
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (processAlive(d->pid) && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::lock_guard lock(d->mutex);
        if (processAlive(d->pid) && d->processGroup > 0) ::kill(-pid_t(d->processGroup), SIGKILL);
    }
}

} // namespace platform::office
