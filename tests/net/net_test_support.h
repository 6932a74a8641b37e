#pragma once
// Shared by the network tests: a temporary folder served by our update server
// on a free loopback port, and small file helpers.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

#include <zlib.h>

#include "update_server.h"

namespace mirelk::test {

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every entry of a directory, hidden ones included: left-over temporary files
// show up here.
inline QStringList EntryNames(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A loopback port with nothing listening on it.
inline quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The bundled history, as shipped.
inline QByteArray BundledHistory() { return ReadBytes(QStringLiteral(MIRELK_RES_DIR "/his.xml")); }

// A few well-formed draws, different from the bundled history.
inline QByteArray SmallHistory() { return "2024001:01 02 03 04 05 06|07\r\n2024002:05 09 13 20 27 33|16\r\n"; }

// Bytes of every value, long enough to take many reads.
inline QByteArray BinaryBytes(int size) {
    QByteArray bytes(size, '\0');
    quint32 x = 2463534242u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<char>(x & 0xFF);
    }
    return bytes;
}

// `bytes` as a gzip file, as gzip itself would write it.
inline QByteArray Gzip(const QByteArray& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

// One gzip member of a mebibyte of zeros, about a kilobyte: served over and over
// (EndlessFault with GzipFault) it unpacks without end, a gzip bomb.
inline QByteArray GzipBombPiece() { return Gzip(QByteArray(1 << 20, '\0')); }

class ServedFolder {
public:
    explicit ServedFolder(const update_server::ServerFault& fault = {})
        : server_(std::make_unique<update_server::UpdateServer>(dir_.path())) {
        server_->setFault(fault);
        started_ = server_->listen(0);
    }
    bool started() const { return started_; }
    QString path() const { return dir_.path(); }
    quint16 port() const { return server_->port(); }
    // The address of `name` in the served folder.
    QString address(const QString& name) const { return server_->baseAddress() + QLatin1Char('/') + name; }
    bool put(const QString& name, const QByteArray& bytes) const { return WriteBytes(dir_.filePath(name), bytes); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<update_server::UpdateServer> server_;
    bool started_ = false;
};

// The server's faults, one a factory.
inline update_server::ServerFault StatusFault(int status) { return {.status = status}; }
inline update_server::ServerFault CutOffFault() { return {.cutOff = true}; }
inline update_server::ServerFault StallFault() { return {.stall = true}; }
inline update_server::ServerFault EmptyBodyFault() { return {.emptyBody = true}; }
inline update_server::ServerFault NoContentFault() { return {.noContent = true}; }
inline update_server::ServerFault EndlessFault() { return {.endless = true}; }
// The first `lines` lines, no Content-Length, then the connection closes: a body
// cut short on a line boundary that no length check can notice.
inline update_server::ServerFault FirstLinesFault(int lines) { return {.lines = lines}; }
// The whole length announced, then one line every `milliseconds`.
inline update_server::ServerFault TrickleFault(int milliseconds) { return {.trickleMs = milliseconds}; }
// The file's bytes declared as compressed with `encoding` ("gzip": the file is a gzip file).
inline update_server::ServerFault EncodingFault(const QByteArray& encoding, update_server::ServerFault fault = {}) {
    fault.contentEncoding = encoding;
    return fault;
}

}  // namespace mirelk::test

Q_DECLARE_METATYPE(mirelk::update_server::ServerFault)
