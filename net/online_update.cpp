#include "net/online_update.h"

#include "net/program_directory.h"
#include "net/update_server_layout.h"
#include "net/version_file.h"

namespace mirelk {

namespace {
UpdateReport Status(const QString& text) { return {text, {}}; }
UpdateReport Status(const char* text) { return {QString::fromUtf8(text), {}}; }

// The server was not reached at all, as against an answer that was refused.
bool Unreachable(DownloadFailure failure) {
    switch (failure) {
        case DownloadFailure::HostNotFound:
        case DownloadFailure::Refused:
        case DownloadFailure::NoNetwork:
        case DownloadFailure::NetworkError:
        case DownloadFailure::IdleDeadline:
        case DownloadFailure::OverallDeadline: return true;
        default: return false;
    }
}

QString AddressAsked(const QString& address) { return QString::fromUtf8(kUpdateAddressAsked).arg(address); }

UpdateReport CheckFailed(const DownloadError& error, const QString& address) {
    const char* what = Unreachable(error.failure) ? kUpdateServerUnreachable : kUpdateCheckFailed;
    return Status(QString::fromUtf8(what) + DownloadErrorText(error) + AddressAsked(address));
}

UpdateReport AlreadyNewest(const UpdateState& state) {
    return Status(QString::fromUtf8(kAlreadyNewest).arg(state.currentVersion));
}
}  // namespace

UpdateReport CheckForUpdate(HttpTransfer& transfer, UpdateState& state, const QString& historyAddress) {
    // One byte more than is kept tells whether the file was longer.
    const QString address = VersionFileAddress(historyAddress);
    std::optional<QByteArray> body = transfer.toMemory(address, kMaxVersionFileBytes + 1);
    if (!body) return transfer.wasCancelled() ? Status(kUpdateCheckCancelled) : CheckFailed(transfer.error(), address);
    if (body->isEmpty()) return {};
    if (body->size() > kMaxVersionFileBytes) *body = WithoutPartialLastLine(body->left(kMaxVersionFileBytes));

    const VersionFile file = ParseVersionFile(*body);
    // The server answered: a version we refuse is its fault, not the network's.
    if (!IsAcceptableVersionText(file.version)) return Status(kInvalidServerVersion);
    state.newVersion = file.version;
    state.notes = file.notes;
    if (state.newVersion != state.currentVersion)
        return Status(QString::fromUtf8(kNewVersionAvailable).arg(state.currentVersion, state.newVersion));
    return AlreadyNewest(state);
}

UpdateReport DownloadUpdate(HttpTransfer& transfer, const UpdateState& state, const QString& historyAddress,
                            const QString& programDirectory) {
    // The state is plain data: a version that did not come through a check is
    // not trusted as part of a file name either.
    if (!IsAcceptableVersionText(state.newVersion)) return Status(kCheckForUpdateFirst);
    if (state.newVersion == state.currentVersion) return AlreadyNewest(state);

    MakeDirectories(UpdateFolder(programDirectory));  // a failure shows as CreateFailed below
    const QString localPath = UpdateArchivePath(programDirectory, state.newVersion);
    const QString address = UpdateArchiveAddress(historyAddress, state.newVersion);
    switch (transfer.toFile(address, localPath, {}, kMaxUpdateArchiveBytes)) {
        case DownloadOutcome::Downloaded: return {{}, QString::fromUtf8(kUpdateDownloaded).arg(localPath)};
        case DownloadOutcome::ConnectFailed:
            if (transfer.wasCancelled()) return Status(kUpdateDownloadCancelled);
            return Status(QString::fromUtf8(kUpdateFailed) + DownloadErrorText(transfer.error()) +
                          AddressAsked(address));
        case DownloadOutcome::CreateFailed: return Status(kUpdateFileCreateFailed);
    }
    return Status(kUpdateFailed);
}

UpdateReport ShowUpdateNotes(const UpdateState& state) {
    if (state.newVersion.isEmpty()) return Status(kCheckForUpdateFirst);
    return {{}, state.notes};
}

}  // namespace mirelk
