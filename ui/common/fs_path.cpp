/*
 * Goes through Qt's file-name encoding to bytes, then builds the path.
 */
#include "ui/common/fs_path.h"

#include <QFile>

namespace mirelk {

std::filesystem::path ToFsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace mirelk
