/*
 * Collects a request in head_ until its blank line, then chooses one reply, bent by whichever
 * fault is set. Short replies are written and closed at once; file bodies are pumped by sendMore,
 * driven by bytesWritten, or by sendNextLine, driven by the timer. Both pumps share file_ and
 * toSend_, where a negative toSend_ means repeating without end. Once answered_ is set, further
 * input is read and dropped.
 */
#include "server_connection.h"

#include <QTcpSocket>

#include "request_head.h"

namespace mirelk::update_server {

namespace {
// Serves as both the read size and the refill mark, so a file body sent by sendMore keeps less
// than 128 KiB waiting in the socket, however slow the client.
constexpr qint64 kChunkBytes = 64 * 1024;

QByteArray ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        // A status fault may use a code not listed: 418 goes out as "418 Status".
        default: return "Status";
    }
}

// A negative length sends no Content-Length: the body ends when the connection closes.
QByteArray ResponseHead(int status, qint64 contentLength, const QByteArray& contentType, const QByteArray& extra) {
    const QByteArray length =
        contentLength < 0 ? QByteArray() : "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    // `extra` must be empty or whole header lines, each with its own CRLF, because the Connection
    // line follows it directly.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "\r\n" +
           "Content-Type: " + contentType + "\r\n" + length + extra + "Connection: close\r\n\r\n";
}

// The first `lines` lines of `bytes`, each with its line end.
qint64 FirstLinesLength(const QByteArray& bytes, int lines) {
    // For "a\nb\nc", 2 lines give 4 bytes; 5 lines give all 5, as a last line without a line end
    // still counts.
    qint64 end = 0;
    for (int i = 0; i < lines && end < bytes.size(); ++i) {
        const qsizetype lf = bytes.indexOf('\n', end);
        end = lf < 0 ? bytes.size() : lf + 1;
    }
    return end;
}
}  // namespace

ServerConnection::ServerConnection(QTcpSocket* socket, const QString& folder, const ServerFault& fault, QObject* parent)
    : QObject(parent), socket_(socket), folder_(folder), fault_(fault) {
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &ServerConnection::readHead);
    connect(socket_, &QTcpSocket::bytesWritten, this, &ServerConnection::sendMore);
    // Deferred deletion, because the signal can arrive while a method here is still running, as
    // with abort in sendMore.
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(&trickle_, &QTimer::timeout, this, &ServerConnection::sendNextLine);
    // Bytes that arrived before the connect above may raise no further readyRead.
    readHead();
}

void ServerConnection::readHead() {
    if (answered_) {
        socket_->readAll();  // one request per connection; the rest is ignored
        return;
    }
    head_ += socket_->readAll();
    // Searches everything collected so far, so a blank line split across two reads is still found.
    const qsizetype end = head_.indexOf("\r\n\r\n");
    if (end >= 0) {
        answer(head_.left(end));
    } else if (head_.size() > kMaxRequestHeadBytes) {
        sendError(431);
    }
}

void ServerConnection::answer(const QByteArray& head) {
    answered_ = true;
    const RequestHead request = ParseRequestHead(head);
    if (!request.valid) return sendError(400);
    const bool headOnly = request.method == "HEAD";
    if (request.method != "GET" && !headOnly) return sendError(405, "Allow: GET, HEAD\r\n");
    const auto report = [&](int status) { emit served(QString::fromLatin1(request.method), request.path, status); };

    if (fault_.status != 0) {
        report(fault_.status);
        return sendError(fault_.status);
    }
    if (!fault_.location.isEmpty()) {
        report(302);
        return sendError(302, "Location: " + fault_.location + "\r\n");
    }
    const QString path = FileForPath(folder_, request.path);
    file_.setFileName(path);
    if (path.isEmpty() || !file_.open(QIODevice::ReadOnly)) {
        report(404);
        return sendError(404);
    }
    // Every file answer below declares the encoding the fault names; the bytes go as they are.
    const QByteArray encoding =
        fault_.contentEncoding.isEmpty() ? QByteArray() : "Content-Encoding: " + fault_.contentEncoding + "\r\n";
    // With both faults set, 204 wins. It omits the length, while the empty 200 announces 0.
    if (fault_.noContent || fault_.emptyBody) {
        const int status = fault_.noContent ? 204 : 200;
        report(status);
        socket_->write(ResponseHead(status, fault_.noContent ? -1 : 0, "application/octet-stream", {}));
        socket_->disconnectFromHost();
        return;
    }
    // HEAD skips these two faults and gets the ordinary head with the file's size.
    if (!headOnly && (fault_.endless || fault_.lines > 0)) {
        report(200);
        socket_->write(ResponseHead(200, -1, "application/octet-stream", encoding));
        if (fault_.endless) {
            repeated_ = file_.readAll();
            // An empty block would never fill the socket's buffer, and the loop in sendMore would
            // not end.
            if (repeated_.isEmpty()) repeated_ = "x";
            file_.close();
            toSend_ = -1;
        } else {
            // peek leaves the read position at the start, where sendMore begins.
            toSend_ = FirstLinesLength(file_.peek(file_.size()), fault_.lines);
        }
        sendMore();
        return;
    }
    report(200);
    const qint64 size = file_.size();
    socket_->write(ResponseHead(200, size, "application/octet-stream", encoding));
    if (headOnly) {
        socket_->disconnectFromHost();
        return;
    }
    // Takes precedence over cut-off and stall; the first line leaves after one full interval.
    if (fault_.trickleMs > 0) {
        toSend_ = size;
        trickle_.start(fault_.trickleMs);
        return;
    }
    const bool broken = fault_.cutOff || fault_.stall;
    // The head has already announced the full size: a 5-byte file promises 5 and sends 2.
    toSend_ = broken ? size / 2 : size;
    closeWhenSent_ = !fault_.stall;
    sendMore();
}

void ServerConnection::sendError(int status, const QByteArray& extraHeaders) {
    answered_ = true;
    const QByteArray body =
        "<html><body><h1>" + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "</h1></body></html>\n";
    socket_->write(ResponseHead(status, body.size(), "text/html", extraHeaders) + body);
    socket_->disconnectFromHost();
}

void ServerConnection::sendMore() {
    if (trickle_.isActive()) return;  // the trickle fault keeps its own pace
    if (toSend_ < 0) {                // the endless fault: keep the socket's buffer topped up
        while (socket_->bytesToWrite() < kChunkBytes) socket_->write(repeated_);
        return;
    }
    // bytesWritten also fires for error pages and after the file was closed, when no body is left.
    if (!file_.isOpen()) return;
    // A 100000-byte file goes out as 65536 bytes, then 34464 once bytesWritten finds the buffer
    // below the mark.
    while (toSend_ > 0 && socket_->bytesToWrite() < kChunkBytes) {
        const QByteArray chunk = file_.read(std::min(toSend_, kChunkBytes));
        if (chunk.isEmpty()) {  // the file shrank while being sent
            // Drops the connection at once, so the short body does not end like a finished one.
            socket_->abort();
            return;
        }
        socket_->write(chunk);
        toSend_ -= chunk.size();
    }
    if (toSend_ == 0 && closeWhenSent_) {
        file_.close();
        socket_->disconnectFromHost();  // after the written bytes have gone out
    }
}

void ServerConnection::sendNextLine() {
    // The line end is kept, so a blank line reads as "\n" and does not stop the transfer.
    const QByteArray line = file_.readLine();
    if (line.isEmpty()) {  // the whole file is out (or it shrank while being sent)
        trickle_.stop();
        file_.close();
        socket_->disconnectFromHost();
        return;
    }
    socket_->write(line);
    toSend_ -= line.size();
}

}  // namespace mirelk::update_server
