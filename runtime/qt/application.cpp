// The Qt platform: the window in Qt widgets, on Linux under X11 or Wayland and wherever else
// Qt 6 runs. It makes the window from the description and hands the form session Qt's events.
//   event loop        Qt's; run() returns when the window closes
//   frame and place   the window manager's frame; centred in the work area, but on Wayland,
//                     where the compositor places it
//   density           Qt's, beneath its own pixels: the window is laid out at 96 dpi alone
//   coloured buttons  drawn in Qt's "Windows" style, which paints their colour
//   read-only boxes   white as every text box, as Qt draws them
//   boxes' menu       Qt's, in the project's language from Qt's own translations
//   names for readers Qt's accessibility, from the description's names
//   input methods     Qt's, where the system has one
//   error report      a modal message box, which the handler waits for
//   Tab at the ends   around the window
//   beside the window nothing
//   a button's Space  Qt's own: down on key down, pressed on key up
//   the end           closing the window ends the program

#include "runtime/qt/application.h"

#include "runtime/qt/form.h"
#include "runtime/qt/qt_text.h"

#ifdef ZANTOVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <thread>

namespace zantovel::runtime {

namespace qt {

namespace {

// Without a display Qt aborts with a page of advice about plugins; one line says it better.
bool displayMissing()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// Where no session bus runs, D-Bus starts one for the program on an X display (its autolaunch),
// which outlives the window and writes under the home folder. Nothing here needs a bus of its
// own making, and screen readers run only where a session has one.
void neverStartASessionBus()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    // A bus at the standard place is found without the variable.
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    if (!runtimeFolder.isEmpty() &&
        QFileInfo::exists(QString::fromLocal8Bit(runtimeFolder + "/bus"))) {
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

// fontconfig reading its configuration and the list of fonts is the longest step of the start,
// and Qt takes it only when the first text is measured. Begun at once on a thread of its own, it
// runs while the application connects to the display.
std::jthread fontsLoadingAlongside()
{
#ifdef ZANTOVEL_HAVE_FONTCONFIG
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

} // namespace

void applyProjectIdentity(const ProjectDescription& project)
{
    QCoreApplication::setApplicationName(toQString(project.applicationName));
    QCoreApplication::setApplicationVersion(toQString(project.version));
    QGuiApplication::setDesktopFileName(toQString(project.desktopFileName));
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool installQtTranslation(QTranslator& translator, const ProjectDescription& project)
{
    const bool loaded =
        translator.load(QLocale(toQString(project.interfaceLanguage)), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && QCoreApplication::installTranslator(&translator);
}

} // namespace qt

int run(int argc, char* argv[], const ProjectDescription& project)
{
    const QByteArray programName =
        QByteArray(project.applicationName.data(),
                   static_cast<qsizetype>(project.applicationName.size()))
            .toLower();
    if (qt::displayMissing()) {
        std::fprintf(
            stderr,
            "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
            programName.constData());
        return 1;
    }
    qt::neverStartASessionBus();
    try {
        std::jthread fonts = qt::fontsLoadingAlongside();
        QApplication application(argc, argv);
        // Done by the time Qt measures the first text, as the window is made.
        if (fonts.joinable()) {
            fonts.join();
        }
        qt::applyProjectIdentity(project);
        qt::Form form(project);
        form.start();
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", programName.constData(), error.what());
        return 1;
    }
}

} // namespace zantovel::runtime
