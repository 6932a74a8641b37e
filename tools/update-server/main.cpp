// mirelk-update-server: serves one folder over HTTP on 127.0.0.1 for the
// history download and the online update.

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "update_server.h"

using mirelk::update_server::ServerFault;
using mirelk::update_server::UpdateServer;

namespace {
// Turns the command line into a ServerFault, starts an UpdateServer on the one folder given, and
// then runs the event loop. Options are checked before the server is built, so bad usage exits
// with 2 and opens no port; a failed listen exits with 1. Normal output goes through PrintLine,
// first the address and then a line for each served signal, while errors go to stderr.
void PrintLine(const QString& line) {
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);  // a test or script reads the port from the first line
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mirelk-update-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves FOLDER over HTTP on 127.0.0.1."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder to serve."));
    // The default is text and passes through the same number check as a typed value.
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption statusOption(QStringLiteral("status"),
                                          QStringLiteral("Fault: answer every request with this HTTP status."),
                                          QStringLiteral("code"));
    const QCommandLineOption cutOption(QStringLiteral("cut-off"),
                                       QStringLiteral("Fault: send half of each file, then close the connection."));
    const QCommandLineOption stallOption(QStringLiteral("stall"),
                                         QStringLiteral("Fault: send half of each file, then nothing more."));
    const QCommandLineOption emptyOption(QStringLiteral("empty-body"),
                                         QStringLiteral("Fault: answer 200 with an empty body."));
    const QCommandLineOption noContentOption(QStringLiteral("no-content"),
                                             QStringLiteral("Fault: answer 204 No Content."));
    const QCommandLineOption endlessOption(QStringLiteral("endless"),
                                           QStringLiteral("Fault: send each file over and over, without end."));
    const QCommandLineOption linesOption(QStringLiteral("lines"),
                                         QStringLiteral("Fault: send only the first N lines of each file, without a "
                                                        "length, then close."),
                                         QStringLiteral("N"));
    const QCommandLineOption trickleOption(QStringLiteral("trickle"),
                                           QStringLiteral("Fault: send each file one line every MS milliseconds."),
                                           QStringLiteral("MS"));
    const QCommandLineOption encodingOption(
        QStringLiteral("content-encoding"),
        QStringLiteral("Fault: declare each file with this Content-Encoding (gzip: the file is a gzip file)."),
        QStringLiteral("name"));
    const QCommandLineOption redirectOption(
        QStringLiteral("redirect"),
        QStringLiteral("Fault: answer every request with 302 Found to this Location (a path of this server: a loop)."),
        QStringLiteral("location"));
    parser.addOptions({portOption, statusOption, cutOption, stallOption, emptyOption, noContentOption, endlessOption,
                       linesOption, trickleOption, encodingOption, redirectOption});
    // Handles --help and unknown options itself by printing and ending the process, so the code
    // below sees only options declared above. They must therefore be added before this call.
    parser.process(app);

    if (parser.positionalArguments().size() != 1) {
        std::fputs(
            "usage: mirelk-update-server [--port N] [--status CODE] [--cut-off] [--stall] [--empty-body]\n"
            "                            [--no-content] [--endless] [--lines N] [--trickle MS]\n"
            "                            [--content-encoding NAME] [--redirect LOCATION] FOLDER\n",
            stderr);
        return 2;
    }
    bool portOk = false;
    // Parsed into a type wider than a port, so 70000 converts and is left to the range check,
    // while "abc" or "-1" clears portOk.
    const uint port = parser.value(portOption).toUInt(&portOk);
    ServerFault fault;
    // Starts true so that leaving out --status passes the check below.
    bool statusOk = true;
    if (parser.isSet(statusOption)) fault.status = parser.value(statusOption).toInt(&statusOk);
    // The port must be in range before the cast at listen: 65536 would wrap to 0, which means a
    // free port. The status range applies only to a given option, because the default 0 (off) lies
    // outside 100 to 599; an explicit --status 0 is refused.
    if (!portOk || port > 65535 || !statusOk ||
        (parser.isSet(statusOption) && (fault.status < 100 || fault.status > 599))) {
        std::fputs("mirelk-update-server: bad --port or --status value\n", stderr);
        return 2;
    }
    // Faults may be combined, but ServerConnection::answer tests them in a fixed order: --status
    // hides --redirect, and either one hides the faults that act on a file.
    fault.cutOff = parser.isSet(cutOption);
    fault.stall = parser.isSet(stallOption);
    fault.emptyBody = parser.isSet(emptyOption);
    fault.noContent = parser.isSet(noContentOption);
    fault.endless = parser.isSet(endlessOption);
    // Converted only when given, since the empty value of an absent option would fail as a number.
    // Zero is refused because it means off in ServerFault, and the request would quietly get the
    // whole file.
    if (parser.isSet(linesOption)) {
        bool linesOk = false;
        fault.lines = parser.value(linesOption).toInt(&linesOk);
        if (!linesOk || fault.lines < 1) {
            std::fputs("mirelk-update-server: --lines takes a number of lines, 1 or more\n", stderr);
            return 2;
        }
    }
    // Handled like --lines: left out, trickleMs stays 0 and no timer is used.
    if (parser.isSet(trickleOption)) {
        bool trickleOk = false;
        fault.trickleMs = parser.value(trickleOption).toInt(&trickleOk);
        if (!trickleOk || fault.trickleMs < 1) {
            std::fputs("mirelk-update-server: --trickle takes milliseconds, 1 or more\n", stderr);
            return 2;
        }
    }
    fault.contentEncoding = parser.value(encodingOption).toLatin1();
    // Sent as a header line: no line break may end it early.
    fault.location = parser.value(redirectOption).toUtf8();
    if (fault.location.contains('\r') || fault.location.contains('\n')) {
        std::fputs("mirelk-update-server: --redirect takes one line\n", stderr);
        return 2;
    }

    const QString folder = parser.positionalArguments().first();
    UpdateServer server(folder);
    // The fault is in place before the port opens.
    server.setFault(fault);
    if (!server.listen(static_cast<quint16>(port))) {
        std::fprintf(stderr, "mirelk-update-server: cannot serve %s on port %u: %s\n", qPrintable(folder), port,
                     qPrintable(server.errorString()));
        return 1;
    }
    // Connected after listen but before exec: requests are handled by the event loop, so none can
    // be reported before this is in place.
    QObject::connect(&server, &UpdateServer::served, [](const QString& method, const QString& path, int status) {
        PrintLine(QStringLiteral("%1 %2 %3").arg(method, path).arg(status));
    });
    // Printed only once listening has succeeded, so with --port 0 the address can name the port
    // actually picked, and a script that has read this line can connect.
    PrintLine(QStringLiteral("Serving %1 on %2/").arg(folder, server.baseAddress()));
    return QCoreApplication::exec();
}
