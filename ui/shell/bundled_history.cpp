#include "ui/shell/bundled_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "core/fileio.h"
#include "core/history.h"
#include "res/resources.h"
#include "ui/common/fs_path.h"

namespace mirelk {

BundledHistoryResult WriteBundledHistoryIfMissing(const QString& directory) {
    const QString target = QDir(directory).filePath(QString::fromUtf8(kHistoryFileName));
    if (QFileInfo::exists(target)) return {};

    InitResources();
    QFile bundled(QString::fromUtf8(kBundledHistoryResource));
    if (!bundled.open(QIODevice::ReadOnly)) return {BundledHistoryOutcome::WriteFailed, bundled.errorString()};
    const QByteArray bytes = bundled.readAll();

    std::string error;
    if (!WriteFileAtomically(ToFsPath(target), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                             &error))
        return {BundledHistoryOutcome::WriteFailed, QString::fromLocal8Bit(error.c_str())};
    return {BundledHistoryOutcome::Written, {}};
}

}  // namespace mirelk
