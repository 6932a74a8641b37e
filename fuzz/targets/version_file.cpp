// The server's "version.xml": any bytes parse; an accepted version has no white
// space around it, and the archive it names stays inside the update folder.
#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "net/update_server_layout.h"
#include "net/version_file.h"

using namespace mirelk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray cut = WithoutPartialLastLine(bytes);
    // Cutting may only drop bytes from the end, so the result has to be a prefix of the input.
    FUZZ_CHECK(bytes.startsWith(cut));

    const VersionFile file = ParseVersionFile(bytes);
    FUZZ_CHECK(file.version == file.version.trimmed());
    FUZZ_CHECK(!file.version.contains(QLatin1Char('\r')) && !file.version.contains(QLatin1Char('\n')));
    // From here on the version becomes part of a file name and an address, so only accepted text
    // goes further.
    if (!IsAcceptableVersionText(file.version)) return 0;

    const QString programDirectory = QStringLiteral("/home/user/Mirelk/");
    // cleanPath resolves ".." and drops a trailing slash. Both paths need it, or a climb out of
    // the folder would still pass the prefix comparison below.
    const QString folder = QDir::cleanPath(UpdateFolder(programDirectory));
    const QString archive = QDir::cleanPath(UpdateArchivePath(programDirectory, file.version));
    // The added slash keeps a sibling whose name merely begins with the folder's name from
    // matching.
    FUZZ_CHECK(archive.startsWith(folder + QLatin1Char('/')));
    FUZZ_CHECK(!archive.mid(folder.size() + 1).contains(QLatin1Char('/')));
    FUZZ_CHECK(archive.endsWith(QStringLiteral(".rar")));
    const QString address = UpdateArchiveAddress(QStringLiteral("http://example.com/data/his.xml"), file.version);
    // Whatever the version holds, the host and directory stay those of the given address; only its
    // last segment changes.
    FUZZ_CHECK(address.startsWith(QStringLiteral("http://example.com/data/Mirelk")));
    return 0;
}
