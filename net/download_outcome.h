#pragma once
// How a download ended, and why it failed, in words the status line can show.

#include <QString>
#include <QtGlobal>

namespace mirelk {

enum class DownloadOutcome {
    Downloaded,     // the whole body is in place
    ConnectFailed,  // the address cannot be opened, the server answered with an
                    // error status, the transfer broke off, timed out or was cancelled
    CreateFailed,   // the local file cannot be created or written
};

// Why a download did not arrive.
enum class DownloadFailure {
    None,
    Cancelled,        // the user pressed Cancel
    BadAddress,       // no http or https address with a host (detail: the address)
    HostNotFound,     // the server's name does not resolve (detail: the host)
    Refused,          // nothing listens there (detail: host and port)
    NoNetwork,        // the machine has no network connection
    NetworkError,     // any other network failure (detail: the network layer's text)
    ErrorStatus,      // the server answered with an error status (status)
    IdleDeadline,     // nothing arrived for `milliseconds`
    OverallDeadline,  // not done within `milliseconds`
    TooLarge,         // the body, announced or received, is longer than `limit`
    DecodedTooLarge,  // the compressed body unpacks to more than `limit`
    UnknownEncoding,  // compressed in a way we do not unpack (detail: the encoding)
    BadCompression,   // the compressed body is damaged
    Incomplete,       // the connection ended before the whole body had arrived
    FileFailed,       // the local file cannot be made or written
    Refusal,          // the complete body is no file of the kind asked for (detail: why)
    // A redirect that is not followed (detail: where it pointed):
    RedirectScheme,    // to an address that is no http or https one (file:, data: ...)
    RedirectInsecure,  // from https to plain http
    RedirectLoop,      // one redirect after another, past the limit (a loop)
};

struct DownloadError {
    DownloadFailure failure = DownloadFailure::None;
    int status = 0;        // ErrorStatus
    qint64 limit = 0;      // TooLarge, DecodedTooLarge
    int milliseconds = 0;  // IdleDeadline, OverallDeadline
    QString detail;
    // Set when the server redirected and the failure came from the address it
    // redirected to (a network failure there, or its error status).
    QString redirectedTo;
};

// The reason in Chinese, one sentence ending with "。" ("服务器上没有这个文件（HTTP 404）。");
// empty for None. After a redirect it begins with where it led ("转向“…”后：").
QString DownloadErrorText(const DownloadError& error);

// "256 MiB", "64 KiB", "100 字节": a limit as the reasons name it.
QString ByteCountText(qint64 bytes);
// "5 分钟", "30 秒", "0.2 秒": a deadline as the reasons name it.
QString DurationText(int milliseconds);

}  // namespace mirelk
