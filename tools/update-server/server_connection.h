#pragma once
// One client connection of the update server: reads one request head, answers
// it with a file or an error page, and closes. Deletes itself when the client
// is gone.

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include "update_server.h"

class QTcpSocket;

namespace mirelk::update_server {

class ServerConnection : public QObject {
    Q_OBJECT
public:
    // Takes ownership of `socket`.
    ServerConnection(QTcpSocket* socket, const QString& folder, const ServerFault& fault, QObject* parent);

signals:
    void served(const QString& method, const QString& path, int status);

private:
    void readHead();
    void answer(const QByteArray& head);
    void sendError(int status, const QByteArray& extraHeaders = {});
    void sendMore();
    void sendNextLine();

    QTcpSocket* socket_;
    QString folder_;
    ServerFault fault_;
    QByteArray head_;
    bool answered_ = false;
    QFile file_;
    qint64 toSend_ = 0;  // body bytes still to send
    bool closeWhenSent_ = true;
    QByteArray repeated_;  // the endless fault's body, sent again and again
    QTimer trickle_;       // the trickle fault's pace: one line a tick
};

}  // namespace mirelk::update_server
