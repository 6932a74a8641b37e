/*
 * Turns a failed download's record into one Chinese sentence for the player. DownloadErrorText
 * asks ReasonText for the sentence that fits the failure, then puts the redirect target in front
 * when there is one. Limits and deadlines inside a sentence go through ByteCountText and
 * DurationText. Nothing is kept between calls.
 */
#include "net/download_outcome.h"

namespace mirelk {

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }
}  // namespace

QString ByteCountText(qint64 bytes) {
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    // Takes the largest unit that divides the count exactly, so no figure is rounded: 268435456
    // gives "256 MiB", but 1572864 (one and a half MiB) gives "1536 KiB" and 1500 stays in bytes.
    if (bytes >= kGiB && bytes % kGiB == 0) return QStringLiteral("%1 GiB").arg(bytes / kGiB);
    if (bytes >= kMiB && bytes % kMiB == 0) return QStringLiteral("%1 MiB").arg(bytes / kMiB);
    if (bytes >= kKiB && bytes % kKiB == 0) return QStringLiteral("%1 KiB").arg(bytes / kKiB);
    return Utf8("%1 字节").arg(bytes);
}

QString DurationText(int milliseconds) {
    if (milliseconds >= 60000 && milliseconds % 60000 == 0) return Utf8("%1 分钟").arg(milliseconds / 60000);
    // Whole seconds that make no whole minute land here: 90000 gives 90 seconds, not one and a
    // half minutes. Zero does too.
    if (milliseconds % 1000 == 0) return Utf8("%1 秒").arg(milliseconds / 1000);
    return Utf8("%1 秒").arg(milliseconds / 1000.0, 0, 'g', 3);
}

namespace {
QString ReasonText(const DownloadError& error) {
    switch (error.failure) {
        case DownloadFailure::None: return {};
        case DownloadFailure::Cancelled: return Utf8("已取消。");
        case DownloadFailure::BadAddress:
            return Utf8("下载地址“%1”无效，只能使用 http 或 https 地址。").arg(error.detail);
        case DownloadFailure::HostNotFound: return Utf8("找不到服务器“%1”。").arg(error.detail);
        case DownloadFailure::Refused: return Utf8("服务器“%1”拒绝连接。").arg(error.detail);
        case DownloadFailure::NoNetwork: return Utf8("没有网络连接。");
        case DownloadFailure::NetworkError: return Utf8("网络连接失败（%1）。").arg(error.detail);
        case DownloadFailure::ErrorStatus:
            if (error.status == 404) return Utf8("服务器上没有这个文件（HTTP 404）。");
            return Utf8("服务器返回错误（HTTP %1）。").arg(error.status);
        case DownloadFailure::IdleDeadline:
            return Utf8("服务器 %1没有发来数据，已超时。").arg(DurationText(error.milliseconds));
        case DownloadFailure::OverallDeadline:
            return Utf8("下载超过 %1仍未完成，已超时。").arg(DurationText(error.milliseconds));
        case DownloadFailure::TooLarge: return Utf8("文件超过 %1 的上限。").arg(ByteCountText(error.limit));
        case DownloadFailure::DecodedTooLarge:
            return Utf8("文件解压后超过 %1 的上限。").arg(ByteCountText(error.limit));
        case DownloadFailure::UnknownEncoding: return Utf8("服务器使用了不支持的压缩方式“%1”。").arg(error.detail);
        case DownloadFailure::BadCompression: return Utf8("压缩的数据已损坏。");
        case DownloadFailure::Incomplete: return Utf8("连接中途断开，文件不完整。");
        // This detail and the next are already full sentences and pass through unchanged. An empty
        // one makes the whole reason empty.
        case DownloadFailure::FileFailed: return error.detail;
        case DownloadFailure::Refusal: return error.detail;
        case DownloadFailure::RedirectScheme:
            return Utf8("服务器要求转向“%1”，已拒绝：只能转向 http 或 https 地址。").arg(error.detail);
        case DownloadFailure::RedirectInsecure:
            return Utf8("服务器要求从 https 转向不加密的“%1”，已拒绝。").arg(error.detail);
        case DownloadFailure::RedirectLoop:
            return Utf8("服务器转向次数过多（可能是循环转向），已停在“%1”。").arg(error.detail);
    }
    return {};
}
}  // namespace

QString DownloadErrorText(const DownloadError& error) {
    const QString reason = ReasonText(error);
    // An empty reason must stay empty, or the prefix would introduce nothing.
    if (error.redirectedTo.isEmpty() || reason.isEmpty()) return reason;
    // The address is filled in before the reason is joined on, so a "%1" inside the reason is not
    // taken for a marker.
    return Utf8("转向“%1”后：").arg(error.redirectedTo) + reason;
}

}  // namespace mirelk
