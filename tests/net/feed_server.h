/*
 * Serves HTTP on the event loop of the thread that owns it, so replies go out only while that loop
 * runs. Each connection gets its own buffer; once a request head is complete it is parsed, added
 * to the recorded list, passed to the handler, and the handler's reply is written back in the
 * chosen mode. Check started() before using base(), since the port is known only once listening
 * has succeeded.
 */
#pragma once
// A stand-in for the lotteries' feed hosts on a free loopback port: every
// request is recorded (path, query, headers) and answered by the test's
// handler, whole, stalled half way, or a byte at a time.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <map>
#include <memory>

namespace mirelk::test {

struct FeedRequest {
    QString path;
    QUrlQuery query;
    std::map<QByteArray, QByteArray> headers;  // names in lower case
    // Gives 0 when pageNo is absent or not a number.
    int page() const { return query.queryItemValue(QStringLiteral("pageNo")).toInt(); }
};

struct FeedReply {
    enum class Mode { Whole, Stall, Trickle };
    int status = 200;
    QByteArray body;
    Mode mode = Mode::Whole;
    int trickleMs = 0;  // Trickle: one byte every this many milliseconds
};

class FeedServer : public QObject {
public:
    using Handler = std::function<FeedReply(const FeedRequest&)>;

    explicit FeedServer(Handler handler) : handler_(std::move(handler)) {
        // Loops until no connection is pending, so several that arrive together are all taken.
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) accept(socket);
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }
    bool started() const { return server_.isListening(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    const QList<FeedRequest>& requests() const { return requests_; }

private:
    // The socket becomes a child of this object and lives until it disconnects or the server is
    // destroyed.
    void accept(QTcpSocket* socket) {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            // A head may arrive in several pieces; the buffer keeps them until the blank line is
            // seen.
            if (end < 0) return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            FeedRequest request;
            // The request line reads method, target, version, so the second word is the target.
            // value() yields an empty item where a word is lacking, instead of failing.
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            const QUrl url(QString::fromLatin1(first.value(1)));
            request.path = url.path();
            request.query = QUrlQuery(url);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                // Splitting at the first colon keeps later ones in the value, such as the port in
                // a Host header.
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
            }
            // Recorded before the handler runs, so a handler that looks at requests() finds the
            // current one already there.
            requests_.append(request);
            answer(socket, handler_(request));
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    static void answer(QTcpSocket* socket, const FeedReply& reply) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: application/json\r\n";
        // The full body length is announced in every mode, which is why a client of a stalled
        // reply keeps waiting for the rest.
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(head);
        switch (reply.mode) {
            case FeedReply::Mode::Whole:
                socket->write(reply.body);
                socket->disconnectFromHost();
                break;
            // The socket is left open after the first half, rounded down: 3 of 7 bytes.
            case FeedReply::Mode::Stall: socket->write(reply.body.left(reply.body.size() / 2)); break;
            case FeedReply::Mode::Trickle: {
                // As a child of the socket the timer dies with it, so no tick writes to a deleted
                // socket when the client leaves early.
                auto* timer = new QTimer(socket);
                auto sent = std::make_shared<qsizetype>(0);
                // The copy is needed because the reply is a temporary that is gone before the
                // first tick.
                const QByteArray body = reply.body;
                QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body] {
                    // The close comes one tick after the last byte: a body of 3 bytes takes four
                    // ticks, an empty one a single tick.
                    if (*sent >= body.size()) {
                        timer->stop();
                        socket->disconnectFromHost();
                        return;
                    }
                    socket->write(body.mid((*sent)++, 1));
                });
                timer->start(reply.trickleMs);
                break;
            }
        }
    }

    Handler handler_;
    QTcpServer server_;
    QList<FeedRequest> requests_;
};

}  // namespace mirelk::test
