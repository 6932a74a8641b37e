#pragma once
// A small static HTTP server for one folder on 127.0.0.1: what the history
// download and the online update fetch ("his.xml", "version.xml", archives).
// Its fault modes let tests see how the client copes with a broken server.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

namespace mirelk::update_server {

struct ServerFault {
    int status = 0;          // answer every request with this status and an error page (0: off)
    bool cutOff = false;     // announce the whole file, send half of it, then close
    bool stall = false;      // announce the whole file, send half of it, then send nothing more
    bool emptyBody = false;  // answer 200 with an empty body
    bool noContent = false;  // answer 204 No Content
    bool endless = false;    // send the file over and over without a length, never ending
    int lines = 0;           // send only the first `lines` lines without a length, then close (0: off)
    int trickleMs = 0;       // announce the whole file, then send one line every `trickleMs` milliseconds (0: off)
    QByteArray contentEncoding{};  // send the file's bytes as they are, declared with this Content-Encoding
    QByteArray location{};         // answer every request with 302 Found to this Location (empty: off)
};

class UpdateServer : public QObject {
    Q_OBJECT
public:
    explicit UpdateServer(const QString& folder, QObject* parent = nullptr);

    void setFault(const ServerFault& fault) { fault_ = fault; }

    // Listens on 127.0.0.1 only; port 0 takes a free port. False when the folder
    // does not exist or the port cannot be bound (see errorString).
    bool listen(quint16 port);
    quint16 port() const { return server_.serverPort(); }
    QString errorString() const;
    // "http://127.0.0.1:<port>", for building addresses.
    QString baseAddress() const;

signals:
    // One line per answered request, for the console.
    void served(const QString& method, const QString& path, int status);

private:
    void acceptConnections();

    QString folder_;  // canonical, empty when it does not exist
    ServerFault fault_;
    QTcpServer server_;
};

}  // namespace mirelk::update_server
