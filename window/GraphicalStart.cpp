/*
 * Prepares the environment for Qt, checks that some display or platform is named, then builds the
 * QApplication with Qt's messages held back. The three steps share state: graphicalDisplayNamed
 * words the failure text that the message handler prints if the opening is fatal, so it has to run
 * before openGraphicalApplication. Messages held during a successful opening are replayed once the
 * former handler is back.
 */
#include "GraphicalStart.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

namespace tobrelk::window {
namespace {

// What Qt says while it opens the display, said after it has: on failure only our line is.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
// What to say should the display named not answer, worded while the translations are installed:
// the application that opens the display has none yet.
std::string unansweredDisplay;

// Lists the variables that are set and not empty, in a fixed order: with only
// WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 set, it gives "WAYLAND_DISPLAY=wayland-0, DISPLAY=:0".
std::string namedDisplays() {
    std::string named;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty()) continue;
        named += (named.empty() ? "" : ", ") + std::string(variable) + '=' + value.toStdString();
    }
    return named;
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt aborts once the handler of a fatal message returns, so the process has to end in here.
    // _Exit skips the static destructors and atexit handlers, which would run with the application
    // half built.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", unansweredDisplay.c_str());
        std::_Exit(EXIT_FAILURE);
    }
    // The context's pointers are good only during this call, hence the copy of the category; a
    // null one becomes an empty string, as std::string cannot be built from null.
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

void settleRuntimeDirectory() {
    // A variable that is set but empty counts as not set.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(before);
    // Where even the fallback cannot be made, Qt's own warning says why.
    if (!fallback.isEmpty()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fallback));
}

bool graphicalDisplayNamed(int argc, char* argv[]) {
    bool named = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
                 !qEnvironmentVariableIsEmpty("DISPLAY") ||
                 !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Starts at 1 to pass over the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") named = true;
    }
    if (!named) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "GraphicalStart",
                         "aucun affichage graphique\u00a0: définissez DISPLAY ou WAYLAND_DISPLAY, "
                         "ou lancez Tobrelk dans une session de bureau")));
        return false;
    }
    unansweredDisplay =
        QCoreApplication::translate("GraphicalStart",
                                    "l'affichage graphique ne répond pas (%1)\u00a0: donnez à "
                                    "DISPLAY ou WAYLAND_DISPLAY un affichage en marche, ou lancez "
                                    "Tobrelk dans une session de bureau")
            .arg(QString::fromStdString(namedDisplays()))
            .toStdString();
    return true;
}

std::unique_ptr<QApplication> openGraphicalApplication(int& argc, char* argv[]) {
    // The handler is in place only around the constructor, where the platform plugin is loaded and
    // the display opened.
    const QtMessageHandler before = qInstallMessageHandler(&holdWhileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(before);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        // Goes through the handler just restored, under the original type and category, so filters
        // on either still work. The context points into the held message, which must stay in the
        // list until this returns.
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

}  // namespace tobrelk::window
