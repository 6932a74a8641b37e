/*
 * Lets a second start reach the window already running on the same data folder. Both sides derive
 * the same socket path from that folder: the running window's server listens there, and the second
 * start connects, writes one line and leaves. The server runs its callback when the line matches
 * the request, then closes the connection.
 */
#include "ui/shell/window_raise.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace mirelk {

namespace {
constexpr QByteArrayView kRaiseRequest = "raise\n";
constexpr int kWaitMilliseconds = 1000;
}  // namespace

QString RaiseSocketPath(const QString& dataFolder) {
    const QFileInfo info(dataFolder);
    // canonicalFilePath resolves links, so two spellings of one existing folder give the same
    // socket; it is empty for a path that does not exist, hence the fallback.
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/mirelk-") + QString::fromLatin1(hash) + QStringLiteral(".sock");
}

RaiseServer::RaiseServer(const QString& dataFolder, std::function<void()> raise, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), raise_(std::move(raise)) {
    // Must come before listen(), which creates the socket with these options.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = RaiseSocketPath(dataFolder);
    // A socket file with no server behind it (a run that crashed): the lock is
    // ours now, so the name is too.
    if (!server_->listen(path)) {
        QLocalServer::removeServer(path);
        server_->listen(path);
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // One short line; anything else is not a request and is dropped.
                if (peer->bytesAvailable() > 64) {
                    peer->abort();
                    return;
                }
                // A request may arrive in pieces: an unfinished line stays buffered until the next
                // readyRead.
                if (!peer->canReadLine()) return;
                const QByteArray line = peer->readLine();
                if (line == kRaiseRequest.toByteArray() && raise_) raise_();
                peer->disconnectFromServer();
            });
        }
    });
}

bool RaiseServer::Listening() const { return server_->isListening(); }

bool AskRunningWindowToRaise(const QString& dataFolder) {
    QLocalSocket socket;
    socket.connectToServer(RaiseSocketPath(dataFolder));
    if (!socket.waitForConnected(kWaitMilliseconds)) return false;
    socket.write(kRaiseRequest.data(), kRaiseRequest.size());
    // True means the bytes were written, not that the window has come to the front. Connecting and
    // writing each wait up to 1000 ms.
    const bool sent = socket.waitForBytesWritten(kWaitMilliseconds);
    socket.disconnectFromServer();
    return sent;
}

}  // namespace mirelk
