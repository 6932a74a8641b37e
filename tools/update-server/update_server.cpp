/*
 * Listens on the loopback address and gives each incoming socket a ServerConnection of its own,
 * which does the HTTP work. The folder is resolved to its canonical path once, at construction,
 * and listen refuses to start if that gave no directory.
 */
#include "update_server.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>

#include "server_connection.h"

namespace mirelk::update_server {

UpdateServer::UpdateServer(const QString& folder, QObject* parent)
    : QObject(parent), folder_(QFileInfo(folder).canonicalFilePath()) {
    connect(&server_, &QTcpServer::newConnection, this, &UpdateServer::acceptConnections);
}

bool UpdateServer::listen(quint16 port) {
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) return false;
    return server_.listen(QHostAddress::LocalHost, port);
}

QString UpdateServer::errorString() const {
    // Repeats the check from listen, because in that case the socket was never tried and has no
    // error to report.
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) return QStringLiteral("folder not found");
    return server_.errorString();
}

QString UpdateServer::baseAddress() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void UpdateServer::acceptConnections() {
    // One signal may stand for several waiting clients, so the queue is emptied each time.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto* connection = new ServerConnection(socket, folder_, fault_, this);
        connect(connection, &ServerConnection::served, this, &UpdateServer::served);
    }
}

}  // namespace mirelk::update_server
